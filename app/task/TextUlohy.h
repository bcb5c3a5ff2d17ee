#pragma once
// The task format as text and bytes: the one reader of a task's text (the
// editor's "Text" page, by the grammar the loader follows) and the one writer
// of a task file's bytes. The loader (NacitaniUlohy) reads the same bytes.

#include "UlohaEditoru.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace modDeklarace {

// The lines of the task file (the type line only when there is one).
QStringList radkyUlohy(const UlohaEditoru& uloha);
// The text of the "Text" page: the lines joined by line breaks.
QString textUlohy(const UlohaEditoru& uloha);
UlohaEditoru ulohaEditoru(const TaskModel& uloha);
// The line of the file (from 0) that holds a place: an item's or a
// question's line, a section's keyword; the first line for other places.
int radekVTextu(const UlohaEditoru& uloha, const Misto& misto);

// Reading the "Text" page back, by the grammar the loader follows. Whatever
// the tables can hold is taken as it stands (the checks judge it); what they
// cannot hold (a line with another number of fields, a missing keyword)
// makes the text unreadable, naming the line.
struct RozborTextu {
  std::optional<UlohaEditoru> uloha;
  int radek = 0;  // from 1, where the text cannot be read
  QString duvod;  // "Řádek 7: ..."
};
RozborTextu rozeberText(const QString& text);

// The bytes of a task file: Windows-1250, CR LF after every line.
QByteArray bajtyUlohy(const UlohaEditoru& uloha);
// A file's bytes as the text page shows them: decoded as the loader decodes
// them, its lines as the loader reads them, joined by line feeds.
QString textSouboru(const QByteArray& bajty);

}  // namespace modDeklarace
