#pragma once
// The balance-sheet changes exercise.

#include "Rozhrani.h"
#include "RozvahaLayout.h"
#include "RozvahaPravidla.h"

#include <QWidget>

class Ohlaseni;
class QLabel;
class QTreeWidget;
class QTreeWidgetItem;
namespace automation {
class HostedControl;
}

class frmZmenyVRozvaze : public QWidget, public ICviceni {
  Q_OBJECT
 public:
  // The loaded form, or nullptr.
  static frmZmenyVRozvaze* instance();
  // Loads the form (caption NazevUlohy, NactiRozvahu(SouborUlohy)) for the
  // main window okno (none in tests of the form alone). When the task cannot
  // run, shows a "Kontira" message naming the file and the problem,
  // discards the form and returns nullptr.
  static frmZmenyVRozvaze* nacti(IHlavniOkno* okno = nullptr);
  // Makes the exercise startable by its kind (CviceniRozvaha).
  static void registruj();
  ~frmZmenyVRozvaze() override;

  void NactiRozvahu(const QString& soubor) override;
  void VymazRozvahu();
  void ZkouseniTrue();
  // Closes the form with its unload handling.
  void zavri() override;

  QWidget* formular() override { return this; }
  void restart() override;
  void prizpusob(const QRect& klient) override;
  void nastavZvetseni(int procent) override;
  void vratFokus() override;

  // The question last announced to a screen reader.
  QString ohlaseni() const;

 protected:
  explicit frmZmenyVRozvaze(IHlavniOkno* okno);
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // Fills both lists from the task model.
  void naplnSeznamy();
  void naplnSeznam(QTreeWidget* seznam, bool aktiva);
  void ukazOtazku();
  void odpovez(QTreeWidget* seznam, bool aktiva);
  void ukazCelkem(bool aktiva);
  void otazkaHotova();
  void konecBehu();
  void vysvetli();
  void zpetDoSeznamuUloh();
  void rozvrhni();
  // Every control where the layout (or the design, at the zoom) puts it.
  void umistiVse();
  // Fonts and the lists' columns and icons at the zoom.
  void nastavPisma();
  // What each row of a list says to a screen reader: the item's name and
  // the amount of the row.
  void popisRadky(QTreeWidget* seznam);
  void vykonejPriZavreni();
  QWidget* rodicDialogu() const;

  IHlavniOkno* okno_ = nullptr;
  int procent_ = 100;     // the zoom asked for (the dialogs are shown at it)
  double meritko_ = 1.0;  // the form's own: as asked, or what the window holds
  Ohlaseni* ohlaseni_ = nullptr;
  automation::HostedControl* usrRava1 = nullptr;
  automation::HostedControl* usrRava4 = nullptr;
  automation::HostedControl* usrAktiva = nullptr;
  automation::HostedControl* usrPasiva = nullptr;
  automation::HostedControl* usrAktivaCelkem = nullptr;
  automation::HostedControl* usrPasivaCelkem = nullptr;
  QLabel* Image1 = nullptr;
  QLabel* lblOtazkaC = nullptr;
  QLabel* lblUkol = nullptr;
  QLabel* lblAktiva = nullptr;
  QLabel* lblPasiva = nullptr;
  QLabel* lblCelkemAktiv = nullptr;
  QLabel* lblCelkemPasiv = nullptr;
  QLabel* lblCelkemAktivPopisek = nullptr;
  QLabel* lblCelkemPasivPopisek = nullptr;
  QTreeWidget* lstViewAktiva = nullptr;
  QTreeWidget* lstViewPasiva = nullptr;
  rozvaha::Rozvrzeni rozvrzeni_;
  // The postings on each item since the task was loaded.
  rozvaha::Pohyby pohybyAktiv_;
  rozvaha::Pohyby pohybyPasiv_;
  bool behBezi_ = false;  // a question is open and answers count
  bool zavreno_ = false;
};
