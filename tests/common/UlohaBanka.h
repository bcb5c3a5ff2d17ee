#pragma once
// A small task that both exercises run (assets and liabilities only): three
// questions on cash and the bank, and an account no question touches, for
// wrong answers. The results tests keep and reopen runs of it.

#include <QString>
#include <QStringList>
#include <QVector>
#include <utility>

namespace testsupport {

inline const QStringList UlohaBanka = {
    "Typ",
    "T účty",
    "Aktiva",
    "Pokladna (211)#10000#",
    "Bankovní účty (221)#50000#",
    "Pasiva",
    "Základní kapitál (411)#60000#",
    "Dodavatelé (321)#0#",
    "Výnosy",
    "Náklady",
    "Otázky",
    "Výběr z banky do pokladny 20 000 Kč.#Pokladna (211)#Bankovní účty (221)#20000#-20000#-",
    "Vklad společníka do pokladny 8 000 Kč.#Pokladna (211)#Základní kapitál (411)#8000#8000#-",
    "Vklad hotovosti na účet 5 000 Kč.#Bankovní účty (221)#Pokladna (211)#5000#-5000#-",
};

// No question of the task touches it.
inline const QString NetknutyUcet = QStringLiteral("Dodavatelé (321)");

// The right presses on the T-account board, question by question: the
// account and whether on "+ MD".
inline const QVector<std::pair<QString, bool>> SpravneStiskyBanky = {
    {"Pokladna (211)", true},          {"Bankovní účty (221)", false}, {"Pokladna (211)", true},
    {"Základní kapitál (411)", false}, {"Bankovní účty (221)", true},  {"Pokladna (211)", false}};

}  // namespace testsupport
