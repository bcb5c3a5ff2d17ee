#pragma once
// Shared test fixtures: a temporary program folder, the control library from
// the build tree, and recorded answers to message boxes and modal dialogs.

#include "host.h"
#include "modDeklarace.h"
#include "scripting.h"
#include "ui.h"

#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>
#include <QVector>
#include <deque>
#include <functional>

namespace testsupport {

inline QString binDir() { return qEnvironmentVariable("KONTIRA_BIN_DIR"); }
inline QString sourceDir() { return qEnvironmentVariable("KONTIRA_SOURCE_DIR"); }

// Writes bytes to a file, creating folders.
inline void writeFile(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
    qFatal("cannot write %s", qPrintable(path));
  f.write(bytes);
}
inline QByteArray readFile(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}
// Types text as key presses, letters beyond ASCII one by one (keyClicks
// takes ASCII only).
inline void napis(QWidget* w, const QString& text) {
  for (const QChar c : text) {
    QTest::sendKeyEvent(QTest::Press, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
  }
}

// A task file from lines in UTF-8 source text: Windows-1250, CR LF.
inline QByteArray taskBytes(const QStringList& lines) {
  return scripting::encode1250(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

// The task folders of the latest ProgramFolder, for runs a test starts
// (spustBeh); the program itself is handed its folders.
inline modDeklarace::SlozkyUloh& slozkyTestu() {
  static modDeklarace::SlozkyUloh slozky;
  return slozky;
}

// A temporary program folder with its Otazky (the built-in tasks copied
// from the build tree) and, beside it, the user's data folder with the user
// tasks and the catalogue, as the installed program has them; the control
// library taken from the build tree.
//   <temp>/program/Otazky            built-in tasks (the program only reads)
//   <temp>/data/Kontira/Otazky       user tasks and Ukoly.cfg
class ProgramFolder {
 public:
  enum class UserFolder {
    Ready,    // created, with an empty catalogue
    Missing,  // not there yet, nor the data folder above it
  };
  explicit ProgramFolder(UserFolder user = UserFolder::Ready) {
    slozkyTestu() = slozky();
    automation::setLibraryFolder(binDir());
    QDir().mkpath(otazky());
    const QDir built(binDir() + QStringLiteral("/Otazky"));
    for (const QString& name : built.entryList({QStringLiteral("*.txt")}, QDir::Files))
      QFile::copy(built.filePath(name), task(name));
    if (user == UserFolder::Ready) writeFile(userTask(QStringLiteral("Ukoly.cfg")), {});
  }
  // The program's folder and its built-in tasks.
  QString path() const { return dir_.path() + QStringLiteral("/program"); }
  QString otazky() const { return path() + QStringLiteral("/Otazky"); }
  QString task(const QString& name) const { return otazky() + QLatin1Char('/') + name; }
  // The folders as the program is given them, and their catalogue.
  modDeklarace::SlozkyUloh slozky() const { return {otazky(), userFolder()}; }
  modDeklarace::Katalog katalog() const { return modDeklarace::Katalog(slozky()); }
  // The user's data folder (XDG_DATA_HOME) and the user tasks in it.
  QString dataHome() const { return dir_.path() + QStringLiteral("/data"); }
  QString userFolder() const { return dataHome() + QStringLiteral("/Kontira/Otazky"); }
  QString userTask(const QString& name) const { return userFolder() + QLatin1Char('/') + name; }

  // Every file under the program's folder with its content, to show that
  // nothing was written there.
  QMap<QString, QByteArray> programFiles() const {
    QMap<QString, QByteArray> files;
    QDirIterator it(path(), QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString file = it.next();
      files.insert(QDir(path()).relativeFilePath(file), readFile(file));
    }
    return files;
  }

 private:
  QTemporaryDir dir_;
};

// A run of a task file (built-in or the user's), started as the task list
// starts one; fails the test when it cannot start.
inline beh::Beh spustBeh(const QString& soubor, modDeklarace::Cviceni druh, bool test = false,
                         const QString& jmeno = QString(), const QString& nazev = QString()) {
  modDeklarace::Spusteni s =
      modDeklarace::spustBeh({druh, test, jmeno, soubor, nazev.isEmpty() ? soubor : nazev},
                             modDeklarace::Katalog(slozkyTestu()));
  if (!s.beh) qFatal("the run cannot start: %s", qPrintable(s.chyba));
  return std::move(*s.beh);
}

// Answers message boxes from a queue and records them.
class Messages {
 public:
  Messages() {
    ui::setMessageHook([this](const ui::MessageRequest& r) {
      seen.push_back(r);
      if (answers.empty()) {
        return r.buttons == ui::Buttons::YesNo || r.buttons == ui::Buttons::YesNoDefaultNo
                   ? ui::Answer::No
               : r.buttons == ui::Buttons::OkCancel || r.buttons == ui::Buttons::YesNoCancel
                   ? ui::Answer::Cancel
                   : ui::Answer::Ok;
      }
      ui::Answer a = answers.front();
      answers.pop_front();
      return a;
    });
  }
  ~Messages() { ui::clearMessageHook(); }
  std::deque<ui::Answer> answers;
  QVector<ui::MessageRequest> seen;
  QStringList texts() const {
    QStringList t;
    for (const auto& r : seen) t << r.text;
    return t;
  }
};

// Drives modal dialogs: each handler gets the dialog (built and shown) and
// either closes it itself (pressing its button) or returns the result code.
// Dialogs without a handler are rejected; every
// dialog's class name is recorded.
class Modals {
 public:
  using Handler = std::function<int(QDialog&)>;
  Modals() {
    ui::setModalHook([this](QDialog& d) {
      seen << QString::fromLatin1(d.metaObject()->className());
      d.show();
      int r = QDialog::Rejected;
      if (handlers.contains(seen.last())) r = handlers[seen.last()](d);
      // A handler may close the dialog itself (by pressing its button).
      if (d.isVisible()) d.done(r);
      return d.result();
    });
  }
  ~Modals() { ui::clearModalHook(); }
  QMap<QString, Handler> handlers;  // by class name, e.g. "frmRubLic"
  QStringList seen;
};

}  // namespace testsupport
