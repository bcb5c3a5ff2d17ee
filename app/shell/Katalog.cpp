#include "Katalog.h"

#include "modDeklarace.h"
#include "scripting.h"

namespace katalog {

namespace {

const scripting::FileSystemObject& fs() {
  static scripting::FileSystemObject own;
  return modDeklarace::fso ? *modDeklarace::fso : own;
}

// Every line of the file, empty ones and those after them included.
QStringList nactiVsechnyRadky(const QString& cesta) {
  auto stream = fs().OpenTextFile(cesta, scripting::IOMode::ForReading);
  QStringList radky;
  while (!stream->AtEndOfStream()) radky << stream->ReadLine();
  stream->Close();
  return radky;
}

}  // namespace

bool jeProstyNazev(const QString& nazev) {
  return !nazev.isEmpty() && !nazev.startsWith(QLatin1Char('.')) &&
         !nazev.contains(QLatin1Char('/')) && !nazev.contains(QLatin1Char('\\')) &&
         !nazev.contains(QLatin1String("..")) && !nazev.contains(QChar(0));
}

QStringList nactiNazvy(const QString& cesta) {
  auto stream = fs().OpenTextFile(cesta, scripting::IOMode::ForReading);
  QStringList nazvy;
  while (!stream->AtEndOfStream()) {
    const QString radek = stream->ReadLine();
    if (radek.isEmpty()) break;
    nazvy << radek;
  }
  stream->Close();
  return nazvy;
}

void zajistiKatalog() {
  const QString cesta = modDeklarace::CestaKatalogu();
  if (!fs().FileExists(cesta)) fs().WriteAllLines(cesta, {});
}

bool jeUveden(const QString& cesta, const QString& titulekSouboru) {
  const QStringList nazvy = nactiNazvy(cesta);
  for (const QString& nazev : nazvy)
    if (titulekSouboru == nazev + QStringLiteral(".txt")) return true;
  return false;
}

QString nazevZTitulku(const QString& titulekSouboru) {
  return titulekSouboru.endsWith(QStringLiteral(".txt"), Qt::CaseSensitive)
             ? titulekSouboru.chopped(4)
             : titulekSouboru;
}

void pripisNazev(const QString& cesta, const QString& nazev) {
  if (!fs().FileExists(cesta)) throw scripting::FileError(QStringLiteral("Katalog chybí: ") + cesta);
  QStringList radky = nactiVsechnyRadky(cesta);
  radky << nazev;
  fs().WriteAllLines(cesta, radky);
}

VysledekMazani smazUlohu(const QString& nazev) {
  if (!jeProstyNazev(nazev)) return VysledekMazani::Chyba;
  try {
    const QString soubor = modDeklarace::CestaUlohy(nazev + QStringLiteral(".txt"));
    if (!fs().FileExists(soubor)) return VysledekMazani::Chyba;
    fs().DeleteFile(soubor);

    const QString cesta = modDeklarace::CestaKatalogu();
    const QStringList nazvy = nactiNazvy(cesta);
    if (nazvy.isEmpty()) return VysledekMazani::PrazdnyKatalog;
    QStringList ponechane;
    for (const QString& radek : nazvy)
      if (radek != nazev) ponechane << radek;
    fs().WriteAllLines(cesta, ponechane);
    return VysledekMazani::Smazano;
  } catch (const scripting::FileError&) {
    return VysledekMazani::Chyba;
  }
}

}  // namespace katalog
