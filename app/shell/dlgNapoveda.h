#pragma once
#include <QDialog>

class QTextBrowser;

// The help page: what each exercise asks, the keys, and the task file
// format for teachers.
class dlgNapoveda : public QDialog {
  Q_OBJECT
 public:
  explicit dlgNapoveda(QWidget* parent = nullptr);
  static void ukazModalne(QWidget* rodic, int procent);

  QTextBrowser* txtNapoveda = nullptr;
};
