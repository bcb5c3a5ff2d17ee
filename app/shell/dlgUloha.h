#pragma once
// "Úloha": the task editor for teachers. The task in tables (the balance
// sheet with revenues and costs, the questions), or as the file's text; the
// checks re-run on every edit and list what to mend; every edit can be
// undone. It saves a user task (a new one, or one changed or renamed), tries
// the task as it stands in a practice run, and exports a copy to share.

#include "KontrolaEditoru.h"

#include <QDialog>
#include <QMap>
#include <QPointer>
#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QTableWidgetItem;
class QTemporaryDir;
class QUndoStack;

class dlgUloha : public QDialog {
  Q_OBJECT
 public:
  // The result when "Vyzkoušet" closes the dialog for a practice run of
  // souborZkousky(); the caller shows the same dialog again after the run.
  static constexpr int Vyzkouset = 2;

  // A new task: no name yet, the small example in the tables.
  // jinyBeh: an exercise runs in the main window, so no trial run can start.
  explicit dlgUloha(QWidget* parent = nullptr, bool jinyBeh = false);
  ~dlgUloha() override;

  // Opens the user task nazev as the tables hold it.
  void otevriUlohu(const QString& nazev, const modDeklarace::UlohaEditoru& uloha);
  // Opens the user task nazev whose file does not load: its text on the
  // "Text" page, to be mended there.
  void otevriText(const QString& nazev, const QString& text);

  // The small valid task a new task starts with.
  static modDeklarace::UlohaEditoru vzorovaUloha();

  // The task as the tables hold it, and what the checks say of it (with the
  // name, or why the text page cannot be read).
  const modDeklarace::UlohaEditoru& uloha() const { return stav_.uloha; }
  const QVector<modDeklarace::Nalez>& nalezy() const { return nalezy_; }
  // The name as it will be saved: without blanks at its ends and ".txt".
  QString nazev() const;
  // The name the task was last saved under while the dialog was open; empty
  // when it has not been saved.
  QString ulozenyNazev() const { return ulozenyNazev_; }
  // The temporary file of the last "Vyzkoušet".
  QString souborZkousky() const { return souborZkousky_; }
  // A title for the practice run.
  QString nazevZkousky() const;
  bool maNeulozeneZmeny() const;
  QUndoStack* zasobnik() const { return zasobnik_; }

  // "Uložit": true when the task was saved.
  bool uloz();
  // Goes to the place of a finding (a double-click in the list).
  void jdiNa(const modDeklarace::Misto& misto);

  // The file dialog of "Exportovat": gets the suggested file name, returns
  // the chosen path or an empty text. Tests replace it; an empty function
  // restores the real dialog.
  using VyberSouboru = std::function<QString(const QString& navrh)>;
  static void nastavVyberSouboru(VyberSouboru vyber);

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

  // The table of a section of items.
  QTableWidget* tabulka(modDeklarace::DruhUctu druh) const;
  // The four item tables and the questions: the table the row buttons act on.
  QTableWidget* aktivniTabulka() const;

  // What the editor shows, as one value: undo and redo go between these.
  struct Stav {
    QString nazev;                     // the name field as typed
    modDeklarace::UlohaEditoru uloha;  // the tables
    QString text;                      // the "Text" page
    bool textPlatny = true;            // the text reads as the tables
    bool operator==(const Stav&) const = default;
  };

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

  // Every edit goes through here: from the state shown to novy.
  enum class Slouceni { Zadne, Nazev, Text };
  void zmen(const Stav& novy, const QString& popis, Slouceni slouceni = Slouceni::Zadne);
  // Shows a state: every widget that differs follows it, the checks re-run.
  void ukaz(const Stav& stav);
  void ukazTabulky();
  void ukazText();
  void prekontroluj();
  void ukazNalezy();
  void oznacBunky();
  void oznacRadkyTextu();
  void nastavTlacitka();
  void zacni(const Stav& stav);  // a new document: no undo history, nothing unsaved

  // Edits from the widgets.
  void zmenaNazvu(const QString& text);
  void zmenaDruhu(int index);
  void zmenaBunky(QTableWidgetItem* item);
  void zmenaTextu();
  // The row buttons and keys, on the active table.
  void pridejRadek();
  void odeberRadky();
  void posunRadek(int smer);
  void navrhniVysvetleni();
  void vyzkousej();
  void exportuj();

  // The section and table of a widget, and back.
  modDeklarace::Oddil oddilTabulky(const QTableWidget* t) const;
  QTableWidget* tabulkaOddilu(modDeklarace::Oddil oddil) const;
  QStringList nazvyPolozek() const;

  Stav stav_;
  QVector<modDeklarace::Nalez> nalezy_;
  QUndoStack* zasobnik_ = nullptr;
  QPointer<QTableWidget> aktivni_;
  QPointer<QTableWidget> posledniRozvahy_;  // the last item table that had the focus
  QString puvodniNazev_;                    // the user task being edited; empty for a new one
  QString ulozenyNazev_;
  QString souborZkousky_;
  std::unique_ptr<QTemporaryDir> slozkaZkousky_;
  QString zobrazenyText_;       // what txtText holds, so a change is seen without reading it
  bool textZastaraly_ = false;  // txtText waits for the text of the tables until it shows
  bool aktualizuji_ = false;    // the widgets are being filled from a state
  bool zanika_ = false;         // being destroyed: the widgets go one by one
  bool jinyBeh_ = false;
  // The cells coloured for findings: by table, row and column, whether an
  // error is among them and their texts.
  struct Oznaceni {
    bool chyba = false;
    QString tip;
    bool operator==(const Oznaceni&) const = default;
  };
  QMap<std::tuple<QTableWidget*, int, int>, Oznaceni> oznacene_;
  QLabel* lblStav = nullptr;
};
