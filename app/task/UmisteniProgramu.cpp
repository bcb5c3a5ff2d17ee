#include "UmisteniProgramu.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace modDeklarace {

namespace {

QString cesta(const QString& slozka, const char* dalsi) {
  return QDir::cleanPath(slozka + QLatin1Char('/') + QLatin1String(dalsi));
}

}  // namespace

UmisteniProgramu umisteniProgramu(const QString& slozkaProgramu, const QString& xdgDataHome,
                                  const QString& domov, const JeSlozka& jeSlozka) {
  const QString data = QDir::isAbsolutePath(xdgDataHome) ? QDir::cleanPath(xdgDataHome)
                                                         : cesta(domov, ".local/share");
  const QString uzivatelske = cesta(data, "Kontira/Otazky");

  const QString vedle = cesta(slozkaProgramu, "Otazky");
  const QString sdilene = cesta(slozkaProgramu, "../share/kontira/Otazky");
  const QString knihovny = cesta(slozkaProgramu, "../lib/kontira");
  if (!jeSlozka(vedle) && (jeSlozka(sdilene) || jeSlozka(knihovny)))
    return {{sdilene, uzivatelske}, knihovny};
  return {{vedle, uzivatelske}, QDir::cleanPath(slozkaProgramu)};
}

UmisteniProgramu umisteniTohotoProgramu() {
  return umisteniProgramu(QCoreApplication::applicationDirPath(),
                          qEnvironmentVariable("XDG_DATA_HOME"), QDir::homePath(),
                          [](const QString& slozka) { return QFileInfo(slozka).isDir(); });
}

}  // namespace modDeklarace
