#include "PrikazTridy.h"

#include "SchemaTridy.h"
#include "Trida.h"

#include <QRegularExpression>

namespace trida {

namespace {

std::optional<QDate> ctiDatum(const QString& text) {
  for (const char* tvar : {"d.M.yyyy", "yyyy-MM-dd"}) {
    const QDate d = QDate::fromString(text.trimmed(), QLatin1String(tvar));
    if (d.isValid()) return d;
  }
  return std::nullopt;
}

}  // namespace

std::optional<PrikazTridy> rozeberPrikaz(const QStringList& argumenty, QString* chyba) {
  const auto selhani = [chyba](const QString& proc) {
    if (chyba) *chyba = proc;
    return std::optional<PrikazTridy>();
  };
  PrikazTridy p;
  QStringList volne;
  bool napoveda = false, jenVolne = false;
  bool maUlohu = false;
  for (qsizetype i = 0; i < argumenty.size(); ++i) {
    const QString& a = argumenty[i];
    if (jenVolne || !a.startsWith(QLatin1Char('-')) || a == QLatin1String("-")) {
      volne << a;
      continue;
    }
    // An option's value: "--db URI" or "--db=URI".
    QString nazev = a, hodnota;
    bool maHodnotu = false;
    if (const qsizetype r = a.indexOf(QLatin1Char('=')); r > 0) {
      nazev = a.left(r);
      hodnota = a.mid(r + 1);
      maHodnotu = true;
    }
    const auto dalsi = [&]() -> std::optional<QString> {
      if (maHodnotu) return hodnota;
      if (i + 1 >= argumenty.size()) return std::nullopt;
      return argumenty[++i];
    };
    if (nazev == QLatin1String("--")) {
      jenVolne = true;
    } else if (nazev == QLatin1String("--help") || nazev == QLatin1String("-h")) {
      napoveda = true;
    } else if (nazev == QLatin1String("--db")) {
      const auto v = dalsi();
      if (!v || v->trimmed().isEmpty())
        return selhani(
            QStringLiteral("Volba --db čeká adresu třídy, "
                           "například postgresql://ucitel@server/trida."));
      p.db = *v;
    } else if (nazev == QLatin1String("--heslo") && !maHodnotu) {
      p.zeptatSeNaHeslo = true;
    } else if (nazev == QLatin1String("--csv") && !maHodnotu) {
      p.csv = true;
    } else if (nazev == QLatin1String("--dalsi-spravce") && !maHodnotu) {
      p.dalsiSpravce = true;
    } else if (nazev == QLatin1String("--uloha")) {
      const auto v = dalsi();
      if (!v || v->isEmpty()) return selhani(QStringLiteral("Volba --uloha čeká název úlohy."));
      p.filtr.uloha = *v;
      maUlohu = true;
    } else if (nazev == QLatin1String("--od") || nazev == QLatin1String("--do")) {
      const auto v = dalsi();
      const auto d = v ? ctiDatum(*v) : std::nullopt;
      if (!d) return selhani(QStringLiteral("Volba %1 čeká datum ve tvaru D.M.RRRR.").arg(nazev));
      (nazev == QLatin1String("--od") ? p.filtr.od : p.filtr.az) = *d;
    } else {
      return selhani(QStringLiteral("Neznámá volba „%1“.").arg(a));
    }
  }
  if (napoveda) return p;
  if (volne.isEmpty()) return selhani(QStringLiteral("Chybí příkaz."));

  const QString prikaz = volne.takeFirst();
  const auto argumentu = [&](qsizetype pocet, const QString& tvar) -> bool {
    if (volne.size() == pocet) return true;
    selhani(QStringLiteral("Příkaz %1 má tvar: kontira-trida %2").arg(prikaz, tvar));
    return false;
  };
  if (prikaz == QLatin1String("init")) {
    if (!argumentu(0, QStringLiteral("init"))) return std::nullopt;
    p.druh = PrikazTridy::Druh::Init;
  } else if (prikaz == QLatin1String("pridej-studenta") ||
             prikaz == QLatin1String("pridej-ucitele")) {
    if (!argumentu(2, prikaz + QStringLiteral(" LOGIN \"Jméno Příjmení\""))) return std::nullopt;
    p.druh = prikaz == QLatin1String("pridej-studenta") ? PrikazTridy::Druh::PridejStudenta
                                                        : PrikazTridy::Druh::PridejUcitele;
    p.login = volne[0];
    p.jmeno = volne[1];
  } else if (prikaz == QLatin1String("pridej-spravce")) {
    if (!argumentu(1, QStringLiteral("pridej-spravce LOGIN [--dalsi-spravce]")))
      return std::nullopt;
    p.druh = PrikazTridy::Druh::PridejSpravce;
    p.login = volne[0];
  } else if (prikaz == QLatin1String("limity")) {
    p.druh = PrikazTridy::Druh::Limity;
    if (!volne.isEmpty()) {
      if (!argumentu(2, QStringLiteral("limity ODPOVEDI_BEHU BEHU_ZA_DEN"))) return std::nullopt;
      Limity l;
      int* pole[] = {&l.odpovediBehu, &l.behuZaDen};
      for (int i = 0; i < 2; ++i) {
        static const QRegularExpression cislo(
            QRegularExpression::anchoredPattern(QStringLiteral("\\d{1,7}")));
        if (!cislo.match(volne[i]).hasMatch())
          return selhani(QStringLiteral("„%1“ není celé číslo.").arg(volne[i]));
        *pole[i] = volne[i].toInt();
      }
      if (const QString c = chybaLimitu(l); !c.isEmpty()) return selhani(c);
      p.limity = l;
    }
  } else if (prikaz == QLatin1String("vysledky")) {
    if (!argumentu(0, QStringLiteral("vysledky [--csv] [--uloha NÁZEV] [--od D.M.RRRR] "
                                     "[--do D.M.RRRR]")))
      return std::nullopt;
    p.druh = PrikazTridy::Druh::Vysledky;
  } else if (prikaz == QLatin1String("stupnice")) {
    p.druh = PrikazTridy::Druh::Stupnice;
    if (!volne.isEmpty()) {
      if (!argumentu(4, QStringLiteral("stupnice P1 P2 P3 P4"))) return std::nullopt;
      Stupnice s;
      for (int i = 0; i < 4; ++i) {
        const auto m = ctiProcenta(volne[i]);
        if (!m)
          return selhani(QStringLiteral("„%1“ není procento od 0 do 100 (nejvýš jedno desetinné "
                                        "místo).")
                             .arg(volne[i]));
        s.meze[size_t(i)] = *m;
      }
      if (const QString c = chybaStupnice(s); !c.isEmpty()) return selhani(c);
      p.stupnice = s;
    }
  } else {
    return selhani(QStringLiteral("Neznámý příkaz „%1“.").arg(prikaz));
  }
  if (p.csv && p.druh != PrikazTridy::Druh::Vysledky)
    return selhani(QStringLiteral("Volba --csv patří jen k příkazu vysledky."));
  if (p.dalsiSpravce && p.druh != PrikazTridy::Druh::PridejSpravce)
    return selhani(QStringLiteral("Volba --dalsi-spravce patří jen k příkazu pridej-spravce."));
  if ((maUlohu || p.filtr.od.isValid() || p.filtr.az.isValid()) &&
      p.druh != PrikazTridy::Druh::Vysledky)
    return selhani(QStringLiteral("Volby --uloha, --od a --do patří jen k příkazu vysledky."));
  if (p.filtr.od.isValid() && p.filtr.az.isValid() && p.filtr.az < p.filtr.od)
    return selhani(QStringLiteral("Datum --do je dřív než datum --od."));
  return p;
}

QString napovedaPrikazu() {
  QStringList vychozi;
  for (double m : Stupnice().meze) vychozi << cisloProcent(m);
  return QStringLiteral(
             "Použití: kontira-trida [--db URI] [--heslo] PŘÍKAZ [ARGUMENTY]\n"
             "\n"
             "Spravuje třídu Kontiry na serveru PostgreSQL.\n"
             "\n"
             "Příkazy:\n"
             "  init                   založí nebo povýší schéma třídy, její role a zabezpečení\n"
             "  pridej-studenta LOGIN \"Jméno Příjmení\"\n"
             "                         přidá studenta; jeho nové heslo je posledním řádkem výpisu\n"
             "  pridej-ucitele LOGIN \"Jméno Příjmení\"\n"
             "                         přidá učitele; jeho nové heslo je posledním řádkem výpisu\n"
             "  pridej-spravce LOGIN [--dalsi-spravce]\n"
             "                         založí na serveru správce tříd (smí zakládat databáze a\n"
             "                         role; spouští ho superuživatel serveru); druhého jen s\n"
             "                         --dalsi-spravce, protože každý správce může převzít\n"
             "                         třídy ostatních. Heslo je posledním řádkem výpisu\n"
             "  vysledky [--csv] [--uloha NÁZEV] [--od D.M.RRRR] [--do D.M.RRRR]\n"
             "                         vypíše výsledky třídy, jeden řádek na běh; s --csv jako\n"
             "                         CSV pro tabulkový procesor (UTF-8, středníky)\n"
             "  stupnice [P1 P2 P3 P4] vypíše stupnici třídy, nebo nastaví nejnižší procenta\n"
             "                         pro známky 1 až 4 (výchozí %1)\n"
             "  limity [ODPOVEDI_BEHU BEHU_ZA_DEN]\n"
             "                         vypíše limity třídy, nebo nastaví, kolik odpovědí smí mít\n"
             "                         jeden běh a kolik běhů pošle jedno přihlášení za den\n"
             "                         (výchozí %2 a %3)\n"
             "\n"
             "Volby:\n"
             "  --db URI   server a databáze třídy: postgresql://login@server:port/databáze\n"
             "             nebo jen jméno databáze. Co chybí, doplní proměnné PGHOST, PGPORT,\n"
             "             PGDATABASE, PGUSER, PGPASSWORD a soubor hesel ~/.pgpass.\n"
             "             Šifrování: ?sslmode=disable|prefer|verify-full&sslrootcert=SOUBOR\n"
             "             (nebo PGSSLMODE, PGSSLROOTCERT); bez nich se server mimo tento\n"
             "             počítač ověřuje certifikátem (verify-full).\n"
             "  --heslo    zeptá se na heslo (z terminálu se nezobrazuje; jinak se čte\n"
             "             první řádek standardního vstupu)\n"
             "  --help     tato nápověda\n"
             "\n"
             "Při chybě skončí se stavem 1 a vysvětlením na standardním chybovém výstupu.\n")
      .arg(vychozi.join(QLatin1Char(' ')))
      .arg(schema::VYCHOZI_ODPOVEDI_BEHU)
      .arg(schema::VYCHOZI_BEHU_ZA_DEN);
}

}  // namespace trida
