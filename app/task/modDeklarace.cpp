#include "modDeklarace.h"

#include "Castka.h"
#include "scripting.h"

#include <QCoreApplication>
#include <QDir>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace modDeklarace {

TaskModel Uloha;

int32_t DruhCviceni = 0;
int16_t Zkouseni = 0;
QString SouborUlohy;
QString NazevUlohy;
int16_t CisloOtazky = 0;
int16_t KrokOtazky = 0;
int16_t PocetKroku = 0;
int16_t Zauctovano[3] = {0, 0, 0};
int32_t Odecist = 0;
int32_t CelkemAktiv = 0;
int32_t CelkemPasiv = 0;
int16_t PocetZodpovezenych = 0;
int16_t PocetChyb = 0;
scripting::FileSystemObject* fso = nullptr;
zaznam::ZaznamBehu Zaznam;
QString JmenoStudenta;

namespace {

QString lastError;
QString programFolderOverride;
SlozkyUloh folderOverride;

Prubeh& prubehNacitani() {
  static Prubeh prubeh = [] { QCoreApplication::processEvents(); };
  return prubeh;
}

}  // namespace

// ---- Task model ------------------------------------------------------------

QString NactiUlohu(const QString& cesta) {
  const Nacteni n = nactiUlohu(cesta, Uloha, prubehNacitani());
  lastError = n.duvod;
  return n.vysledek;
}

QString lastLoadError() { return lastError; }

void setPrubehNacitani(Prubeh prubeh) { prubehNacitani() = std::move(prubeh); }

// ---- Amount text -------------------------------------------------------------

ConversionError::ConversionError(const QString& text)
    : std::runtime_error(QStringLiteral("Text „%1“ není platná částka.").arg(text).toStdString()) {}

QString FormatujCastku(const QString& castka, bool vzdyZnamenko) {
  return castka::FormatujCastku(castka, vzdyZnamenko);
}

int32_t TextNaCastku(const QString& text) {
  const castka::Precteno p = castka::cti(text, castka::Tecky);
  if (!p.ok()) throw ConversionError(text);
  return p.hodnota;
}

// ---- Exercise state ------------------------------------------------------------

void resetState() {
  DruhCviceni = ZadneCviceni;
  Zkouseni = NEPRAVDA;
  SouborUlohy.clear();
  NazevUlohy.clear();
  CisloOtazky = 0;
  KrokOtazky = 0;
  PocetKroku = 0;
  Zauctovano[0] = Zauctovano[1] = Zauctovano[2] = NEPRAVDA;
  Odecist = 0;
  CelkemAktiv = 0;
  CelkemPasiv = 0;
  PocetZodpovezenych = 0;
  PocetChyb = 0;
  Uloha = TaskModel();
  Zaznam = zaznam::ZaznamBehu();
  JmenoStudenta.clear();
  lastError.clear();
}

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

QString NactiUlohuProCviceni(const QString& soubor, int32_t kind) {
  Zaznam = zaznam::ZaznamBehu();
  const QString path = CestaUlohy(soubor);
  const QString nelze = QStringLiteral("Úlohu „%1“ nelze spustit").arg(soubor);
  if (!souborovySystem().FileExists(path))
    return nelze + QStringLiteral(": soubor úlohy neexistuje.");
  const QString result = NactiUlohu(path);
  if (result != VysledekOK)
    return nelze + QStringLiteral(".\n\n") + Nacteni{result, lastLoadError()}.zprava();
  if (const QString problem = zkontrolujProCviceni(Uloha, kind); !problem.isEmpty())
    return nelze + QStringLiteral(".\n\n") + problem;
  Zaznam.zacni(kind, Zkouseni != NEPRAVDA, Uloha);
  return QString();
}

}  // namespace modDeklarace
