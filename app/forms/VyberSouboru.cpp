#include "VyberSouboru.h"

#include "Dialogy.h"

#include <QStandardPaths>

QString VyberSouboru::souborKImportu(QWidget* rodic, const QString& slozka) {
  return dialogy::vyberSouborUlohy(rodic, QStringLiteral("CommonDialog1"),
                                   QStringLiteral("Otevřít"), QFileDialog::AcceptOpen, slozka);
}

QString VyberSouboru::souborExportu(QWidget* rodic, const QString& navrh) {
  return dialogy::vyberSouborUlohy(
      rodic, QStringLiteral("dlgExport"), QStringLiteral("Exportovat úlohu"),
      QFileDialog::AcceptSave, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
      navrh);
}
