#include "Dialogy.h"

#include "host.h"

#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>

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
  QFileDialog dialog(rodic);
  dialog.setObjectName(objectName);
  dialog.setWindowTitle(titulek);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(rezim);
  dialog.setNameFilter(QStringLiteral("Textové soubor (*.txt)"));
  if (rezim == QFileDialog::AcceptOpen) {
    dialog.setFileMode(QFileDialog::ExistingFile);
  } else {
    // Overwriting is asked in a "Kontira" box, as everywhere else.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("txt"));
  }
  if (!slozka.isEmpty()) dialog.setDirectory(slozka);
  if (!navrh.isEmpty()) dialog.selectFile(navrh);
  if (ui::execModal(dialog) != QDialog::Accepted) return {};
  const QStringList soubory = dialog.selectedFiles();
  return soubory.isEmpty() ? QString() : soubory.first();
}

void ukazNahledTisku(QPrinter& tiskarna, const QString& titulek, QWidget* rodic,
                     const std::function<void(QPrinter*)>& kresli) {
  QPrintPreviewDialog nahled(&tiskarna, rodic);
  nahled.setObjectName(QStringLiteral("nahledTisku"));
  nahled.setWindowTitle(titulek);
  // Large enough to read a page.
  if (const QScreen* obrazovka = QGuiApplication::primaryScreen())
    nahled.resize(obrazovka->availableGeometry().size() * 0.85);
  QObject::connect(&nahled, &QPrintPreviewDialog::paintRequested, &nahled, kresli);
  ui::execModal(nahled);
}

}  // namespace dialogy
