#pragma once
// "Úloha": the task editor for teachers. The task in tables (the balance
// sheet with revenues and costs, the questions), or as the file's text; the
// checks re-run on every edit and list what to mend; every edit can be
// undone. It saves a user task (a new one, or one changed or renamed), tries
// the task as it stands in a practice run, and exports a copy to share.
// The edits, the findings and the save's decision are UpravyUlohy's, the
// tables and the text page follow a state through TabulkyUlohy; the dialog
// builds the window and wires its keys and buttons to them.

#include "Rozhrani.h"
#include "UpravyUlohy.h"

#include <QDialog>
#include <QPointer>
#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QUndoStack;
class TabulkyUlohy;

class dlgUloha : public QDialog {
  Q_OBJECT
 public:
  // The result when "Vyzkoušet" closes the dialog for a practice run of
  // uloha(); the caller shows the same dialog again after the run.
  static constexpr int Vyzkouset = 2;

  // A new task: no name yet, the small example in the tables. It is saved
  // among the tasks of the services' catalogue, and exported through their
  // file chooser. jinyBeh: an exercise runs in the main window, so no trial
  // run can start.
  explicit dlgUloha(const Sluzby& sluzby, QWidget* parent = nullptr, bool jinyBeh = false);
  ~dlgUloha() override;

  // Opens the user task nazev as the tables hold it.
  void otevriUlohu(const QString& nazev, const modDeklarace::UlohaEditoru& uloha);
  // Opens the user task nazev whose file does not load: its text on the
  // "Text" page, to be mended there.
  void otevriText(const QString& nazev, const QString& text);

  // The task as the tables hold it, and what the checks say of it (with the
  // name, or why the text page cannot be read).
  const modDeklarace::UlohaEditoru& uloha() const { return stav_.uloha; }
  const QVector<modDeklarace::Nalez>& nalezy() const { return nalezy_; }
  // The name as it will be saved: without blanks at its ends and ".txt".
  QString nazev() const;
  // The name the task was last saved under while the dialog was open; empty
  // when it has not been saved.
  QString ulozenyNazev() const { return ulozenyNazev_; }
  // A title for the practice run.
  QString nazevZkousky() const;
  bool maNeulozeneZmeny() const;
  QUndoStack* zasobnik() const { return zasobnik_; }

  // "Uložit": true when the task was saved.
  bool uloz();

 public slots:
  void reject() override;  // Esc, the close box and "Zavřít": unsaved changes are asked about

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;  // shown again after a trial run

 private:
  friend class PrikazEditoru;
  void sestavOkno();
  QTableWidget* novaTabulka(const QString& nazev, const QString& popis, const QStringList& sloupce);
  QWidget* strankaRozvahy();
  QWidget* strankaOtazek();
  QWidget* strankaTextu();

  // Every edit goes through here: from the state shown to the edit's.
  void zmen(const modDeklarace::Uprava& uprava);
  // Shows a state: every widget that differs follows it, the checks re-run.
  void ukaz(const modDeklarace::StavEditoru& stav);
  void ukazNalezy();
  void nastavTlacitka();
  // A new document: no undo history, nothing unsaved.
  void zacni(const modDeklarace::StavEditoru& stav);
  bool naStranceTextu() const;

  // The row buttons and keys, on the active table.
  void pridejRadek();
  void odeberRadky();
  void posunRadek(int smer);
  void navrhniVysvetleni();
  void vyzkousej();
  void exportuj();
  // Goes to the place of a finding (a double-click in the list).
  void jdiNa(const modDeklarace::Misto& misto);

  modDeklarace::StavEditoru stav_;
  QVector<modDeklarace::Nalez> nalezy_;
  QUndoStack* zasobnik_ = nullptr;
  QPointer<QTableWidget> aktivni_;
  QPointer<QTableWidget> posledniRozvahy_;  // the last item table that had the focus
  QString puvodniNazev_;                    // the user task being edited; empty for a new one
  QString ulozenyNazev_;
  modDeklarace::Katalog katalog_;
  IVyberSouboru* soubory_ = nullptr;
  bool aktualizuji_ = false;  // the name and the kind are being set from a state
  bool zanika_ = false;       // being destroyed: the widgets go one by one
  bool jinyBeh_ = false;      // an exercise runs: no trial run

  // Each has its object name (txtNazev, tblOtazky, cmdUlozit, ...).
  QLineEdit* txtNazev = nullptr;
  QComboBox* cboDruh = nullptr;
  QTabWidget* tabStranky = nullptr;
  QTableWidget* tblAktiva = nullptr;
  QTableWidget* tblPasiva = nullptr;
  QTableWidget* tblVynosy = nullptr;
  QTableWidget* tblNaklady = nullptr;
  QTableWidget* tblOtazky = nullptr;
  QPlainTextEdit* txtText = nullptr;
  QListWidget* lstKontrola = nullptr;
  QLabel* lblStav = nullptr;
  QPushButton* cmdZpet = nullptr;
  QPushButton* cmdZnovu = nullptr;
  QPushButton* cmdPridat = nullptr;
  QPushButton* cmdOdebrat = nullptr;
  QPushButton* cmdNahoru = nullptr;
  QPushButton* cmdDolu = nullptr;
  QPushButton* cmdNavrhnout = nullptr;
  QPushButton* cmdUlozit = nullptr;
  QPushButton* cmdVyzkouset = nullptr;
  QPushButton* cmdExportovat = nullptr;
  QPushButton* cmdZavrit = nullptr;
  // Destroyed before the widgets: nothing is shown while they go.
  std::unique_ptr<TabulkyUlohy> tabulky_;
};
