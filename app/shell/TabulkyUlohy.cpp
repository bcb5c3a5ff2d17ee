#include "TabulkyUlohy.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTextBlock>
#include <functional>

using namespace modDeklarace;

namespace {

const QColor kBarvaChyby(255, 214, 214);
const QColor kBarvaVarovani(255, 240, 190);

bool jeCislo(Oddil oddil, int s) {
  return oddil == Oddil::Otazky ? s == sloupec::Zmena1 || s == sloupec::Zmena2
                                : s == sloupec::Castka;
}

// The account columns of the questions: a combo box of the item names that
// also takes typing.
class UcetDelegate : public QStyledItemDelegate {
 public:
  UcetDelegate(std::function<QStringList()> nazvy, QObject* parent)
      : QStyledItemDelegate(parent), nazvy_(std::move(nazvy)) {}

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                        const QModelIndex& index) const override {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QStringLiteral("cboUcet"));
    combo->setAccessibleName(index.column() == sloupec::Ucet1 ? QStringLiteral("Účet 1")
                                                              : QStringLiteral("Účet 2"));
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->addItems(nazvy_());
    combo->setMaxVisibleItems(15);
    return combo;
  }
  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    auto* combo = static_cast<QComboBox*>(editor);
    const QString text = index.data(Qt::EditRole).toString();
    const int i = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    combo->setCurrentIndex(i);
    combo->setEditText(text);
  }
  void setModelData(QWidget* editor, QAbstractItemModel* model,
                    const QModelIndex& index) const override {
    model->setData(index, static_cast<QComboBox*>(editor)->currentText(), Qt::EditRole);
  }

 private:
  std::function<QStringList()> nazvy_;
};

}  // namespace

TabulkyUlohy::TabulkyUlohy(const std::array<QTableWidget*, 4>& polozky, QTableWidget* otazky,
                           QPlainTextEdit* text, QObject* parent)
    : QObject(parent), polozky_(polozky), otazky_(otazky), text_(text) {
  for (QTableWidget* t : polozky_)
    connect(t, &QTableWidget::itemChanged, this, &TabulkyUlohy::zmenaBunky);
  connect(otazky_, &QTableWidget::itemChanged, this, &TabulkyUlohy::zmenaBunky);
  connect(text_, &QPlainTextEdit::textChanged, this, &TabulkyUlohy::zmenaTextu);
  // The delegate lives with the table; the names come from the task shown.
  const QPointer<TabulkyUlohy> tabulky(this);
  auto* delegat = new UcetDelegate(
      [tabulky] { return tabulky ? nazvyPolozek(tabulky->uloha_) : QStringList(); }, otazky_);
  otazky_->setItemDelegateForColumn(sloupec::Ucet1, delegat);
  otazky_->setItemDelegateForColumn(sloupec::Ucet2, delegat);
}

QTableWidget* TabulkyUlohy::tabulka(Oddil oddil) const {
  if (oddil == Oddil::Otazky) return otazky_;
  if (const auto druh = druhOddilu(oddil)) return polozky_[size_t(*druh)];
  return nullptr;
}

Oddil TabulkyUlohy::oddil(const QTableWidget* t) const {
  for (size_t i = 0; i < polozky_.size(); ++i)
    if (polozky_[i] == t) return oddilPolozek(DruhUctu(i));
  return Oddil::Otazky;
}

void TabulkyUlohy::ukaz(const StavEditoru& stav, const QVector<Nalez>& nalezy, bool textNaStrance) {
  uloha_ = stav.uloha;
  textUlohy_ = stav.text;
  ukazTabulky();
  if (textUlohy_ != zobrazenyText_) {
    textZastaraly_ = true;
    if (textNaStrance) ukazText();
  }
  oznacBunky(nalezy);
  radkyNalezu_ = oznaceniRadku(uloha_, nalezy);
  oznacRadkyTextu();
}

void TabulkyUlohy::ukazTabulky() {
  aktualizuji_ = true;
  for (const Oddil o :
       {Oddil::Aktiva, Oddil::Pasiva, Oddil::Vynosy, Oddil::Naklady, Oddil::Otazky}) {
    QTableWidget* t = tabulka(o);
    const int radku = pocetRadku(uloha_, o), sloupcu = pocetSloupcu(o);
    if (t->rowCount() != radku) t->setRowCount(radku);
    for (int r = 0; r < radku; ++r) {
      for (int s = 0; s < sloupcu; ++s) {
        const QString& text = *bunka(uloha_, o, r, s);
        if (QTableWidgetItem* item = t->item(r, s)) {
          if (item->text() != text) item->setText(text);
        } else {
          item = new QTableWidgetItem(text);
          if (jeCislo(o, s)) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
          t->setItem(r, s, item);
        }
      }
    }
  }
  aktualizuji_ = false;
}

void TabulkyUlohy::ukazText() {
  if (!textZastaraly_) return;
  textZastaraly_ = false;
  if (text_->toPlainText() == textUlohy_) {
    zobrazenyText_ = textUlohy_;
    return;
  }
  // The cursor keeps its line and column where the text still has them.
  const QTextCursor c = text_->textCursor();
  const int radek = c.blockNumber(), sloupec = c.positionInBlock();
  aktualizuji_ = true;
  text_->setPlainText(textUlohy_);
  aktualizuji_ = false;
  zobrazenyText_ = textUlohy_;
  const QTextBlock blok =
      text_->document()->findBlockByNumber(std::min(radek, text_->document()->blockCount() - 1));
  QTextCursor novy(blok);
  novy.setPosition(blok.position() + std::min(sloupec, blok.length() - 1));
  text_->setTextCursor(novy);
  oznacRadkyTextu();
}

// The lines of the findings coloured on the text page, while it shows the
// state's text.
void TabulkyUlohy::oznacRadkyTextu() {
  QList<QTextEdit::ExtraSelection> vyber;
  if (zobrazenyText_ == textUlohy_) {
    for (auto it = radkyNalezu_.cbegin(); it != radkyNalezu_.cend(); ++it) {
      const QTextBlock blok = text_->document()->findBlockByNumber(it.key());
      if (!blok.isValid()) continue;
      QTextEdit::ExtraSelection s;
      s.cursor = QTextCursor(blok);
      s.format.setBackground(it.value() ? kBarvaChyby : kBarvaVarovani);
      s.format.setProperty(QTextFormat::FullWidthSelection, true);
      vyber << s;
    }
  }
  text_->setExtraSelections(vyber);
}

void TabulkyUlohy::oznacBunky(const QVector<Nalez>& nalezy) {
  OznaceniBunek nove = oznaceniBunek(uloha_, nalezy);
  // Only the cells whose mark changes are touched: each change repaints.
  aktualizuji_ = true;
  for (auto it = oznacene_.cbegin(); it != oznacene_.cend(); ++it) {
    if (nove.contains(it.key())) continue;
    const auto [o, r, s] = it.key();
    if (QTableWidgetItem* item = tabulka(o)->item(r, s)) {
      item->setBackground(QBrush());
      item->setToolTip(QString());
    }
  }
  for (auto it = nove.cbegin(); it != nove.cend(); ++it) {
    const auto stare = oznacene_.constFind(it.key());
    if (stare != oznacene_.cend() && *stare == *it) continue;
    const auto [o, r, s] = it.key();
    if (QTableWidgetItem* item = tabulka(o)->item(r, s)) {
      item->setBackground(it->chyba ? kBarvaChyby : kBarvaVarovani);
      item->setToolTip(it->tip);
    }
  }
  aktualizuji_ = false;
  oznacene_ = std::move(nove);
}

void TabulkyUlohy::zmenaBunky(QTableWidgetItem* item) {
  if (aktualizuji_) return;
  emit bunkaZmenena(oddil(item->tableWidget()), item->row(), item->column(), item->text());
}

void TabulkyUlohy::zmenaTextu() {
  if (aktualizuji_) return;
  zobrazenyText_ = text_->toPlainText();
  emit textZmenen(zobrazenyText_);
}
