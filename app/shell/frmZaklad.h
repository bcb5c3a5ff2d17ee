#pragma once
// The main window: a multiple-document frame with the menu, the fitting on
// resize and the commands that end or repeat an exercise.

#include <QMainWindow>

class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenu;

class frmZaklad : public QMainWindow {
  Q_OBJECT
 public:
  explicit frmZaklad(QWidget* parent = nullptr);  // the load handler: DruhCviceni = 0
  ~frmZaklad() override;

  // The one main window, or nullptr (forms tested on their own have none).
  static frmZaklad* instance();

  QMenu* mnuSoubor = nullptr;
  QAction* miNavrat = nullptr;
  QAction* miRestart = nullptr;
  QMenu* miImport = nullptr;
  QAction* miVytvorit = nullptr;
  QAction* miSoubor = nullptr;
  QAction* miUpravit = nullptr;
  QAction* miKonec = nullptr;
  QMenu* mnuNapoveda = nullptr;
  QAction* miProgram = nullptr;

  QMdiArea* mdiArea() const { return mdi_; }

  // Places an exercise form as a borderless child at 0,0 with the client
  // size; the caller shows it.
  void placeExercise(QWidget* form);
  // Client area of the main window and its outer width, in twips.
  QSize clientSizeTwips() const;
  int outerWidthTwips() const;

  // Menu commands.
  void Restart();
  void NavratDoMenu();
  void Konec();
  void ImportZeSouboru();
  void OProgramu();

  // Shows the task list as a modal dialog.
  void ukazSeznamUloh();

  // Exit code when the program ends (set by Konec and closing).
  static void ukonciProgram(int exitCode = 0);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void fitToMinimum();
  void fitExerciseForm();
  QMdiArea* mdi_ = nullptr;
  bool ending_ = false;
};

// Enables or disables a menu item of the main window when there is one.
void nastavPolozkuMenu(QAction* frmZaklad::*item, bool enabled);
