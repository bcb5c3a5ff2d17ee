#pragma once
// The built-in tasks: the groups of the task list, their tasks, the files
// the tasks load and the exercise each runs. Written once: the task list
// builds its tree from it, the catalogue refuses its file names.

#include "Uloha.h"

#include <QString>
#include <QVector>

namespace modDeklarace {

struct VestavenaUloha {
  QString klic;    // the node's key in the task list ("x11")
  QString text;    // the node's text, the task's title
  QString soubor;  // the task file in the program's Otazky
  Cviceni druh;    // Cviceni::Rozvaha or Cviceni::Tucty
};

struct SkupinaUloh {
  QString klic;  // "x1"
  QString text;  // "I. Změny v rozvaze"
  QVector<VestavenaUloha> ulohy;
};

// The groups in the order of the task list.
const QVector<SkupinaUloh>& vestaveneSkupiny();

// The built-in task with this node key, or nullptr.
const VestavenaUloha* vestavenaUloha(const QString& klic);

// Whether a file name (with its extension) is one of the built-in task files;
// letter case is ignored, as file names compare.
bool jeVestavenySoubor(const QString& soubor);

}  // namespace modDeklarace
