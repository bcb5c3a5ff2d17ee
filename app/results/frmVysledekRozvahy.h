#pragma once
// The results overview that ends every run.

#include "CislaPrehledu.h"
#include "TiskTuctu.h"

#include <QDialog>
#include <QVector>
#include <optional>

class QTabBar;
class QTreeWidget;
class QLabel;
class QPushButton;

class frmVysledekRozvahy : public QDialog {
  Q_OBJECT
 public:
  // Fills every page from the run: its opening and its closing books, its record.
  explicit frmVysledekRozvahy(const beh::Beh& beh, QWidget* parent = nullptr);
  // Shown at a zoom, in per cent, with the room its screen offers.
  static void ukazModalne(const beh::Beh& beh, QWidget* rodic = nullptr, int procent = 100);
  // Zoomed (per cent) as far as the screen area plocha holds it, at the size
  // the student last gave it or at nine tenths of plocha, centred in it.
  void otevriNaPlose(const QRect& plocha, int procent);

  // What the layout places on a page (PrehledLayout).
  struct Titul {
    QWidget* panel = nullptr;
    QLabel* popisek = nullptr;
  };
  struct PrvkySloupce {
    QWidget* titul = nullptr;
    QLabel* titulek = nullptr;
    QTreeWidget* seznam = nullptr;
    QWidget* pruh = nullptr;
    QLabel* popisek = nullptr;
    QLabel* celkem = nullptr;
  };
  struct PrvkyStranky {
    QWidget* stranka = nullptr;
    PrvkySloupce levy, pravy;
    QLabel* radek = nullptr;  // the line under the lists, if any
    bool vykaz = false;       // the statement's page
  };

  // "Tisk": the print preview of every page, and of the T accounts after a
  // T-account run.
  void tiskni();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void done(int result) override;

 private:
  // Places everything for the dialog's size and zoom.
  void rozloz();
  void ukazStranku(int tab);
  QWidget* postavChyby();
  QWidget* postavDenik();
  QWidget* postavPredvahu();
  QTabBar* TabStrip1 = nullptr;
  QWidget* hlavicka_ = nullptr;
  QWidget* ramec_ = nullptr;
  QPushButton* cmdTisk_ = nullptr;
  QPushButton* cmdStorno_ = nullptr;
  QVector<PrvkyStranky> rozvahy_;  // the balance sheets and the statement
  struct {
    QWidget* stranka = nullptr;
    Titul titul, titul2;
    QTreeWidget* seznam = nullptr;
    QTreeWidget* seznam2 = nullptr;
  } chyby_;
  struct {
    QWidget* stranka = nullptr;
    Titul titul;
    QTreeWidget* seznam = nullptr;
  } denik_;
  struct {
    QWidget* stranka = nullptr;
    Titul titul;
    QTreeWidget* seznam = nullptr;
    QLabel* radek = nullptr;
  } predvaha_;
  QSize otevrenaVelikost_;     // as opened, to tell whether the student resized it
  QVector<QWidget*> stranky_;  // the page of each tab
  prehled::Prehled prehled_;   // what the pages show, and the printout prints
  QString nazevUlohy_;
  QString jmeno_;
  bool jmenoZadano_ = false;                 // asked before a print, perhaps left empty
  std::optional<TiskTuctu::Sestava> tucty_;  // the books of a T-account run
};
