#pragma once
// The main window: a multiple-document frame with the menu, the fitting on
// resize and the commands that end or repeat an exercise. It is built with
// the services of main.cpp and holds the controller of its runs; the forms
// reach it through IHlavniOkno only.

#include "RizeniBehu.h"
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
namespace trida {
class KlientTridy;
struct Prihlaseni;
struct VysledekOdeslani;
}  // namespace trida

class frmZaklad : public QMainWindow, public IHlavniOkno, public ITridaBehu {
  Q_OBJECT
 public:
  // sluzby: what main.cpp built (the class client among them).
  explicit frmZaklad(const Sluzby& sluzby, QWidget* parent = nullptr);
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
  void otevriSeznamUloh(const QString& uloha = QString()) override;
  void nastavTitulek(const QString& titulek) override;
  void umistiCviceni(ICviceni* cviceni) override;
  // Also gives the window its plain title back, whichever way the exercise ended.
  void cviceniZavreno(ICviceni* cviceni) override;
  int zvetseni() const override { return zvetseni_; }
  Volba posledniVolba() const override { return volba_; }
  void nastavPosledniVolbu(const Volba& volba) override { volba_ = volba; }
  TridaTestu tridaTestu() const override;
  const Sluzby& sluzby() const override { return sluzby_; }
  RizeniBehu& rizeni() override { return rizeni_; }

  // ITridaBehu
  QString klicTridy() const override;
  void predej(const QUuid& beh) override;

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
  // waiting for the end of the practice run, which comes back to it.
  void otevriEditor(std::unique_ptr<dlgUloha> editor);

  // Ends the program with this exit code (the services' ukonci), without the
  // main window's close handling.
  void ukonciProgram(int exitCode = 0);
  // Whether the program is ending, and with which code (start-up checks this
  // before it enters the event loop).
  bool konciProgram() const { return konci_; }
  int kodUkonceni() const { return kodUkonceni_; }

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
  bool spustZkousku();
  void ukonciZkousku();
  Sluzby sluzby_;
  RizeniBehu rizeni_;
  QMdiArea* mdi_ = nullptr;
  std::unique_ptr<dlgUloha> editor_;  // waits for its trial run to end
  int zvetseni_ = 100;
  Volba volba_;
  bool konci_ = false;
  int kodUkonceni_ = 0;

  void pripravTridu();
  void ukazStavTridy(const QString& text);
  void prihlaseniTridy(const trida::Prihlaseni& p);
  void odeslaniDoTridy(bool odeslano, const trida::VysledekOdeslani& v);
  void zeptejSeNaHeslo();
  trida::KlientTridy* trida_ = nullptr;  // the services'; never none
  QLabel* lblStavTridy_ = nullptr;
  TridaTestu tridaTestu_;  // as the settings remember it, or as the server said
};
