#pragma once
// The task list: the tree of built-in and user tasks from which every
// exercise starts, and the deletion of user tasks.

#include <QDialog>

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class QLabel;

class frmMenu : public QDialog {
  Q_OBJECT
 public:
  explicit frmMenu(QWidget* parent = nullptr);  // the load handler
  ~frmMenu() override;

  // Shows a new task list as a modal dialog (through ui::execModal).
  static void ukazModalne();

  QTreeWidget* lstSeznam = nullptr;
  QPushButton* cmdOK = nullptr;
  QPushButton* cmdZkouset = nullptr;
  QPushButton* cmdStorno = nullptr;
  QPushButton* cmdVymazat = nullptr;

  // Selects the node with this key ("x11", a user task's key, ...).
  bool vyberUzel(const QString& key);

 protected:
  void done(int result) override;  // every way of closing runs the closing rules
};
