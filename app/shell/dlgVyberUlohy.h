#pragma once
// "Upravit": which user task to edit, from the names the catalogue lists.

#include <QDialog>

class QListWidget;
class QPushButton;

class dlgVyberUlohy : public QDialog {
  Q_OBJECT
 public:
  explicit dlgVyberUlohy(const QStringList& nazvy, QWidget* parent = nullptr);

  // Shows the list modally (ui::execModal); the chosen name, or an empty
  // text when the user cancels.
  static QString vyber(const QStringList& nazvy, QWidget* parent = nullptr);

  QString vybrana() const;

  QListWidget* lstUlohy = nullptr;
  QPushButton* cmdOK = nullptr;
  QPushButton* cmdStorno = nullptr;
};
