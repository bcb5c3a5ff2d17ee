#include "Katalog.h"

#include "VestaveneUlohy.h"
#include "scripting.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace modDeklarace {

namespace {

const QString NazevKatalogu = QStringLiteral("Ukoly.cfg");
const QString Pripona = QStringLiteral(".txt");

QString vSlozce(const QString& slozka, const QString& soubor) {
  return scripting::resolvePath(QDir(slozka).filePath(soubor));
}

// Whether a file stands where the folder or one of its parents should be.
bool cestaBlokovanaSouborem(const QString& slozka) {
  for (QFileInfo info(slozka);; info = QFileInfo(info.path())) {
    if (info.exists()) return !info.isDir();
    if (info.path() == info.filePath()) return false;
  }
}

}  // namespace

Katalog::Katalog(SlozkyUloh slozky) : slozky_(std::move(slozky)) {}

QString Katalog::cesta() const { return vSlozce(slozky_.uzivatelske, NazevKatalogu); }

QString Katalog::cestaUlohy(const QString& soubor) const {
  return jeVestavenySoubor(soubor) ? vSlozce(slozky_.vestavene, soubor)
                                   : cestaUzivatelskeUlohy(soubor);
}

QString Katalog::cestaUzivatelskeUlohy(const QString& soubor) const {
  return vSlozce(slozky_.uzivatelske, soubor);
}

QString Katalog::souborUlohy(const QString& nazev) const {
  if (!jinyVlastnik(nazev).isEmpty()) return QString();
  const QString nalezena = cestaUzivatelskeUlohy(nazev + Pripona);
  const QFileInfo info(nalezena);
  if (!info.exists() || info.isDir()) return QString();
  return nalezena;
}

QString Katalog::jinyVlastnik(const QString& nazev) const {
  const QFileInfo info(cestaUzivatelskeUlohy(nazev + Pripona));
  if (!info.exists()) return QString();
  // Found in other letter case: another task's file when the catalogue
  // lists exactly its name.
  const QString vlastnik = nazevZTitulku(info.fileName());
  return vlastnik != nazev && radky().contains(vlastnik) ? vlastnik : QString();
}

QString Katalog::cilUlohy(const QString& nazev) const {
  const QString vlastni = souborUlohy(nazev);
  return vlastni.isEmpty() ? QDir(slozky_.uzivatelske).filePath(nazev + Pripona) : vlastni;
}

void Katalog::zajisti() const {
  if (!QDir().mkpath(slozky_.uzivatelske))
    throw scripting::FileError(
        QStringLiteral("Složku pro vlastní úlohy nelze vytvořit:\n%1%2")
            .arg(QDir::toNativeSeparators(slozky_.uzivatelske),
                 cestaBlokovanaSouborem(slozky_.uzivatelske)
                     ? QStringLiteral("\n(místo jedné ze složek na této cestě je soubor)")
                     : QString()));
  if (!fs_.FileExists(cesta())) zapis({});
}

QStringList Katalog::radky() const {
  if (!fs_.FileExists(cesta())) return {};
  // Written in Windows-1250: read so even when its bytes happen to be valid
  // UTF-8 ("VÝŠE" is).
  return fs_.ReadAllLines(cesta(), scripting::Encoding::Windows1250);
}

void Katalog::zapis(const QStringList& radky) const {
  fs_.RewriteAllLines(cesta(), radky, scripting::Encoding::Windows1250);
}

QStringList Katalog::nazvy() const {
  QStringList nazvy = radky();
  nazvy.removeAll(QString());
  return nazvy;
}

bool Katalog::jeUveden(const QString& nazev) const { return nazvy().contains(nazev); }

void Katalog::pripis(const QString& nazev) const {
  // A name that is no single plain line would list other tasks, or none.
  if (const QString chyba = chybaNazvu(nazev); !chyba.isEmpty()) throw scripting::FileError(chyba);
  zajisti();
  QStringList vsechny = radky();
  if (vsechny.contains(nazev)) return;
  vsechny << nazev;
  zapis(vsechny);
}

void Katalog::prejmenuj(const QString& stary, const QString& novy) const {
  if (stary == novy) return;
  if (const QString chyba = chybaNazvu(novy); !chyba.isEmpty()) throw scripting::FileError(chyba);
  if (!jeProstyNazev(stary))
    throw scripting::FileError(QStringLiteral("Úlohu „%1“ nelze přejmenovat.").arg(stary));
  const QString zdroj = souborUlohy(stary);
  const QString cil = QDir(slozky_.uzivatelske).filePath(novy + Pripona);
  if (!zdroj.isEmpty()) {
    // Another task's file is never replaced, also one that differs from the
    // new name only in letter case (file names compare so).
    const QString existujici = scripting::resolvePath(cil);
    if (QFileInfo::exists(existujici) && QFileInfo(existujici) != QFileInfo(zdroj))
      throw scripting::FileError(QStringLiteral("Úloha „%1“ již existuje.").arg(novy));
    if (!QFile::rename(zdroj, cil))
      throw scripting::FileError(QStringLiteral("Soubor úlohy „%1“ nelze přejmenovat.").arg(stary));
  }
  // The old name's first line takes the new name; every other line stays.
  const QStringList pred = radky();
  const bool uzUveden = pred.contains(novy);
  QStringList po;
  bool nalezen = false;
  for (const QString& radek : pred) {
    if (radek != stary) {
      po << radek;
    } else if (!nalezen && !uzUveden) {
      po << novy;
      nalezen = true;
    }
  }
  if (!nalezen && !uzUveden) po << novy;
  zapis(po);
}

Katalog::VysledekMazani Katalog::smaz(const QString& nazev) const {
  if (!jeProstyNazev(nazev) || jeVestavenySoubor(nazev + Pripona)) return VysledekMazani::Chyba;
  try {
    const QString soubor = souborUlohy(nazev);
    if (soubor.isEmpty()) return VysledekMazani::Chyba;
    fs_.DeleteFile(soubor);

    QStringList vsechny = radky();
    if (vsechny.count(QString()) == vsechny.size()) return VysledekMazani::PrazdnyKatalog;
    vsechny.removeAll(nazev);
    zapis(vsechny);
    return VysledekMazani::Smazano;
  } catch (const scripting::FileError&) {
    return VysledekMazani::Chyba;
  }
}

bool Katalog::jeProstyNazev(const QString& nazev) {
  return !nazev.isEmpty() && !nazev.startsWith(QLatin1Char('.')) &&
         !nazev.contains(QLatin1Char('/')) && !nazev.contains(QLatin1Char('\\')) &&
         !nazev.contains(QLatin1String("..")) && !nazev.contains(QChar(0));
}

QString Katalog::chybaNazvu(const QString& nazev) {
  if (nazev.isEmpty()) return QStringLiteral("Název úlohy nesmí být prázdný.");
  for (const QChar c : nazev)
    if (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
        c == QChar::ParagraphSeparator)
      return QStringLiteral("Název úlohy nesmí obsahovat konec řádku ani jiné řídicí znaky.");
  static const QString zakazane = QStringLiteral("/\\:*?\"<>|#");
  bool prosty = jeProstyNazev(nazev);
  for (const QChar c : nazev)
    if (zakazane.contains(c)) prosty = false;
  if (!prosty)
    return QStringLiteral(
               "Název „%1“ nelze použít jako název souboru: nesmí začínat tečkou, obsahovat dvě "
               "tečky za sebou ani znaky / \\ : * ? \" < > | #.")
        .arg(nazev);
  if (const QString chybi = znakyMimo1250(nazev); !chybi.isEmpty())
    return QStringLiteral("Název úlohy obsahuje znaky, které seznam úloh neumí uložit: %1.")
        .arg(chybi);
  if (jeVestavenySoubor(nazev + Pripona) || nazev.compare(NazevKatalogu, Qt::CaseInsensitive) == 0)
    return QStringLiteral("Název „%1“ patří vestavěné úloze programu. Zvolte jiný název.")
        .arg(nazev);
  return QString();
}

QString Katalog::znakyMimo1250(const QString& text) {
  const QString zpet = scripting::decode1250(scripting::encode1250(text));
  QString chybi;
  for (qsizetype i = 0; i < text.size(); ++i)
    if (zpet.at(i) != text.at(i) && !chybi.contains(text.at(i))) chybi += text.at(i);
  return chybi;
}

QString Katalog::nazevZTitulku(const QString& titulekSouboru) {
  return titulekSouboru.endsWith(Pripona, Qt::CaseInsensitive)
             ? titulekSouboru.chopped(Pripona.size())
             : titulekSouboru;
}

}  // namespace modDeklarace
