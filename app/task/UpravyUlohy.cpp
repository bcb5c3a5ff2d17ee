#include "UpravyUlohy.h"

#include "Katalog.h"
#include "NavrhVysvetleni.h"
#include "TextUlohy.h"
#include "scripting.h"

#include <QFileInfo>
#include <QSet>
#include <algorithm>

namespace modDeklarace {

namespace {

// A cell by section, row and column, for reading and for writing.
template <typename U>
auto* poleBunky(U& u, Oddil oddil, int radek, int sloupec) {
  decltype(&u.otazky[0].zadani) pole = nullptr;
  if (radek < 0 || sloupec < 0 || sloupec >= pocetSloupcu(oddil)) return pole;
  if (oddil == Oddil::Otazky) {
    if (radek >= u.otazky.size()) return pole;
    auto& q = u.otazky[radek];
    decltype(pole) sloupce[] = {&q.zadani,  &q.ucty[0],  &q.zmeny[0],
                                &q.ucty[1], &q.zmeny[1], &q.vysvetleni};
    return sloupce[sloupec];
  }
  const auto druh = druhOddilu(oddil);
  if (!druh || radek >= u.seznam(*druh).size()) return pole;
  auto& p = u.seznam(*druh)[radek];
  decltype(pole) sloupce[] = {&p.nazev, &p.castka, &p.poznamka};
  return sloupce[sloupec];
}

// Row edits on either kind of table, by the list they change.
template <typename F>
void naSeznamu(UlohaEditoru& u, Oddil oddil, F&& f) {
  if (const auto druh = druhOddilu(oddil))
    f(u.seznam(*druh));
  else if (oddil == Oddil::Otazky)
    f(u.otazky);
}

// An edit of the tables: the text page is written anew from them.
Uprava upravaTabulek(const StavEditoru& stav, UlohaEditoru uloha, const QString& popis) {
  StavEditoru novy = stav;
  novy.uloha = std::move(uloha);
  novy.text = textUlohy(novy.uloha);
  novy.textPlatny = true;
  return {std::move(novy), popis};
}

}  // namespace

UlohaEditoru vzorovaUloha() {
  UlohaEditoru u;
  u.typ = TypZmenyVRozvaze;
  u.seznam(DruhUctu::Aktivum) = {{"Pokladna (211)", "20000", ""},
                                 {"Bankovní účty (221)", "150000", ""},
                                 {"Materiál na skladě (112)", "30000", ""}};
  u.seznam(DruhUctu::Pasivum) = {{"Základní kapitál (411)", "180000", ""},
                                 {"Dodavatelé (321)", "20000", ""}};
  u.otazky = {
      {"Výběr hotovosti z bankovního účtu do pokladny 10 000 Kč.",
       {"Pokladna (211)", "Bankovní účty (221)"},
       {"10000", "-10000"},
       "Peněz v pokladně přibývá, proto k položce Pokladna (211) přičtěte. Na bankovním účtu "
       "stejná částka ubývá, proto ji od položky Bankovní účty (221) odečtěte."},
      {"Úhrada dluhu dodavateli z bankovního účtu 15 000 Kč.",
       {"Dodavatelé (321)", "Bankovní účty (221)"},
       {"-15000", "-15000"},
       "Dluh vůči dodavateli se zmenšuje, proto od položky Dodavatelé (321) odečtěte. Peníze z "
       "bankovního účtu odcházejí, proto odečtěte i od položky Bankovní účty (221)."},
      {"Společník vložil do podniku materiál za 5 000 Kč jako zvýšení základního kapitálu.",
       {"Materiál na skladě (112)", "Základní kapitál (411)"},
       {"5000", "5000"},
       "Materiálu na skladě přibývá, proto k položce Materiál na skladě (112) přičtěte. Vklad "
       "zvyšuje základní kapitál, proto přičtěte i k položce Základní kapitál (411)."}};
  return u;
}

StavEditoru stavUlohy(const QString& nazev, const UlohaEditoru& uloha) {
  return {nazev, uloha, textUlohy(uloha), true};
}

StavEditoru stavTextu(const QString& nazev, const QString& text) {
  // The lines as the loader reads them (a CR alone ends a line there too),
  // so that the editor finds what the loader would refuse.
  QString t = scripting::splitLines(text).join(u'\n');
  while (t.endsWith(u'\n')) t.chop(1);
  const RozborTextu r = rozeberText(t);
  return {nazev, r.uloha ? *r.uloha : UlohaEditoru{}, t, r.uloha.has_value()};
}

QString nazevUlohy(const QString& napsany) {
  QString n = napsany.trimmed();
  if (n.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive)) n.chop(4);
  return n.trimmed();
}

QString nazevZkousky(const StavEditoru& stav) {
  const QString n = nazevUlohy(stav.nazev);
  return n.isEmpty() ? QStringLiteral("Nová úloha") : n;
}

QString navrhExportu(const StavEditoru& stav) {
  const QString n = nazevUlohy(stav.nazev);
  return (n.isEmpty() ? QStringLiteral("Úloha") : n) + QStringLiteral(".txt");
}

QVector<Nalez> nalezyEditoru(const StavEditoru& stav) {
  QVector<Nalez> nalezy = zkontrolujNazevUlohy(nazevUlohy(stav.nazev));
  if (stav.textPlatny) {
    nalezy += zkontrolujUlohu(stav.uloha);
  } else {
    const RozborTextu r = rozeberText(stav.text);
    nalezy.push_back({Zavaznost::Chyba,
                      {Oddil::Text, r.radek - 1},
                      r.duvod + QStringLiteral(" Tabulky ukazují poslední čitelný stav, dokud "
                                               "text neopravíte.")});
  }
  // Errors stay first, the name's among them.
  std::stable_sort(nalezy.begin(), nalezy.end(), [](const Nalez& a, const Nalez& b) {
    return a.zavaznost == Zavaznost::Chyba && b.zavaznost != Zavaznost::Chyba;
  });
  return nalezy;
}

bool maChybuUlohy(const QVector<Nalez>& nalezy) {
  return std::any_of(nalezy.begin(), nalezy.end(), [](const Nalez& n) {
    return n.zavaznost == Zavaznost::Chyba && n.misto.oddil != Oddil::Nazev;
  });
}

// ---- The tables ----------------------------------------------------------------------------

bool maTabulku(Oddil oddil) { return oddil == Oddil::Otazky || druhOddilu(oddil).has_value(); }

int pocetRadku(const UlohaEditoru& uloha, Oddil oddil) {
  if (oddil == Oddil::Otazky) return int(uloha.otazky.size());
  const auto druh = druhOddilu(oddil);
  return druh ? int(uloha.seznam(*druh).size()) : 0;
}

int pocetSloupcu(Oddil oddil) {
  return oddil == Oddil::Otazky ? sloupec::PocetOtazek
         : maTabulku(oddil)     ? sloupec::PocetPolozek
                                : 0;
}

const QString* bunka(const UlohaEditoru& uloha, Oddil oddil, int radek, int sloupec) {
  return poleBunky(uloha, oddil, radek, sloupec);
}

QStringList nazvyPolozek(const UlohaEditoru& uloha) {
  QStringList nazvy;
  QSet<QString> videne;
  for (const QVector<RadekPolozky>& seznam : uloha.polozky)
    for (const RadekPolozky& p : seznam)
      if (!p.nazev.isEmpty() && !videne.contains(p.nazev)) {
        videne.insert(p.nazev);
        nazvy << p.nazev;
      }
  return nazvy;
}

OznaceniBunek oznaceniBunek(const UlohaEditoru& uloha, const QVector<Nalez>& nalezy) {
  OznaceniBunek oznacene;
  for (const Nalez& n : nalezy) {
    const Oddil oddil = n.misto.oddil;
    if (!maTabulku(oddil) || n.misto.radek < 0 || n.misto.radek >= pocetRadku(uloha, oddil))
      continue;
    const int od = n.misto.sloupec >= 0 ? n.misto.sloupec : 0;
    const int po = n.misto.sloupec >= 0 ? n.misto.sloupec : pocetSloupcu(oddil) - 1;
    for (int s = od; s <= po; ++s) {
      Oznaceni& o = oznacene[{oddil, n.misto.radek, s}];
      o.chyba |= n.zavaznost == Zavaznost::Chyba;
      o.tip = o.tip.isEmpty() ? n.text : o.tip + u'\n' + n.text;
    }
  }
  return oznacene;
}

QMap<int, bool> oznaceniRadku(const UlohaEditoru& uloha, const QVector<Nalez>& nalezy) {
  QMap<int, bool> radky;
  for (const Nalez& n : nalezy) {
    if (n.misto.oddil == Oddil::Nazev) continue;
    radky[radekVTextu(uloha, n.misto)] |= n.zavaznost == Zavaznost::Chyba;
  }
  return radky;
}

// ---- Edits ---------------------------------------------------------------------------------

Uprava zmenNazev(const StavEditoru& stav, const QString& nazev) {
  StavEditoru novy = stav;
  novy.nazev = nazev;
  return {std::move(novy), QStringLiteral("Název úlohy"), Slouceni::Nazev};
}

Uprava zmenDruh(const StavEditoru& stav, const QString& typ) {
  UlohaEditoru u = stav.uloha;
  u.typ = typ;
  return upravaTabulek(stav, std::move(u), QStringLiteral("Druh cvičení"));
}

Uprava zmenBunku(const StavEditoru& stav, Oddil oddil, int radek, int sloupec,
                 const QString& text) {
  UlohaEditoru u = stav.uloha;
  QString* pole = poleBunky(u, oddil, radek, sloupec);
  if (!pole) return {stav, QStringLiteral("Úprava buňky")};
  *pole = text;
  return upravaTabulek(stav, std::move(u), QStringLiteral("Úprava buňky"));
}

Uprava zmenText(const StavEditoru& stav, const QString& text) {
  const RozborTextu r = rozeberText(text);
  StavEditoru novy = stav;
  novy.text = text;
  novy.textPlatny = r.uloha.has_value();
  if (r.uloha) novy.uloha = *r.uloha;
  return {std::move(novy), QStringLiteral("Úprava textu"), Slouceni::Text};
}

Uprava pridejRadek(const StavEditoru& stav, Oddil oddil, int radek) {
  UlohaEditoru u = stav.uloha;
  naSeznamu(u, oddil, [radek](auto& seznam) {
    seznam.insert(std::clamp(radek, 0, int(seznam.size())),
                  typename std::decay_t<decltype(seznam)>::value_type{});
  });
  return upravaTabulek(stav, std::move(u), QStringLiteral("Přidat řádek"));
}

Uprava odeberRadky(const StavEditoru& stav, Oddil oddil, QList<int> radky) {
  // From the last row up, so the rows still to go keep their numbers.
  std::sort(radky.begin(), radky.end(), std::greater<>());
  radky.erase(std::unique(radky.begin(), radky.end()), radky.end());
  UlohaEditoru u = stav.uloha;
  naSeznamu(u, oddil, [&](auto& seznam) {
    for (int r : std::as_const(radky))
      if (r >= 0 && r < seznam.size()) seznam.removeAt(r);
  });
  return upravaTabulek(stav, std::move(u), QStringLiteral("Odebrat řádek"));
}

Uprava posunRadek(const StavEditoru& stav, Oddil oddil, int radek, int smer) {
  const QString popis =
      smer < 0 ? QStringLiteral("Posunout nahoru") : QStringLiteral("Posunout dolů");
  const int cil = radek + smer;
  if (radek < 0 || cil < 0 || radek >= pocetRadku(stav.uloha, oddil) ||
      cil >= pocetRadku(stav.uloha, oddil))
    return {stav, popis};
  UlohaEditoru u = stav.uloha;
  naSeznamu(u, oddil, [&](auto& seznam) { seznam.swapItemsAt(radek, cil); });
  return upravaTabulek(stav, std::move(u), popis);
}

std::optional<Uprava> doplnVysvetleni(const StavEditoru& stav, int otazka) {
  if (otazka < 0 || otazka >= stav.uloha.otazky.size()) return std::nullopt;
  const auto zmeny = zmenyOtazky(stav.uloha, otazka);
  if (!zmeny) return std::nullopt;
  UlohaEditoru u = stav.uloha;
  u.otazky[otazka].vysvetleni = navrhniVysvetleni(druhCviceni(u), zmeny->first, zmeny->second);
  return upravaTabulek(stav, std::move(u), QStringLiteral("Navrhnout vysvětlení"));
}

// ---- Saving --------------------------------------------------------------------------------

PlanUlozeni naplanujUlozeni(const Katalog& katalog, const QString& puvodni, const QString& nazev) {
  PlanUlozeni plan{Ulozeni::Zapsat, puvodni, nazev, QString()};
  // The file the name would take is another listed task's (file names
  // compare without regard to letter case): never written into.
  if (const QString jiny = katalog.jinyVlastnik(nazev); !jiny.isEmpty() && jiny != puvodni) {
    plan.krok = Ulozeni::Odmitnout;
    plan.zprava = QStringLiteral(
                      "Úloha „%1“ už v seznamu úloh je a soubory úloh se velikostí písmen "
                      "nerozlišují. Zvolte jiný název.")
                      .arg(jiny);
    return plan;
  }
  const QString cil = katalog.souborUlohy(nazev);
  const QString zdroj = puvodni.isEmpty() ? QString() : katalog.souborUlohy(puvodni);
  // File names match whatever their letter case: a rename in case only is
  // the same file.
  const bool tenSamySoubor =
      !zdroj.isEmpty() && !cil.isEmpty() &&
      QFileInfo(zdroj).canonicalFilePath() == QFileInfo(cil).canonicalFilePath();
  const bool cilExistuje = !cil.isEmpty() || katalog.jeUveden(nazev);
  if (puvodni.isEmpty()) {
    if (cilExistuje) {
      plan.krok = Ulozeni::Prepsat;
      plan.zprava = QStringLiteral("Úloha „%1“ již existuje.\r\nChcete ji přepsat?").arg(nazev);
    }
  } else if (puvodni != nazev) {
    plan.krok = Ulozeni::Prejmenovat;
    if (cilExistuje && !tenSamySoubor) {
      plan.krok = Ulozeni::Odmitnout;
      plan.zprava = QStringLiteral(
                        "Úloha „%1“ už v seznamu úloh je. Zvolte jiný název, jinak by "
                        "ji úloha „%2“ přepsala.")
                        .arg(nazev, puvodni);
    }
  }
  return plan;
}

void ulozUlohu(const Katalog& katalog, const PlanUlozeni& plan, const QByteArray& bajty) {
  if (plan.krok == Ulozeni::Odmitnout) return;
  katalog.zajisti();
  const scripting::FileSystemObject fs;
  if (plan.krok == Ulozeni::Prejmenovat) {
    // The old file takes the new content, then moves with its catalogue line.
    const QString zdroj = katalog.souborUlohy(plan.puvodni);
    fs.WriteAllBytes(zdroj.isEmpty() ? katalog.cilUlohy(plan.nazev) : zdroj, bajty);
    katalog.prejmenuj(plan.puvodni, plan.nazev);
  } else {
    fs.WriteAllBytes(katalog.cilUlohy(plan.nazev), bajty);
    katalog.pripis(plan.nazev);
  }
}

}  // namespace modDeklarace
