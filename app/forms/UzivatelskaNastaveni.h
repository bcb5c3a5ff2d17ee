#pragma once
// The user's settings ($XDG_CONFIG_HOME/Kontira/Kontira.conf on Linux),
// never a file beside the program: the zoom, the exercise chosen in the
// task list.

#include <QSettings>

inline QSettings uzivatelskaNastaveni() {
  return QSettings(QStringLiteral("Kontira"), QStringLiteral("Kontira"));
}
