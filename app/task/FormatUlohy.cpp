#include "FormatUlohy.h"

#include "Castka.h"
#include "ZaznamBehu.h"

#include <QHash>
#include <limits>
#include <optional>

namespace modDeklarace {

// ---- Lines and fields ---------------------------------------------------------

const QString& klicoveSlovo(Klic klic) {
  static const QString slova[] = {QStringLiteral("Typ"),     QStringLiteral("Aktiva"),
                                  QStringLiteral("Pasiva"),  QStringLiteral("Výnosy"),
                                  QStringLiteral("Náklady"), QStringLiteral("Otázky")};
  return slova[int(klic)];
}

Klic klicOddilu(DruhUctu druh) {
  switch (druh) {
    case DruhUctu::Aktivum: return Klic::Aktiva;
    case DruhUctu::Pasivum: return Klic::Pasiva;
    case DruhUctu::Vynos: return Klic::Vynosy;
    case DruhUctu::Naklad: break;
  }
  return Klic::Naklady;
}

Klic klicZaOddilem(DruhUctu druh) { return Klic(int(klicOddilu(druh)) + 1); }

// ---- Exercises --------------------------------------------------------------

Cviceni druhCviceni(const QString& typ, bool maVynosyNeboNaklady) {
  if (typ == TypTucty) return Cviceni::Tucty;
  if (typ == TypZmenyVRozvaze) return Cviceni::Rozvaha;
  return maVynosyNeboNaklady ? Cviceni::Tucty : Cviceni::Rozvaha;
}

Cviceni druhUlohy(const TaskModel& uloha) {
  return druhCviceni(uloha.TypUlohy,
                     !uloha.SeznamVynosu.isEmpty() || !uloha.SeznamNakladu.isEmpty());
}

// ---- Wording --------------------------------------------------------------

QString naRadku(int radek, const QString& co) {
  return QStringLiteral("Řádek %1: %2").arg(radek).arg(co);
}

QString velkymPismenem(QString text) {
  if (!text.isEmpty()) text[0] = text[0].toUpper();
  return text;
}

QString chybaPocatecnihoStavu(const QString& castka) {
  const castka::Precteno c = castka::cti(castka);
  if (c.ok()) return QString();
  if (castka.trimmed().isEmpty())
    return QStringLiteral("položka nemá počáteční stav. Napište částku celým číslem, například 0.");
  if (c.chyba == castka::Chyba::MimoRozsah)
    return QStringLiteral("počáteční stav „%1“ je mimo povolený rozsah (od %2 do %3).")
        .arg(castka)
        .arg(std::numeric_limits<int32_t>::min())
        .arg(std::numeric_limits<int32_t>::max());
  return QStringLiteral(
             "počáteční stav „%1“ není celé číslo. Napište ho bez teček a mezer, například 20000.")
      .arg(castka);
}

QString chybaUctu(const TaskModel& uloha, const QString& ucet, int k) {
  if (najdiPolozku(uloha, ucet)) return QString();
  if (ucet.isEmpty())
    return k == 1 ? QStringLiteral("chybí první účet.") : QStringLiteral("chybí druhý účet.");
  const QString text = QStringLiteral("účet „%1“ není mezi položkami úlohy.").arg(ucet);
  // A name that differs by blanks at its ends looks the same on screen.
  for (const DruhUctu druh : OddilyPolozek)
    for (const PolozkaUlohy& p : seznam(uloha, druh))
      if (p.Nazev.trimmed() == ucet.trimmed())
        return text +
               QStringLiteral(" Položka „%1“ se od něj liší mezerou na začátku nebo na konci.")
                   .arg(p.Nazev);
  return text;
}

QString chybaZmeny(const QString& zmena, int k) {
  const castka::Precteno c = castka::cti(zmena);
  if (c.ok() && castkaOtazkyVRozsahu(c.hodnota)) return QString();
  if (zmena.trimmed().isEmpty())
    return QStringLiteral(
               "chybí změna %1 účtu. Napište ji celým číslem: přírůstek kladným, "
               "úbytek záporným (se znaménkem minus).")
        .arg(k == 1 ? QStringLiteral("prvního") : QStringLiteral("druhého"));
  if (c.chyba == castka::Chyba::NeniCislo)
    return QStringLiteral(
               "změna „%1“ není celé číslo. Napište ji bez teček a mezer, úbytek se "
               "znaménkem minus, například -3000.")
        .arg(zmena);
  return QStringLiteral(
             "změna „%1“ je mimo povolený rozsah (nejvýše %2 v kladném i záporném smyslu).")
      .arg(zmena)
      .arg(NejvetsiCastkaOtazky);
}

QString textDlouhehoRadku() {
  return QStringLiteral("řádek je delší než %1 znaků. Zkraťte texty.").arg(NejdelsiRadek);
}

QString textPrvnihoRadku() {
  return QStringLiteral("první řádek souboru úlohy musí být „%1“.").arg(klicoveSlovo(Klic::Typ));
}

QString textZaTypem() {
  return QStringLiteral("za řádkem s druhem cvičení musí následovat řádek „%1“.")
      .arg(klicoveSlovo(Klic::Aktiva));
}

QString textPrazdnehoRadku() { return QStringLiteral("prázdný řádek mezi položkami. Smažte ho."); }

QString textPoctuPoli(bool otazka, int pocet) {
  return otazka ? QStringLiteral("otázka musí mít %1 polí oddělených znakem #, má jich %2.")
                      .arg(PoliOtazky)
                      .arg(pocet)
                : QStringLiteral("položka musí mít %1 pole oddělená znakem #, má jich %2.")
                      .arg(PoliPolozky)
                      .arg(pocet);
}

QString textKonce(int radek, Klic chybi) {
  if (radek == 0)
    return QStringLiteral("Úloha je prázdná, chybí řádek „%1“.").arg(klicoveSlovo(chybi));
  return QStringLiteral("Úloha končí na řádku %1, chybí řádek „%2“.")
      .arg(radek)
      .arg(klicoveSlovo(chybi));
}

// ---- Whether a task can run ----------------------------------------------------

namespace {

using Pravidlo = ProblemUlohy::Pravidlo;

// The kind of account as a text names it ("mezi výnosy").
QString mezi(DruhUctu druh) {
  switch (druh) {
    case DruhUctu::Aktivum: return QStringLiteral("mezi aktivy");
    case DruhUctu::Pasivum: return QStringLiteral("mezi pasivy");
    case DruhUctu::Vynos: return QStringLiteral("mezi výnosy");
    case DruhUctu::Naklad: break;
  }
  return QStringLiteral("mezi náklady");
}

constexpr int64_t kNejmene = std::numeric_limits<int32_t>::min();
constexpr int64_t kNejvice = std::numeric_limits<int32_t>::max();

// The items by name, the first of each name as najdiPolozku finds it.
QHash<QString, NalezenaPolozka> polozkyPodleNazvu(const TaskModel& uloha) {
  QHash<QString, NalezenaPolozka> h;
  h.reserve(uloha.itemCount());
  for (const DruhUctu druh :
       {DruhUctu::Aktivum, DruhUctu::Pasivum, DruhUctu::Naklad, DruhUctu::Vynos}) {
    const QVector<PolozkaUlohy>& polozky = seznam(uloha, druh);
    for (int i = 0; i < polozky.size(); ++i)
      if (!h.contains(polozky[i].Nazev)) h.insert(polozky[i].Nazev, NalezenaPolozka{druh, i});
  }
  return h;
}

// The reach of a sum when any part of the changes may be posted: the sum
// of the decreases and of the increases so far.
struct Dosah {
  int64_t nejmene = 0;
  int64_t nejvice = 0;
  bool nahlaseno = false;  // one problem a balance, a total or a side

  void pricti(int64_t zmena) { (zmena < 0 ? nejmene : nejvice) += zmena; }
  // The first time the reach leaves the 32-bit range: the value beyond it.
  std::optional<int64_t> poprveMimo(int64_t dole = kNejmene) {
    if (nahlaseno || (nejvice <= kNejvice && nejmene >= dole)) return std::nullopt;
    nahlaseno = true;
    return nejvice > kNejvice ? nejvice : nejmene;
  }
};

// Each posting of the questions, in order, whose account is an item and
// whose change is a number (the loader and the editor see to the others).
template <class F>
void kazdaZmena(const TaskModel& u, const QHash<QString, NalezenaPolozka>& polozky, F&& f) {
  for (int i = 0; i < u.SeznamOtazek.size(); ++i)
    for (int k = 1; k <= 2; ++k) {
      const auto it = polozky.constFind(u.SeznamOtazek[i].Ucty[k]);
      const std::optional<int32_t> c = castkaOtazky(u.SeznamOtazek[i], k);
      if (it != polozky.constEnd() && c)
        f(MistoProblemu{MistoProblemu::Otazka, it->druh, i, k}, *it, *c);
    }
}

QString textMimo(const QString& co, int64_t hodnota, const QString& kdo) {
  return (hodnota > 0 ? QStringLiteral("touto změnou může %1 dosáhnout %2, %3 udrží nejvýše %4.")
                            .arg(co)
                            .arg(hodnota)
                            .arg(kdo)
                            .arg(kNejvice)
                      : QStringLiteral("touto změnou může %1 klesnout na %2, %3 udrží nejméně %4.")
                            .arg(co)
                            .arg(hodnota)
                            .arg(kdo)
                            .arg(kNejmene)) +
         QStringLiteral(" Zmenšete počáteční stavy nebo změny.");
}

// The balance-sheet exercise keeps each item's balance and the totals of
// both lists as 32-bit amounts.
void rozsahyRozvahy(const TaskModel& u, const QHash<QString, NalezenaPolozka>& polozky,
                    QVector<ProblemUlohy>& p) {
  QVector<Dosah> zustatky[2];  // assets, liabilities
  Dosah soucty[2];
  for (const DruhUctu druh : {DruhUctu::Aktivum, DruhUctu::Pasivum}) {
    const int s = druh == DruhUctu::Aktivum ? 0 : 1;
    for (const PolozkaUlohy& polozka : seznam(u, druh)) {
      zustatky[s].push_back({polozka.Castka, polozka.Castka});
      soucty[s].nejmene += polozka.Castka;
    }
    soucty[s].nejvice = soucty[s].nejmene;
    if (const auto mimo = soucty[s].poprveMimo())
      p.push_back({Pravidlo::Rozsah,
                   {MistoProblemu::Oddil, druh},
                   QStringLiteral("součet počátečních stavů %1 (%2) přesahuje rozsah částek "
                                  "(od %3 do %4). Zmenšete počáteční stavy.")
                       .arg(s == 0 ? QStringLiteral("aktiv") : QStringLiteral("pasiv"))
                       .arg(*mimo)
                       .arg(kNejmene)
                       .arg(kNejvice)});
  }
  const QString cviceni = QStringLiteral("cvičení");
  kazdaZmena(u, polozky, [&](const MistoProblemu& misto, const NalezenaPolozka& ucet, int32_t c) {
    if (ucet.druh != DruhUctu::Aktivum && ucet.druh != DruhUctu::Pasivum) return;
    const int s = ucet.druh == DruhUctu::Aktivum ? 0 : 1;
    Dosah& zustatek = zustatky[s][ucet.index];
    zustatek.pricti(c);
    if (const auto mimo = zustatek.poprveMimo())
      p.push_back(
          {Pravidlo::Rozsah, misto,
           textMimo(
               QStringLiteral("zůstatek položky „%1“").arg(seznam(u, ucet.druh)[ucet.index].Nazev),
               *mimo, cviceni)});
    soucty[s].pricti(c);
    if (const auto mimo = soucty[s].poprveMimo())
      p.push_back(
          {Pravidlo::Rozsah, misto,
           textMimo(s == 0 ? QStringLiteral("součet aktiv") : QStringLiteral("součet pasiv"), *mimo,
                    cviceni)});
  });
}

// A T account keeps the sum of each side as a 32-bit amount; every entry is
// an absolute value, so a side only grows.
void rozsahyTuctu(const TaskModel& u, const QHash<QString, NalezenaPolozka>& polozky,
                  QVector<ProblemUlohy>& p) {
  struct Strany {
    Dosah md, d;
    Dosah& strana(bool naMD) { return naMD ? md : d; }
  };
  QVector<Strany> ucty[4];
  const auto nazevStrany = [](bool naMD) {
    return naMD ? QStringLiteral("MD") : QStringLiteral("D");
  };
  for (const DruhUctu druh : OddilyPolozek) {
    const QVector<PolozkaUlohy>& polozkyOddilu = seznam(u, druh);
    ucty[int(druh)].resize(polozkyOddilu.size());
    for (int i = 0; i < polozkyOddilu.size(); ++i) {
      const int64_t c = polozkyOddilu[i].Castka;
      Dosah& s = ucty[int(druh)][i].strana(zmenaNaMD(druh, c));
      s.pricti(c < 0 ? -c : c);
      if (s.poprveMimo(0))
        p.push_back({Pravidlo::Rozsah,
                     {MistoProblemu::Polozka, druh, i},
                     QStringLiteral("počáteční stav %1 položky „%2“ se na T účet nevejde: strana "
                                    "%3 udrží nejvýše %4. Zmenšete počáteční stav.")
                         .arg(c)
                         .arg(polozkyOddilu[i].Nazev, nazevStrany(zmenaNaMD(druh, c)))
                         .arg(kNejvice)});
    }
  }
  kazdaZmena(u, polozky, [&](const MistoProblemu& misto, const NalezenaPolozka& ucet, int32_t c) {
    const bool naMD = zmenaNaMD(ucet.druh, c);
    Dosah& s = ucty[int(ucet.druh)][ucet.index].strana(naMD);
    s.pricti(c < 0 ? -int64_t(c) : int64_t(c));
    if (const auto mimo = s.poprveMimo(0))
      p.push_back({Pravidlo::Rozsah, misto,
                   textMimo(QStringLiteral("součet strany %1 T účtu „%2“")
                                .arg(nazevStrany(naMD), seznam(u, ucet.druh)[ucet.index].Nazev),
                            *mimo, QStringLiteral("účet"))});
  });
}

}  // namespace

QVector<ProblemUlohy> problemyProCviceni(const TaskModel& u, Cviceni druh) {
  QVector<ProblemUlohy> p;
  const qsizetype pocet = u.SeznamOtazek.size();
  if (pocet == 0)
    p.push_back({Pravidlo::PocetOtazek,
                 {MistoProblemu::Otazky},
                 QStringLiteral("úloha nemá žádnou otázku.")});
  else if (pocet > NejvicOtazek)
    p.push_back({Pravidlo::PocetOtazek,
                 {MistoProblemu::Otazky},
                 QStringLiteral("úloha má %1 otázek, cvičení jich umí položit nejvýše %2.")
                     .arg(pocet)
                     .arg(NejvicOtazek)});
  if (druh == Cviceni::Tucty && u.itemCount() > PocetUctuNaTabuli)
    p.push_back({Pravidlo::Tabule,
                 {MistoProblemu::Uloha},
                 QStringLiteral("úloha má %1 položek, ale tabule T účtů jich pojme nejvýše %2. "
                                "Odeberte položky, nebo zvolte druh cvičení „%3“.")
                     .arg(u.itemCount())
                     .arg(PocetUctuNaTabuli)
                     .arg(TypZmenyVRozvaze)});

  const QHash<QString, NalezenaPolozka> polozky = polozkyPodleNazvu(u);
  if (druh == Cviceni::Zapisy) {
    // Each question must be one journal entry: its two changes on opposite sides.
    for (int i = 0; i < pocet; ++i) {
      const Otazka& o = u.SeznamOtazek[i];
      const auto it = polozky.constFind(o.Ucty[1]);
      const std::optional<int32_t> c = castkaOtazky(o, 1);
      if (it == polozky.constEnd() || !c || !polozky.contains(o.Ucty[2]) ||
          zaznam::stranyZapisu(u, o).platne())
        continue;
      p.push_back({Pravidlo::JedenZapis,
                   {MistoProblemu::Otazka, it->druh, i, 0},
                   QStringLiteral("otázka „%1“ zapisuje obě změny na stranu %2; cvičení "
                                  "Účetní zápisy ji jako jeden zápis (MD a D) položit nemůže.")
                       .arg(o.Zadani, zaznam::naStraneMD(it->druh, *c) ? QStringLiteral("MD")
                                                                       : QStringLiteral("D"))});
    }
    rozsahyTuctu(u, polozky, p);
  } else if (druh != Cviceni::Tucty) {
    // The balance sheet shows assets and liabilities only: a question on any
    // other item could never be answered.
    for (int i = 0; i < pocet; ++i)
      for (int k = 1; k <= 2; ++k) {
        const QString& ucet = u.SeznamOtazek[i].Ucty[k];
        const auto it = polozky.constFind(ucet);
        if (it == polozky.constEnd() || it->druh == DruhUctu::Aktivum ||
            it->druh == DruhUctu::Pasivum)
          continue;
        p.push_back({Pravidlo::UcetRozvahy,
                     {MistoProblemu::Otazka, it->druh, i, k},
                     QStringLiteral("účet „%1“ je %2, cvičení „%3“ ukazuje jen aktiva a pasiva. "
                                    "Vyberte jiný účet, nebo zvolte druh cvičení „%4“.")
                         .arg(ucet, mezi(it->druh), TypZmenyVRozvaze, TypTucty)});
      }
    rozsahyRozvahy(u, polozky, p);
  } else {
    rozsahyTuctu(u, polozky, p);
  }
  return p;
}

QString zkontrolujProCviceni(const TaskModel& uloha, Cviceni druh) {
  const QVector<ProblemUlohy> p = problemyProCviceni(uloha, druh);
  if (p.isEmpty()) return QString();
  const ProblemUlohy& prvni = p.front();
  if (prvni.misto.kde == MistoProblemu::Otazka)
    return naRadku(uloha.radekOtazky(prvni.misto.index), prvni.text);
  return velkymPismenem(prvni.text);
}

QString seZnamenkem(int64_t hodnota) {
  if (hodnota > 0) return u'+' + castka::zobraz(hodnota);
  if (hodnota < 0) return u'-' + castka::zobraz(-hodnota);
  return QStringLiteral("0");
}

std::optional<Nevyrovnani> nevyrovnaniPocatku(int64_t aktiva, int64_t pasiva) {
  if (aktiva == pasiva) return std::nullopt;
  return Nevyrovnani{-1, aktiva, pasiva, 0, 0};
}

std::optional<Nevyrovnani> nevyrovnaniOtazky(int i, const DruhUctu (&druhy)[2],
                                             const int64_t (&zmeny)[2]) {
  int64_t zmena[4] = {0, 0, 0, 0};
  for (int k = 0; k < 2; ++k) zmena[int(druhy[k])] += zmeny[k];
  const Nevyrovnani n{i, zmena[int(DruhUctu::Aktivum)], zmena[int(DruhUctu::Pasivum)],
                      zmena[int(DruhUctu::Vynos)], zmena[int(DruhUctu::Naklad)]};
  if (n.aktiva == n.pasiva + n.vynosy - n.naklady) return std::nullopt;
  return n;
}

QVector<Nevyrovnani> nevyrovnanost(const TaskModel& uloha) {
  QVector<Nevyrovnani> v;
  const auto soucet = [](const QVector<PolozkaUlohy>& polozky) {
    int64_t s = 0;
    for (const PolozkaUlohy& p : polozky) s += p.Castka;
    return s;
  };
  if (const auto n = nevyrovnaniPocatku(soucet(uloha.SeznamAktiv), soucet(uloha.SeznamPasiv)))
    v.push_back(*n);
  for (int i = 0; i < uloha.SeznamOtazek.size(); ++i) {
    const Otazka& q = uloha.SeznamOtazek[i];
    DruhUctu druhy[2];
    int64_t zmeny[2];
    bool platna = true;
    for (int k = 0; k < 2; ++k) {
      const auto druh = druhUctu(uloha, q.Ucty[k + 1]);
      const castka::Precteno c = castka::cti(q.Castka[k + 1]);
      platna = platna && druh && c.ok();
      if (!platna) break;
      druhy[k] = *druh;
      zmeny[k] = c.hodnota;
    }
    if (!platna) continue;
    if (const auto n = nevyrovnaniOtazky(i, druhy, zmeny)) v.push_back(*n);
  }
  return v;
}

QString textNevyrovnani(const Nevyrovnani& n, Cviceni druhCviceni) {
  if (n.otazka < 0)
    return QStringLiteral("aktiva celkem %1, pasiva celkem %2")
        .arg(castka::zobraz(n.aktiva), castka::zobraz(n.pasiva));
  if (druhCviceni == Cviceni::Rozvaha && n.vynosy == 0 && n.naklady == 0)
    return QStringLiteral("aktiva se změní o %1, pasiva o %2")
        .arg(seZnamenkem(n.aktiva), seZnamenkem(n.pasiva));
  return QStringLiteral("aktiva se změní o %1, pasiva o %2, výnosy o %3 a náklady o %4")
      .arg(seZnamenkem(n.aktiva), seZnamenkem(n.pasiva), seZnamenkem(n.vynosy),
           seZnamenkem(n.naklady));
}

QString zpravaNevyrovnanosti(const TaskModel& uloha, Cviceni druhCviceni) {
  const QVector<Nevyrovnani> v = nevyrovnanost(uloha);
  if (v.isEmpty()) return QString();
  // A few places are enough to find the fault; the editor lists them all.
  constexpr int Nejvic = 3;
  QStringList mista;
  for (int i = 0; i < v.size() && i < Nejvic; ++i) {
    const Nevyrovnani& n = v[i];
    mista << (n.otazka < 0 ? QStringLiteral("počáteční rozvaha")
                           : QStringLiteral("otázka %1 (řádek %2)")
                                 .arg(n.otazka + 1)
                                 .arg(uloha.radekOtazky(n.otazka))) +
                 QStringLiteral(": ") + textNevyrovnani(n, druhCviceni);
  }
  if (v.size() > Nejvic) mista << QStringLiteral("a další (%1)").arg(v.size() - Nejvic);
  return QStringLiteral("Úloha není vyrovnaná: %1.").arg(mista.join(QStringLiteral("; ")));
}

}  // namespace modDeklarace
