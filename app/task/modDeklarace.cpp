#include "modDeklarace.h"

#include "scripting.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace modDeklarace {

void keepFreedMemoryForReuse() {
#if defined(__GLIBC__)
  // Freed heap up to this size stays with the process; blocks below the
  // mapping threshold come from the heap, so they are reused too.
  mallopt(M_TRIM_THRESHOLD, 256 << 20);
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
#endif
}

namespace {

QString nelze(const beh::Nastaveni& n) {
  const QString nazev = n.soubor.isEmpty() ? n.nazevUlohy : n.soubor;
  return QStringLiteral("Úlohu „%1“ nelze spustit").arg(nazev);
}

}  // namespace

Spusteni spustBeh(beh::Nastaveni nastaveni, const TaskModel& uloha) {
  if (nastaveni.cviceni == Cviceni::Zadne) nastaveni.cviceni = druhUlohy(uloha);
  if (const QString problem = zkontrolujProCviceni(uloha, nastaveni.cviceni); !problem.isEmpty())
    return {std::nullopt, nelze(nastaveni) + QStringLiteral(".\n\n") + problem, {}};
  const QString nevyrovnana = zpravaNevyrovnanosti(uloha, nastaveni.cviceni);
  return {beh::Beh(std::move(nastaveni), uloha), QString(), nevyrovnana};
}

Spusteni spustBeh(beh::Nastaveni nastaveni, const Katalog& katalog, const Prubeh& prubeh) {
  const QString path = katalog.cestaUlohy(nastaveni.soubor);
  if (!scripting::FileSystemObject().FileExists(path))
    return {std::nullopt, nelze(nastaveni) + QStringLiteral(": soubor úlohy neexistuje."), {}};
  TaskModel uloha;
  const Nacteni n = nactiSouborUlohy(path, uloha, prubeh);
  if (!n.ok()) return {std::nullopt, nelze(nastaveni) + QStringLiteral(".\n\n") + n.zprava(), {}};
  return spustBeh(std::move(nastaveni), uloha);
}

}  // namespace modDeklarace
