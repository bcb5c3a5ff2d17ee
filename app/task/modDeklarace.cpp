#include "modDeklarace.h"

#include "scripting.h"

#include <QCoreApplication>
#include <QDir>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace modDeklarace {

scripting::FileSystemObject* fso = nullptr;

namespace {

QString programFolderOverride;
SlozkyUloh folderOverride;

}  // namespace

void keepFreedMemoryForReuse() {
#if defined(__GLIBC__)
  // Freed heap up to this size stays with the process; blocks below the
  // mapping threshold come from the heap, so they are reused too.
  mallopt(M_TRIM_THRESHOLD, 256 << 20);
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
#endif
}

// ---- Task folders ------------------------------------------------------------

QString SlozkaProgramu() {
  if (!programFolderOverride.isEmpty()) return programFolderOverride;
  return QCoreApplication::applicationDirPath();
}

void setSlozkaProgramu(const QString& folder) {
  programFolderOverride = folder;
  const QString otazky = scripting::resolvePath(folder + QStringLiteral("/Otazky"));
  folderOverride = {otazky, otazky};
}

SlozkyUloh slozkyUloh() {
  if (!folderOverride.vestavene.isEmpty()) return folderOverride;
  return umisteniTohotoProgramu().ulohy;
}

void setSlozkyUloh(const SlozkyUloh& slozky) { folderOverride = slozky; }

const scripting::FileSystemObject& souborovySystem() {
  static const scripting::FileSystemObject own;
  return fso ? *fso : own;
}

Katalog katalog() { return Katalog(souborovySystem(), slozkyUloh()); }

QString CestaUlohy(const QString& soubor) { return katalog().cestaUlohy(soubor); }

QString CestaKatalogu() { return katalog().cesta(); }

Spusteni spustBeh(beh::Nastaveni nastaveni, const Prubeh& prubeh) {
  const QString path = CestaUlohy(nastaveni.soubor);
  const QString nelze = QStringLiteral("Úlohu „%1“ nelze spustit").arg(nastaveni.soubor);
  if (!souborovySystem().FileExists(path))
    return {std::nullopt, nelze + QStringLiteral(": soubor úlohy neexistuje."), {}};
  TaskModel uloha;
  const Nacteni n = nactiUlohu(path, uloha, prubeh);
  if (!n.ok()) return {std::nullopt, nelze + QStringLiteral(".\n\n") + n.zprava(), {}};
  if (nastaveni.cviceni == Cviceni::Zadne) nastaveni.cviceni = druhUlohy(uloha);
  if (const QString problem = zkontrolujProCviceni(uloha, nastaveni.cviceni); !problem.isEmpty())
    return {std::nullopt, nelze + QStringLiteral(".\n\n") + problem, {}};
  const QString nevyrovnana = zpravaNevyrovnanosti(uloha, nastaveni.cviceni);
  return {beh::Beh(std::move(nastaveni), uloha), QString(), nevyrovnana};
}

}  // namespace modDeklarace
