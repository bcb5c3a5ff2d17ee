#pragma once
// Texts from stored data (a student's name, a task's title, a server's
// reason) on labels and tooltips: shown as they stand, never read as rich
// text, whatever tags they hold.

#include <QLabel>
#include <QString>
#include <QTextDocument>

namespace prostyText {

// A tooltip that shows text as it stands: escaped, so that Qt's guess at
// rich text finds nothing to render.
inline QString tip(const QString& text) {
  return text.isEmpty() ? QString() : Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal);
}

// A label that shows its text as it stands.
inline void nastav(QLabel* label, const QString& text) {
  label->setTextFormat(Qt::PlainText);
  label->setText(text);
}

}  // namespace prostyText
