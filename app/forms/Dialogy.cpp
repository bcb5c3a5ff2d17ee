#include "Dialogy.h"

#include "Csv.h"
#include "Zvetseni.h"
#include "host.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QIcon>
#include <QInputDialog>
#include <QLayout>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProxyStyle>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSaveFile>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <cmath>

namespace dialogy {

QLabel* stitek(QWidget* parent, const QString& name, const QString& text, int left, int top,
               int width, int height, double pt, bool bold, Qt::Alignment align) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(name);
  l->setFont(ui::sansSerif(pt, bold));
  l->setAlignment(align);
  l->setAttribute(Qt::WA_TranslucentBackground);
  ui::setGeometryTwips(l, left, top, width, height);
  return l;
}

void nastavBarvu(QWidget* w, uint32_t oleColor) {
  QPalette pal = w->palette();
  pal.setColor(QPalette::Window, automation::toQColor(oleColor));
  w->setPalette(pal);
  w->setAutoFillBackground(true);
}

namespace {

const char* const ZdrojObrazku = "kontiraObrazek";

// Edges rather than sizes, so that widgets which abut still abut.
QRect zvetsiObdelnik(const QRect& r, double m) {
  const auto d = [m](int v) { return zvetseni::delka(v, m); };
  const int x = d(r.left());
  const int y = d(r.top());
  return {x, y, d(r.left() + r.width()) - x, d(r.top() + r.height()) - y};
}

void zvetsiPismo(QWidget* w, double m) {
  QFont f = w->font();
  if (f.pointSizeF() > 0) f.setPointSizeF(f.pointSizeF() * m);
  w->setFont(f);
}

void zvetsiSeznam(QTreeWidget* seznam, double m) {
  seznam->setIconSize(seznam->iconSize() * m);
  QHeaderView* hlavicka = seznam->header();
  // A stretched section fills what the others leave; given a size of its
  // own it would reach past the list's edge.
  const int posledni = hlavicka->count() - 1;
  for (int i = 0; i < hlavicka->count(); ++i)
    if (hlavicka->sectionResizeMode(i) != QHeaderView::Stretch &&
        !(i == posledni && hlavicka->stretchLastSection()))
      hlavicka->resizeSection(i, zvetseni::delka(hlavicka->sectionSize(i), m));
  // Rows with a font of their own (bold rows) grow with the list's.
  for (QTreeWidgetItemIterator it(seznam); *it; ++it) {
    for (int c = 0; c < (*it)->columnCount(); ++c) {
      const QVariant pismo = (*it)->data(c, Qt::FontRole);
      if (!pismo.isValid()) continue;
      QFont f = pismo.value<QFont>();
      if (f.pointSizeF() > 0) f.setPointSizeF(f.pointSizeF() * m);
      (*it)->setFont(c, f);
    }
  }
}

// What the style draws at a fixed size in a zoomed dialog: the boxes of check
// boxes and radio buttons and the arrows of a tree, enlarged with the rest.
class ZvetsenyStyl : public QProxyStyle {
 public:
  explicit ZvetsenyStyl(double m) : m_(m) {}
  int pixelMetric(PixelMetric pm, const QStyleOption* o, const QWidget* w) const override {
    const int z = QProxyStyle::pixelMetric(pm, o, w);
    switch (pm) {
      case PM_IndicatorWidth:
      case PM_IndicatorHeight:
      case PM_ExclusiveIndicatorWidth:
      case PM_ExclusiveIndicatorHeight:
      case PM_CheckBoxLabelSpacing:
      case PM_RadioButtonLabelSpacing: return zvetseni::delka(z, m_);
      default: return z;
    }
  }
  void drawPrimitive(PrimitiveElement pe, const QStyleOption* o, QPainter* p,
                     const QWidget* w) const override {
    if (pe != PE_IndicatorBranch) {
      QProxyStyle::drawPrimitive(pe, o, p, w);
      return;
    }
    // The arrow as drawn for a rectangle m times smaller, enlarged about
    // its centre.
    QStyleOption mensi(*o);
    const QPointF stred = QRectF(o->rect).center();
    mensi.rect =
        QRectF(stred.x() - o->rect.width() / (2 * m_), stred.y() - o->rect.height() / (2 * m_),
               o->rect.width() / m_, o->rect.height() / m_)
            .toRect();
    p->save();
    p->translate(stred);
    p->scale(m_, m_);
    p->translate(-stred);
    QProxyStyle::drawPrimitive(pe, &mensi, p, w);
    p->restore();
  }

 private:
  double m_;
};

}  // namespace

void obrazek(QLabel* label, const QString& cesta, int sirka, int vyska) {
  label->setProperty(ZdrojObrazku, cesta);
  label->setPixmap(QIcon(cesta).pixmap(ui::px(sirka), ui::px(vyska)));
}

void zvetsiDialog(QWidget* dialog, double m, QSize plocha) {
  if (m == 1.0) return;
  if (const QScreen* obrazovka = dialog->screen(); obrazovka && plocha.isEmpty())
    plocha = obrazovka->availableGeometry().size();
  if (!plocha.isEmpty()) {
    const bool pevna =
        dialog->layout() && dialog->layout()->sizeConstraint() == QLayout::SetFixedSize;
    const QSize navrh = pevna ? dialog->sizeHint() : dialog->size();
    m = zvetseni::naObrazovku(m, navrh.width(), navrh.height(), plocha.width(), plocha.height());
    if (m == 1.0) return;
  }
  const QList<QWidget*> deti = dialog->findChildren<QWidget*>();
  for (QWidget* w : deti) {
    if (w->isWindow()) continue;
    // Fonts set on a widget of its own; the others follow their parents.
    if (w->testAttribute(Qt::WA_SetFont)) zvetsiPismo(w, m);
    w->setGeometry(zvetsiObdelnik(w->geometry(), m));
    if (auto* l = qobject_cast<QLabel*>(w); l && !l->pixmap().isNull()) {
      const QSize velikost = (l->pixmap().deviceIndependentSize() * m).toSize();
      const QString zdroj = l->property(ZdrojObrazku).toString();
      l->setPixmap(zdroj.isEmpty()
                       ? l->pixmap().scaled(velikost, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                       : QIcon(zdroj).pixmap(velikost));
    }
  }
  for (QWidget* w : deti)
    if (auto* seznam = qobject_cast<QTreeWidget*>(w)) zvetsiSeznam(seznam, m);
  // Boxes and arrows the style draws at one size; widgets with a style of
  // their own keep it.
  QStyle* styl = nullptr;
  for (QWidget* w : deti) {
    auto* strom = qobject_cast<QTreeView*>(w);
    const bool zaskrtavani = qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w);
    if ((!zaskrtavani && !(strom && strom->indentation() > 0)) ||
        w->style() != QApplication::style())
      continue;
    if (!styl) {
      styl = new ZvetsenyStyl(m);
      styl->setParent(dialog);
    }
    w->setStyle(styl);
    if (strom) strom->setIndentation(zvetseni::delka(strom->indentation(), m));
  }
  for (QLayout* l : dialog->findChildren<QLayout*>()) {
    const QMargins o = l->contentsMargins();
    l->setContentsMargins(zvetseni::delka(o.left(), m), zvetseni::delka(o.top(), m),
                          zvetseni::delka(o.right(), m), zvetseni::delka(o.bottom(), m));
    if (l->spacing() > 0) l->setSpacing(zvetseni::delka(l->spacing(), m));
  }
  zvetsiPismo(dialog, m);
  if (dialog->layout() && dialog->layout()->sizeConstraint() == QLayout::SetFixedSize) {
    dialog->setMinimumWidth(zvetseni::delka(dialog->minimumWidth(), m));
    dialog->layout()->activate();
  } else if (dialog->minimumSize() == dialog->maximumSize()) {
    dialog->setFixedSize(dialog->size() * m);
  } else {
    // The size first: a larger minimum would enlarge the dialog before it.
    const QSize velikost = dialog->size() * m;
    dialog->setMinimumSize(dialog->minimumSize() * m);
    dialog->resize(velikost);
  }
}

}  // namespace dialogy

namespace dialogy {

void prizpusobFormular(QWidget* formular, const QRect& klient) {
  if (auto* ramec = qobject_cast<QMdiSubWindow*>(formular->parentWidget()))
    ramec->setGeometry(klient);
  else
    formular->setGeometry(klient);
  formular->update();
}

void zahodFormular(QWidget* formular) {
  formular->hide();
  if (auto* ramec = qobject_cast<QMdiSubWindow*>(formular->parentWidget())) {
    ramec->hide();
    ramec->deleteLater();
  } else {
    formular->deleteLater();
  }
}

}  // namespace dialogy

namespace dialogy {

QString vyberSouborUlohy(QWidget* rodic, const QString& objectName, const QString& titulek,
                         QFileDialog::AcceptMode rezim, const QString& slozka,
                         const QString& navrh) {
  return vyberSoubor(rodic, objectName, titulek, rezim, slozka, navrh,
                     QStringLiteral("Textové soubor (*.txt)"), QStringLiteral("txt"));
}

QString vyberSoubor(QWidget* rodic, const QString& objectName, const QString& titulek,
                    QFileDialog::AcceptMode rezim, const QString& slozka, const QString& navrh,
                    const QString& filtr, const QString& pripona) {
  QFileDialog dialog(rodic);
  dialog.setObjectName(objectName);
  dialog.setWindowTitle(titulek);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(rezim);
  dialog.setNameFilter(filtr);
  if (rezim == QFileDialog::AcceptOpen) {
    dialog.setFileMode(QFileDialog::ExistingFile);
  } else {
    // Overwriting is asked in a "Kontira" box, as everywhere else.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(pripona);
  }
  if (!slozka.isEmpty()) dialog.setDirectory(slozka);
  if (!navrh.isEmpty()) dialog.selectFile(navrh);
  if (ui::execModal(dialog) != QDialog::Accepted) return {};
  const QStringList soubory = dialog.selectedFiles();
  return soubory.isEmpty() ? QString() : soubory.first();
}

namespace {

// The user's documents, or the home folder where there are none.
QString slozkaDokumentu() {
  const QString slozka = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return QDir(slozka).exists() ? slozka : QDir::homePath();
}

// Whether cesta may be written: it does not exist, or the user says to
// replace it (No is the default).
bool smimPsat(const QString& cesta) {
  return !QFileInfo::exists(cesta) ||
         ui::zprava(QStringLiteral("Soubor „%1“ už existuje. Chcete ho nahradit?")
                        .arg(QFileInfo(cesta).fileName()),
                    ui::Icon::Exclamation, ui::Buttons::YesNoDefaultNo) == ui::Answer::Yes;
}

// Writes data to cesta in one piece; false after a box said why.
bool zapisSoubor(const QString& cesta, const QByteArray& data, const QString& coNelze) {
  QSaveFile soubor(cesta);
  if (!soubor.open(QIODevice::WriteOnly) || soubor.write(data) != data.size() || !soubor.commit()) {
    ui::zprava(QStringLiteral("%1 do souboru „%2“.\n%3")
                   .arg(coNelze, QDir::toNativeSeparators(cesta), ui::veta(soubor.errorString())),
               ui::Icon::Critical);
    return false;
  }
  return true;
}

}  // namespace

bool exportujCsv(QWidget* rodic, const QString& titulek, const QString& navrh,
                 const QVector<QStringList>& radky) {
  const QString cesta = vyberSoubor(rodic, QStringLiteral("dlgExport"), titulek,
                                    QFileDialog::AcceptSave, slozkaDokumentu(), navrh,
                                    QStringLiteral("Soubor CSV (*.csv)"), QStringLiteral("csv"));
  if (cesta.isEmpty() || !smimPsat(cesta)) return false;
  return ulozCsv(cesta, radky);
}

bool ulozCsv(const QString& cesta, const QVector<QStringList>& radky) {
  return zapisSoubor(cesta, csv::soubor(radky), QStringLiteral("Výsledky nelze uložit"));
}

bool ulozPdf(QWidget* rodic, const QPrinter& vzor, const QString& navrh,
             const std::function<void(QPrinter*)>& kresli) {
  const QString cesta =
      vyberSoubor(rodic, QStringLiteral("dlgUlozitPdf"), QStringLiteral("Uložit jako PDF"),
                  QFileDialog::AcceptSave, slozkaDokumentu(), navrh,
                  QStringLiteral("Dokument PDF (*.pdf)"), QStringLiteral("pdf"));
  if (cesta.isEmpty() || !smimPsat(cesta)) return false;
  // The printer writes as it paints; the file is put in place whole.
  QTemporaryFile docasny(QDir::tempPath() + QStringLiteral("/kontira-XXXXXX.pdf"));
  if (!docasny.open()) {
    ui::zprava(
        QStringLiteral("Soubor PDF nelze vytvořit.\n%1").arg(ui::veta(docasny.errorString())),
        ui::Icon::Critical);
    return false;
  }
  docasny.close();
  QPrinter pdf(QPrinter::HighResolution);
  pdf.setOutputFormat(QPrinter::PdfFormat);
  pdf.setPageLayout(vzor.pageLayout());
  pdf.setDocName(vzor.docName());
  pdf.setOutputFileName(docasny.fileName());
  kresli(&pdf);
  QFile hotovy(docasny.fileName());
  const QByteArray data = hotovy.open(QIODevice::ReadOnly) ? hotovy.readAll() : QByteArray();
  if (data.isEmpty()) {
    ui::zprava(QStringLiteral("Soubor PDF nelze vytvořit."), ui::Icon::Critical);
    return false;
  }
  return zapisSoubor(cesta, data, QStringLiteral("PDF nelze uložit"));
}

namespace {

// The preview's zoom box speaks Czech: "68,0 %", its steps "12,5 %"; what is
// typed is read with a comma or a dot. The preview writes its own form
// after every change, and this one follows it.
void ceskeZvetseni(QPrintPreviewDialog& nahled) {
  auto* nahledStran = nahled.findChild<QPrintPreviewWidget*>();
  auto* box = nahled.findChild<QComboBox*>();
  if (!nahledStran || !box || !box->lineEdit()) return;
  box->setObjectName(QStringLiteral("cboZvetseni"));
  box->setAccessibleName(QStringLiteral("Zvětšení"));
  for (int i = 0; i < box->count(); ++i) {
    const std::optional<double> krok = zvetseni::ctiNahled(box->itemText(i));
    if (krok) box->setItemText(i, zvetseni::textKrokuNahledu(*krok));
  }
  box->setMinimumContentsLength(9);
  box->lineEdit()->setValidator(new QRegularExpressionValidator(
      QRegularExpression(QStringLiteral("\\s*\\d{0,4}([,.]\\d?)?\\s*%?\\s*")), box));
  const auto ukaz = [nahledStran, box] {
    box->lineEdit()->setText(zvetseni::textNahledu(nahledStran->zoomFactor() * 100));
  };
  // The preview's own handlers run first (connected before these).
  QObject::connect(nahledStran, &QPrintPreviewWidget::previewChanged, box, ukaz);
  for (QToolButton* b : nahled.findChildren<QToolButton*>())
    if (b->autoRepeat()) QObject::connect(b, &QToolButton::clicked, box, ukaz);
  const auto nastav = [&nahled, nahledStran, box, ukaz] {
    const std::optional<double> p = zvetseni::ctiNahled(box->currentText());
    if (p) {
      nahledStran->setZoomFactor(*p / 100);
      // A zoom of its own: the page no longer fitted to the window.
      for (const char* jmeno : {"fitWidthAction", "fitPageAction"})
        if (auto* a = nahled.findChild<QAction*>(QLatin1String(jmeno))) {
          if (a->actionGroup()) a->actionGroup()->setExclusive(false);
          a->setChecked(false);
        }
    }
    ukaz();
  };
  QObject::connect(box->lineEdit(), &QLineEdit::editingFinished, box, nastav);
  QObject::connect(box, &QComboBox::currentIndexChanged, box, nastav);
  // A step chosen again changes no index.
  QObject::connect(box, &QComboBox::activated, box, nastav);
}

}  // namespace

void ukazNahledTisku(QPrinter& tiskarna, const QString& titulek, QWidget* rodic,
                     const std::function<void(QPrinter*)>& kresli, const QString& navrhPdf) {
  const QString navrh = navrhPdf.isEmpty() ? titulek + QStringLiteral(".pdf") : navrhPdf;
  // The print dialog's "print to file" names the file after the document.
  tiskarna.setDocName(navrh);
  QPrintPreviewDialog nahled(&tiskarna, rodic);
  nahled.setObjectName(QStringLiteral("nahledTisku"));
  nahled.setWindowTitle(titulek);
  // Large enough to read a page.
  if (const QScreen* obrazovka = QGuiApplication::primaryScreen())
    nahled.resize(obrazovka->availableGeometry().size() * 0.85);
  QObject::connect(&nahled, &QPrintPreviewDialog::paintRequested, &nahled, kresli);
  ceskeZvetseni(nahled);

  const QString text = QStringLiteral("Uložit jako PDF…");
  auto* ulozit = new QAction(text, &nahled);
  ulozit->setObjectName(QStringLiteral("actUlozitPdf"));
  QObject::connect(ulozit, &QAction::triggered, &nahled,
                   [&] { chranene([&] { ulozPdf(&nahled, tiskarna, navrh, kresli); }); });
  if (auto* lista = nahled.findChild<QToolBar*>()) {
    lista->addSeparator();
    lista->addAction(ulozit);
    if (QWidget* tlacitko = lista->widgetForAction(ulozit)) {
      tlacitko->setObjectName(QStringLiteral("cmdUlozitPdf"));
      tlacitko->setAccessibleName(text);
    }
  }
  ui::execModal(nahled);
}

std::optional<QString> zeptejSeNaJmeno(QWidget* rodic) {
  QInputDialog d(rodic);
  d.setObjectName(QStringLiteral("dlgJmenoTisku"));
  d.setWindowTitle(QStringLiteral("Tisk"));
  d.setLabelText(QStringLiteral("Jméno, které výtisk ponese:"));
  d.setInputMode(QInputDialog::TextInput);
  d.setOkButtonText(QStringLiteral("OK"));
  d.setCancelButtonText(QStringLiteral("Storno"));
  if (auto* pole = d.findChild<QLineEdit*>()) pole->setAccessibleName(QStringLiteral("Jméno"));
  if (ui::execModal(d) != QDialog::Accepted) return std::nullopt;
  return d.textValue().simplified();
}

}  // namespace dialogy
