#include "ZadaniUlohy.h"

#include "CislaPrehledu.h"
#include "ZaznamBehu.h"

#include <algorithm>

namespace zadani {

using modDeklarace::PolozkaUlohy;
using modDeklarace::TaskModel;
using prehled::castkaText;

namespace {

// One side of a balance sheet or of the statement: its rows and its total.
struct Strana {
  QString nadpis;
  QVector<QStringList> radky;  // name, amount
  QString celkemPopis;
  QString celkem;
};

Strana zPolozek(const QString& nadpis, const QVector<PolozkaUlohy>& polozky,
                const QString& celkemPopis) {
  Strana s{nadpis, {}, celkemPopis, {}};
  qint64 celkem = 0;
  for (const PolozkaUlohy& p : polozky) {
    s.radky.push_back({p.Nazev, castkaText(p.Castka)});
    celkem += p.Castka;
  }
  s.celkem = castkaText(celkem);
  return s;
}

// The two sides next to each other, row by row, their totals on one line.
Tabulka vedleSebe(const Strana& leva, const Strana& prava) {
  Tabulka t;
  t.sloupce = {leva.nadpis, QStringLiteral("Částka"), prava.nadpis, QStringLiteral("Částka")};
  t.sirky = {34, 16, 34, 16};
  t.vpravo = {false, true, false, true};
  t.druhaStrana = 2;
  const qsizetype radku = std::max(leva.radky.size(), prava.radky.size());
  for (qsizetype i = 0; i < radku; ++i) {
    t.radky.push_back(leva.radky.value(i, {QString(), QString()}) +
                      prava.radky.value(i, {QString(), QString()}));
    t.tucne.push_back(false);
  }
  t.radky.push_back({leva.celkemPopis, leva.celkem, prava.celkemPopis, prava.celkem});
  t.tucne.push_back(true);
  return t;
}

Tabulka otazky(const TaskModel& uloha, bool reseni) {
  Tabulka t;
  t.sloupce = {QStringLiteral("Č."), QStringLiteral("Účetní případ"), QStringLiteral("MD"),
               QStringLiteral("D"), QStringLiteral("Částka")};
  t.sirky = {6, 38, 21, 21, 14};
  t.vpravo = {true, false, false, false, true};
  t.kVyplneni = !reseni;
  for (int i = 0; i < uloha.SeznamOtazek.size(); ++i) {
    const modDeklarace::Otazka& o = uloha.SeznamOtazek[i];
    QStringList radek{QStringLiteral("%1.").arg(i + 1), o.Zadani};
    if (reseni) {
      const zaznam::StranyZapisu s = zaznam::stranyZapisu(uloha, o);
      // Changes on one side make no single entry: each is named with its change.
      if (s.platne())
        radek << o.Ucty[s.md] << o.Ucty[s.d] << zaznam::castkaZapisu(o, s);
      else
        radek << QStringLiteral("%1 %2").arg(o.Ucty[1], o.Castka[1])
              << QStringLiteral("%1 %2").arg(o.Ucty[2], o.Castka[2]) << QString();
    } else {
      radek << QString() << QString() << QString();
    }
    t.radky.push_back(radek);
    t.tucne.push_back(false);
  }
  return t;
}

Oddil oddilOtazek(const TaskModel& uloha, bool reseni) {
  Oddil o;
  o.nadpis = reseni ? QStringLiteral("Účetní zápisy") : QStringLiteral("Zaúčtujte účetní případy");
  o.tabulka = otazky(uloha, reseni);
  return o;
}

List novyList(const QString& titulek, const QString& nazevUlohy, bool reseni) {
  List l;
  l.titulek = titulek;
  l.nazevUlohy = nazevUlohy;
  l.reseni = reseni;
  return l;
}

// A closing side: the items whose balance is not 0, with the correct balances.
Strana zKonce(const QString& nadpis, const QVector<prehled::RadekKonce>& radky,
              const QString& celkemPopis, qint64 celkem) {
  Strana s{nadpis, {}, celkemPopis, castkaText(celkem)};
  for (const prehled::RadekKonce& r : radky) s.radky.push_back({r.nazev, r.vaseText});
  return s;
}

// The task model with every item at its correct closing balance.
TaskModel konecnyStav(const TaskModel& uloha, const zaznam::Zustatky& spravne) {
  TaskModel k = uloha;
  for (const auto druh : {modDeklarace::DruhUctu::Aktivum, modDeklarace::DruhUctu::Pasivum,
                          modDeklarace::DruhUctu::Vynos, modDeklarace::DruhUctu::Naklad}) {
    QVector<PolozkaUlohy>& polozky = modDeklarace::seznam(k, druh);
    for (int i = 0; i < polozky.size(); ++i)
      polozky[i].Castka = static_cast<int32_t>(spravne[druh].value(i));
  }
  return k;
}

}  // namespace

List pracovniList(const TaskModel& uloha, const QString& nazevUlohy) {
  List l = novyList(QStringLiteral("Pracovní list"), nazevUlohy, false);
  Oddil rozvaha;
  rozvaha.nadpis = QStringLiteral("Rozvaha k 1. 1.");
  rozvaha.tabulka =
      vedleSebe(zPolozek(QStringLiteral("AKTIVA"), uloha.SeznamAktiv, QStringLiteral("Celkem")),
                zPolozek(QStringLiteral("PASIVA"), uloha.SeznamPasiv, QStringLiteral("Celkem")));
  l.oddily << rozvaha;
  if (prehled::maVykazZiskuAZtrat(uloha)) {
    Oddil vysledkove;
    vysledkove.nadpis = QStringLiteral("Výsledkové účty");
    vysledkove.tabulka = vedleSebe(
        zPolozek(QStringLiteral("NÁKLADY"), uloha.SeznamNakladu, QStringLiteral("Součet:")),
        zPolozek(QStringLiteral("VÝNOSY"), uloha.SeznamVynosu, QStringLiteral("Součet:")));
    l.oddily << vysledkove;
  }
  l.oddily << oddilOtazek(uloha, false);
  for (const auto* polozky :
       {&uloha.SeznamAktiv, &uloha.SeznamPasiv, &uloha.SeznamVynosu, &uloha.SeznamNakladu})
    for (const PolozkaUlohy& p : *polozky) l.ucty << p.Nazev;
  return l;
}

List reseni(const TaskModel& uloha, const QString& nazevUlohy) {
  List l = novyList(QStringLiteral("Řešení"), nazevUlohy, true);
  l.oddily << oddilOtazek(uloha, true);

  const TaskModel konec = konecnyStav(uloha, zaznam::spravneZustatky(uloha));
  const prehled::KonecnaRozvaha k = prehled::konecnaRozvaha(konec);
  Oddil rozvaha;
  rozvaha.nadpis = QStringLiteral("Rozvaha k 31. 12.");
  rozvaha.tabulka = vedleSebe(
      zKonce(QStringLiteral("AKTIVA"), k.aktiva, QStringLiteral("Celkem"), k.celkemAktiv),
      zKonce(QStringLiteral("PASIVA"), k.pasiva, QStringLiteral("Celkem"), k.celkemPasiv));
  l.oddily << rozvaha;

  if (prehled::maVykazZiskuAZtrat(uloha)) {
    const prehled::Vykaz v = prehled::vykaz(konec);
    Oddil vykaz;
    vykaz.nadpis = QStringLiteral("Výkaz zisku a ztráty k 31. 12.");
    vykaz.poznamky << v.celkem;
    const auto strana = [](const QString& nadpis, const prehled::Seznam& s) {
      Strana x{nadpis, {}, QStringLiteral("Součet:"), s.celkemText()};
      for (const prehled::Radek& r : s.radky) x.radky.push_back({r.nazev, r.castka});
      return x;
    };
    vykaz.tabulka = vedleSebe(strana(QStringLiteral("NÁKLADY"), v.naklady),
                              strana(QStringLiteral("VÝNOSY"), v.vynosy));
    l.oddily << vykaz;
  }
  return l;
}

}  // namespace zadani
