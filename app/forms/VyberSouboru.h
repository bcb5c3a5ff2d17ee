#pragma once
// The file choosers of the program: the toolkit's dialogs, in Czech.

#include "Rozhrani.h"

class VyberSouboru : public IVyberSouboru {
 public:
  QString souborKImportu(QWidget* rodic, const QString& slozka) override;
  QString souborExportu(QWidget* rodic, const QString& navrh) override;
};
