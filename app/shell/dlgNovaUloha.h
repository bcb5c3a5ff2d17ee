#pragma once
// "Vytvořit novou úlohu": a teacher names a task and writes its task file.
// The text is checked with the task loader before anything is written; the
// file goes to Otazky (Windows-1250, CR LF, atomically) and the name into the
// catalogue.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class dlgNovaUloha : public QDialog {
  Q_OBJECT
 public:
  explicit dlgNovaUloha(QWidget* parent = nullptr);

  // Shows the dialog modally (ui::execModal); true when a task was saved.
  static bool ukazModalne(QWidget* parent = nullptr);

  // The text the task editor starts with: a small valid task.
  static QString vzorovyText();

  QLineEdit* txtNazev = nullptr;
  QPlainTextEdit* txtObsah = nullptr;
  QPushButton* cmdUlozit = nullptr;
  QPushButton* cmdStorno = nullptr;

 private:
  void cmdUlozit_Click();
  // The checks before saving; an empty text when the task can be saved,
  // otherwise the message to show. Fills *nazev and *radky.
  QString zkontroluj(QString* nazev, QStringList* radky) const;
  bool uloz(const QString& nazev, const QStringList& radky);
};
