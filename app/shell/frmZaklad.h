#pragma once
// The main window: a multiple-document frame with the menu, the fitting on
// resize and the commands that end or repeat an exercise. The forms reach it
// through IHlavniOkno only.

#include "Rozhrani.h"
#include "StavMenu.h"

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>

class dlgUloha;
class QAction;
class QLabel;
class QMdiArea;
class QMenu;
namespace archiv {
class Uloziste;
}
namespace trida {
class KlientTridy;
struct Prihlaseni;
struct VysledekOdeslani;
}  // namespace trida

class frmZaklad : public QMainWindow, public IHlavniOkno {
  Q_OBJECT
 public:
  explicit frmZaklad(QWidget* parent = nullptr);
  ~frmZaklad() override;

  QMenu* mnuSoubor = nullptr;
  QAction* miNavrat = nullptr;
  QAction* miRestart = nullptr;
  QAction* miPomlcka1 = nullptr;
  QMenu* miImport = nullptr;
  QAction* miVytvorit = nullptr;
  QAction* miSoubor = nullptr;
  QAction* miUpravit = nullptr;
  QAction* miTrida = nullptr;
  QAction* mipomlcka6 = nullptr;
  QAction* miKonec = nullptr;
  QMenu* mnuZobrazeni = nullptr;
  QAction* miZvetsit = nullptr;
  QAction* miZmensit = nullptr;
  QAction* miPuvodniVelikost = nullptr;
  QAction* miPomlckaVysledky = nullptr;
  QAction* miMojeVysledky = nullptr;
  QAction* miVysledkyTridy = nullptr;
  QAction* miCelaObrazovka = nullptr;
  QMenu* mnuNapoveda = nullptr;
  QAction* miNapoveda = nullptr;
  QAction* miProgram = nullptr;

  QMdiArea* mdiArea() const { return mdi_; }
  // The running exercise, or nullptr.
  ICviceni* cviceni() const;

  // IHlavniOkno
  void okamzikMenu(menu::Okamzik okamzik, const beh::Nastaveni* spousteny = nullptr) override;
  QSize klientTwips() const override;
  int vnejsiSirkaTwips() const override;
  QWidget* rodicDialogu() override { return this; }
  // After a trial run from the task editor, the editor comes back instead.
  void otevriSeznamUloh(const QString& uloha = QString()) override;
  void nastavTitulek(const QString& titulek) override;
  void umistiCviceni(ICviceni* cviceni) override;
  // Also gives the window its plain title back, whichever way the exercise ended.
  void cviceniZavreno(ICviceni* cviceni) override;
  int zvetseni() const override { return zvetseni_; }
  Volba posledniVolba() const override { return volba_; }
  void nastavPosledniVolbu(const Volba& volba) override { volba_ = volba; }
  // Keeps the run in the results database.
  void behSkoncil(const beh::Beh& beh) override;
  TridaTestu tridaTestu() const override;

  // The results database: $XDG_DATA_HOME/Kontira/vysledky.sqlite beside the
  // user's tasks unless set. Opened at first use and kept open; nothing when
  // it cannot be opened (a box has said why).
  void nastavDatabaziVysledku(const QString& cesta);
  archiv::Uloziste* uloziste();

  // The zoom of the exercises and their dialogs (per cent, the nearest of
  // zvetseni::Kroky): the running exercise follows, the menu items at the
  // ends of the range go off, and the user's settings keep it for the next
  // start.
  void nastavZvetseni(int procent);

  // Menu commands.
  void Restart();
  void NavratDoMenu();
  void Konec();
  void ImportZeSouboru();
  void OProgramu();
  void Napoveda();
  void CelaObrazovka();
  void VytvoritUlohu();
  void UpravitUlohu();
  void Zvetsit();
  void Zmensit();
  void PuvodniVelikost();
  void MojeVysledky();
  void NastavTridu();
  void VysledkyTridy();

  // The class (frmZakladTrida.cpp): tests are kept for it and sent there
  // after they end, in the client's worker.
  trida::KlientTridy& klientTridy() { return *trida_; }
  // Sends what waits for the class, and learns who is logged in (the
  // program calls it at start).
  void odesliCekajiciVysledky();
  // What the status bar says of the class; empty when nothing.
  QString stavTridy() const;

  // Shows the task list as a modal dialog, with that user task selected.
  void ukazSeznamUloh(const QString& uloha = QString());
  // Shows the task editor modally until it is closed; "Vyzkoušet" leaves it
  // waiting for the end of the practice run (see zkousenyEditor).
  void otevriEditor(std::unique_ptr<dlgUloha> editor);
  // The editor whose task is being tried, while its run lasts.
  dlgUloha* zkousenyEditor() const { return editor_.get(); }

  // Ends the program with this exit code: releases the file-system object and
  // leaves the event loops, without the main window's close handling.
  static void ukonciProgram(int exitCode = 0);
  // Whether the program is ending, and with which code (start-up checks this
  // before it enters the event loop).
  static bool konciProgram();
  static int kodUkonceni();
  // Tests replace what ending does (default: QCoreApplication::exit) and
  // clear the ending state.
  static void setExitHook(std::function<void(int)> hook);
  static void resetEnding();

  // Minimum outer size, in twips.
  static constexpr int MinSirka = 9400;
  static constexpr int MinVyska = 6500;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void createMenu();
  void fitToMinimum();
  void fitExerciseForm();
  void ukazZvetseni(int procent);  // without storing it
  // After a dialog the keyboard is back in the running exercise.
  void vratFokusCviceni();
  void ukazStavMenu(const menu::Stav& stav);
  menu::Stav stavMenu() const;
  bool spustZkousku(dlgUloha& editor);
  void ukonciZkousku();
  void ulozBeh(const beh::Beh& beh);
  // A test the student leaves before its end is kept as unfinished.
  void ulozNedokonceny();
  QMdiArea* mdi_ = nullptr;
  ICviceni* cviceni_ = nullptr;
  QPointer<QWidget> formular_;        // the running exercise's form, while it lives
  std::unique_ptr<dlgUloha> editor_;  // waits for its trial run to end
  int zvetseni_ = 100;
  Volba volba_;
  QString databazeVysledku_;
  std::unique_ptr<archiv::Uloziste> uloziste_;
  QString chybaUloziste_;  // why it could not be opened

  void pripravTridu();
  void ukazStavTridy(const QString& text);
  void prihlaseniTridy(const trida::Prihlaseni& p);
  void odeslaniDoTridy(bool odeslano, const trida::VysledekOdeslani& v);
  void zeptejSeNaHeslo();
  std::unique_ptr<trida::KlientTridy> trida_;
  QLabel* lblStavTridy_ = nullptr;
  TridaTestu tridaTestu_;  // as the settings remember it, or as the server said
};
