#pragma once
// Shared test fixtures: a temporary program folder, the control library from
// the build tree, and recorded answers to message boxes and modal dialogs.

#include "host.h"
#include "modDeklarace.h"
#include "scripting.h"
#include "ui.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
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
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) qFatal("cannot write %s", qPrintable(path));
  f.write(bytes);
}
inline QByteArray readFile(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}
// A task file from lines in UTF-8 source text: Windows-1250, CR LF.
inline QByteArray taskBytes(const QStringList& lines) {
  return scripting::encode1250(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

// A temporary program folder with Otazky (the built-in tasks and an empty
// catalogue copied from the build tree), the program state reset and the
// control library taken from the build tree.
class ProgramFolder {
 public:
  ProgramFolder() {
    static scripting::FileSystemObject fsoInstance;
    modDeklarace::resetState();
    modDeklarace::fso = &fsoInstance;
    modDeklarace::setSlozkaProgramu(dir_.path());
    automation::setLibraryFolder(binDir());
    QDir().mkpath(otazky());
    const QDir built(binDir() + QStringLiteral("/Otazky"));
    for (const QString& name : built.entryList(QDir::Files))
      QFile::copy(built.filePath(name), otazky() + QLatin1Char('/') + name);
    if (!QFile::exists(otazky() + QStringLiteral("/Ukoly.cfg"))) writeFile(otazky() + QStringLiteral("/Ukoly.cfg"), {});
  }
  QString path() const { return dir_.path(); }
  QString otazky() const { return dir_.path() + QStringLiteral("/Otazky"); }
  QString task(const QString& name) const { return otazky() + QLatin1Char('/') + name; }

 private:
  QTemporaryDir dir_;
};

// Answers message boxes from a queue and records them.
class Messages {
 public:
  Messages() {
    ui::setMessageHook([this](const ui::MessageRequest& r) {
      seen.push_back(r);
      if (answers.empty()) {
        return r.buttons == ui::Buttons::YesNo ? ui::Answer::No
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
