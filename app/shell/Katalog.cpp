#include "Katalog.h"

#include "modDeklarace.h"
#include "scripting.h"

#include <QFileInfo>
#include <QSaveFile>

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

// Rewrites the whole catalogue atomically (Windows-1250, CR LF). Unbuffered:
// a buffered QSaveFile takes a short write (disk full) for success and
// would commit a truncated catalogue.
void zapisKatalog(const QString& cesta, const QStringList& radky) {
  QByteArray bajty;
  for (const QString& radek : radky) bajty += scripting::encode1250(radek) + "\r\n";
  QSaveFile soubor(QFileInfo(cesta).absoluteFilePath());
  if (!soubor.open(QIODevice::WriteOnly | QIODevice::Unbuffered) ||
      soubor.write(bajty) != bajty.size() || !soubor.commit())
    throw scripting::FileError(
        QStringLiteral("Katalog %1 nelze zapsat: %2").arg(cesta, soubor.errorString()));
}

}  // namespace

bool jeProstyNazev(const QString& nazev) {
  return !nazev.isEmpty() && !nazev.startsWith(QLatin1Char('.')) &&
         !nazev.contains(QLatin1Char('/')) && !nazev.contains(QLatin1Char('\\')) &&
         !nazev.contains(QLatin1String("..")) && !nazev.contains(QChar(0));
}

bool jeVestavenaUloha(const QString& nazevSouboru) {
  for (const char* vestavena : {"ZmenyVRozvazeA.txt", "ZmenyVRozvazeB.txt", "RozAVyslA.txt"})
    if (nazevSouboru.compare(QLatin1String(vestavena), Qt::CaseInsensitive) == 0) return true;
  return false;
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
  if (!fs().FileExists(cesta)) zapisKatalog(cesta, {});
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
  if (!fs().FileExists(cesta))
    throw scripting::FileError(QStringLiteral("Katalog chybí: ") + cesta);
  QStringList radky = nactiVsechnyRadky(cesta);
  radky << nazev;
  zapisKatalog(cesta, radky);
}

VysledekMazani smazUlohu(const QString& nazev) {
  if (!jeProstyNazev(nazev) || jeVestavenaUloha(nazev + QStringLiteral(".txt")))
    return VysledekMazani::Chyba;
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
    zapisKatalog(cesta, ponechane);
    return VysledekMazani::Smazano;
  } catch (const scripting::FileError&) {
    return VysledekMazani::Chyba;
  }
}

}  // namespace katalog
