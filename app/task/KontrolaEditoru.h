#pragma once
// The task editor's checks, run on every edit: errors keep a task from being
// saved (the loader would refuse the file, or the exercise could not run it),
// warnings point at what a student would find wrong.

#include "UlohaEditoru.h"

#include <QString>
#include <QVector>

namespace modDeklarace {

enum class Zavaznost { Chyba, Varovani };
struct Nalez {
  Zavaznost zavaznost;
  Misto misto;
  QString text;  // what is wrong and what to do
  bool operator==(const Nalez&) const = default;
};

// The place as a teacher reads it: "Aktiva, řádek 2", "Otázka 3", "Text, řádek 7".
QString popisMista(const Misto& misto);
// One line of the list of findings: "Chyba – Otázka 3: ...".
QString textNalezu(const Nalez& nalez);
bool maChybu(const QVector<Nalez>& nalezy);

// The name of a user task (the file name without ".txt").
QVector<Nalez> zkontrolujNazevUlohy(const QString& nazev);
// The task itself: errors first, then warnings, each in the order of the places.
QVector<Nalez> zkontrolujUlohu(const UlohaEditoru& uloha);
// The same checks on a loaded task.
QVector<Nalez> zkontrolujUlohu(const TaskModel& uloha);

}  // namespace modDeklarace
