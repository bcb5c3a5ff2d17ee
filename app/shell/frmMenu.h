#pragma once
// The task list: the tree of built-in and user tasks from which every
// exercise starts, and the deletion of user tasks.

#include <QDialog>
#include "RizeniBehu.h"

#include <QIcon>

class QCheckBox;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class QLabel;

class frmMenu : public QDialog {
  Q_OBJECT
 public:
  // The load handler; okno is the main window the list starts exercises in,
  // through its run controller.
  explicit frmMenu(IHlavniOkno* okno);
  // A list over the tasks of katalog alone: it lists and deletes them, and
  // starts nothing.
  explicit frmMenu(const modDeklarace::Katalog& katalog);
  ~frmMenu() override;

  // Shows a new task list as a modal dialog (through ui::execModal), with
  // the user task of that name selected when one is given.
  static void ukazModalne(IHlavniOkno* okno, const QString& uloha = QString());

  // Fits the list into the main window's client area klient (global
  // pixels), whose windows wear a frame of size ramec: at the zoom procent,
  // or at the largest one that fits, the tree shorter when even the design
  // does not; shown centred in it.
  void prizpusob(const QRect& klient, int procent, const QSize& ramec = QSize());

  // The line under the list: the exercise a task runs as and its questions,
  // "T účty, 14 účetních případů".
  static QString popisUlohy(modDeklarace::Cviceni druh, int pocetOtazek);

  QTreeWidget* lstSeznam = nullptr;
  // "Účetní zápisy": the selected task runs as the journal-entry exercise,
  // whatever its own kind. Remembered in the user's settings.
  QCheckBox* chkZapisy = nullptr;
  QPushButton* cmdOK = nullptr;
  QPushButton* cmdZkouset = nullptr;
  QPushButton* cmdStorno = nullptr;
  QPushButton* cmdVymazat = nullptr;
  // The selected task on paper: the worksheet, or its key.
  QPushButton* cmdTiskZadani = nullptr;
  QPushButton* cmdTiskReseni = nullptr;
  QLabel* lblPopisUlohy = nullptr;  // what the selected task is

  // Selects the node with this key ("x11", a user task's key, ...).
  bool vyberUzel(const QString& key);
  // Selects the user task of that name.
  bool vyberUzivatelskouUlohu(const QString& nazev);

  // The text of the group node of the user tasks.
  static QString textUzivatelskychPrikladu();

 protected:
  void done(int result) override;  // every way of closing runs the closing rules
  void showEvent(QShowEvent* event) override;

 private:
  frmMenu(IHlavniOkno* okno, const modDeklarace::Katalog& katalog);
  void pridejVestaveneUlohy();
  void pridejUzivatelskeUlohy();
  // The groups the user left open and the last task started, across restarts.
  bool obnovStavSeznamu();
  void ulozOtevreneSkupiny() const;
  QString trvalyKlic(const QTreeWidgetItem* uzel) const;
  QTreeWidgetItem* pridejUzel(QTreeWidgetItem* rodic, const QString& key, const QString& text,
                              int obrazek);
  QTreeWidgetItem* vybranyUzel() const;
  bool jeUzivatelskaUloha(const QTreeWidgetItem* uzel) const;
  void klikNaUzel();
  void ukazPopisUlohy();
  void nastavOK(bool enabled);
  // The exercise and the file of task uzel as chosen (the check box); none
  // for a group, or after a box said why the task cannot load.
  bool vyplnUlohu(const QTreeWidgetItem* uzel, beh::Nastaveni& nastaveni) const;
  // Starts the selected task in the mode of volba_.
  void spustUlohu();
  // Loads the selected task as a start does and shows its worksheet or key.
  void tiskniUlohu(bool reseni);
  void cmdOK_Click();
  void cmdZkouset_Click();
  void cmdVymazat_Click();

  QLabel* Image1 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  IHlavniOkno* okno_ = nullptr;
  modDeklarace::Katalog katalog_;
  IHlavniOkno::Volba volba_;  // the mode and name of the start, as last chosen
  QIcon imgList1[2];          // 0: group, 1: task
  bool zavreno_ = false;
  QRect klient_;  // the main window's client area, global; none in tests of the list alone
};
