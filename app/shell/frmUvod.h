#pragma once
// The splash: a borderless window with the title picture, shown for the first
// three seconds while the main window loads.

#include <QWidget>

class QLabel;

class frmUvod : public QWidget {
  Q_OBJECT
 public:
  explicit frmUvod(QWidget* parent = nullptr);

  QLabel* picUvod = nullptr;  // the title picture
};
