#pragma once
// The task editor's tables and its text page kept in step with the state
// shown: a state fills them, changing only what differs (a long task stays
// quick, the current cell stays where it is), the findings colour their
// cells and lines, and what the teacher types comes back as a signal. The
// text page is written only while it shows.

#include "UpravyUlohy.h"

#include <QObject>
#include <array>

class QPlainTextEdit;
class QTableWidget;
class QTableWidgetItem;

class TabulkyUlohy : public QObject {
  Q_OBJECT
 public:
  // polozky: the tables of the items, in the order of DruhUctu.
  TabulkyUlohy(const std::array<QTableWidget*, 4>& polozky, QTableWidget* otazky,
               QPlainTextEdit* text, QObject* parent = nullptr);

  // The table of a section; nullptr for a place without one.
  QTableWidget* tabulka(modDeklarace::Oddil oddil) const;
  // The section of one of the tables.
  modDeklarace::Oddil oddil(const QTableWidget* t) const;

  // Shows a state and its findings; the text page follows now when it is
  // in view (textNaStrance), otherwise when ukazText is called.
  void ukaz(const modDeklarace::StavEditoru& stav, const QVector<modDeklarace::Nalez>& nalezy,
            bool textNaStrance);
  // The text page comes into view.
  void ukazText();

 signals:
  // A cell as the teacher left it.
  void bunkaZmenena(modDeklarace::Oddil oddil, int radek, int sloupec, const QString& text);
  // The text page as the teacher typed it.
  void textZmenen(const QString& text);

 private:
  void ukazTabulky();
  void oznacBunky(const QVector<modDeklarace::Nalez>& nalezy);
  void oznacRadkyTextu();
  void zmenaBunky(QTableWidgetItem* item);
  void zmenaTextu();

  std::array<QTableWidget*, 4> polozky_;
  QTableWidget* otazky_;
  QPlainTextEdit* text_;
  modDeklarace::UlohaEditoru uloha_;  // as the tables show it
  QString textUlohy_;                 // the state's text
  QString zobrazenyText_;       // what the text page holds, so a change is seen without reading it
  bool textZastaraly_ = false;  // the text page waits for textUlohy_ until it shows
  bool aktualizuji_ = false;    // the widgets are being filled from a state
  modDeklarace::OznaceniBunek oznacene_;  // the cells coloured now
  QMap<int, bool> radkyNalezu_;           // the lines to colour while the page shows textUlohy_
};
