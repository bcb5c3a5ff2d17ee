#include "KontrolaEditoru.h"

#include "Castka.h"
#include "Katalog.h"
#include "KontrolaUlohy.h"
#include "ZaznamBehu.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <limits>

namespace modDeklarace {

namespace {

constexpr DruhUctu kDruhy[] = {DruhUctu::Aktivum, DruhUctu::Pasivum, DruhUctu::Vynos,
                               DruhUctu::Naklad};
const QString kKlicovaSlova[] = {QStringLiteral("Aktiva"), QStringLiteral("Pasiva"),
                                 QStringLiteral("Výnosy"), QStringLiteral("Náklady")};
const QString kOtazky = QStringLiteral("Otázky");
const QString kTyp = QStringLiteral("Typ");
const QChar kOddelovac = u'#';

// The longest line the loader reads (its positions are signed 16-bit).
constexpr qsizetype kNejdelsiRadek = std::numeric_limits<int16_t>::max();

QString nazevOddilu(Oddil oddil) {
  switch (oddil) {
    case Oddil::Nazev: return QStringLiteral("Název úlohy");
    case Oddil::Druh: return QStringLiteral("Druh cvičení");
    case Oddil::Rozvaha: return QStringLiteral("Rozvaha a výsledovka");
    case Oddil::Aktiva: return QStringLiteral("Aktiva");
    case Oddil::Pasiva: return QStringLiteral("Pasiva");
    case Oddil::Vynosy: return QStringLiteral("Výnosy");
    case Oddil::Naklady: return QStringLiteral("Náklady");
    case Oddil::Otazky: return QStringLiteral("Otázky");
    case Oddil::Text: break;
  }
  return QStringLiteral("Text");
}

// The kind of account as the findings name it ("mezi výnosy").
QString mezi(DruhUctu druh) {
  switch (druh) {
    case DruhUctu::Aktivum: return QStringLiteral("mezi aktivy");
    case DruhUctu::Pasivum: return QStringLiteral("mezi pasivy");
    case DruhUctu::Vynos: return QStringLiteral("mezi výnosy");
    case DruhUctu::Naklad: break;
  }
  return QStringLiteral("mezi náklady");
}

// A change with its sign, as a teacher reads it in a finding.
QString seZnamenkem(int64_t hodnota) {
  if (hodnota > 0) return u'+' + castka::zobraz(hodnota);
  if (hodnota < 0) return u'-' + castka::zobraz(-hodnota);
  return QStringLiteral("0");
}

bool jeRidici(char16_t c) {
  return (c < 0x20 && c != u'\t') || (c >= 0x7F && c < 0xA0) || c == 0x2028 || c == 0x2029;
}

// Collects the findings of one task.
class Kontrola {
 public:
  explicit Kontrola(const UlohaEditoru& uloha) : u_(uloha) {
    // One look at the whole text: most tasks hold no character beyond the
    // code page, and then no cell needs a look of its own.
    mimo1250_ = !Katalog::znakyMimo1250(textUlohy(uloha)).isEmpty();
  }

  QVector<Nalez> vysledek() {
    typ();
    polozky();
    otazky();
    nepouzitePolozky();
    std::stable_sort(nalezy_.begin(), nalezy_.end(), [](const Nalez& a, const Nalez& b) {
      return a.zavaznost == Zavaznost::Chyba && b.zavaznost != Zavaznost::Chyba;
    });
    return std::move(nalezy_);
  }

 private:
  void chyba(Misto m, const QString& text) { nalezy_.push_back({Zavaznost::Chyba, m, text}); }
  void varovani(Misto m, const QString& text) { nalezy_.push_back({Zavaznost::Varovani, m, text}); }

  void typ() {
    const Misto m{Oddil::Druh};
    if (u_.typ.isEmpty())
      chyba(
          m,
          QStringLiteral("Zvolte druh cvičení: „%1“, nebo „%2“.").arg(TypZmenyVRozvaze, TypTucty));
    else if (u_.typ != TypZmenyVRozvaze && u_.typ != TypTucty)
      chyba(m, QStringLiteral("Druh cvičení „%1“ program nezná. Zvolte „%2“, nebo „%3“.")
                   .arg(u_.typ, TypZmenyVRozvaze, TypTucty));
    druh_ = druhCviceni(u_);
  }

  // What every cell must hold to fit one field of a line of the file.
  void text(const QString& s, Misto m) {
    bool oddelovac = false, ridici = false;
    for (const QChar c : s) {
      oddelovac |= c == kOddelovac;
      ridici |= jeRidici(c.unicode());
    }
    if (oddelovac)
      chyba(m, QStringLiteral("Text obsahuje znak #, který v souboru úlohy odděluje pole. Znak # "
                              "smažte nebo nahraďte jiným."));
    if (ridici)
      chyba(m, QStringLiteral("Text obsahuje konec řádku nebo jiný řídicí znak. Smažte ho."));
    if (mimo1250_) {
      if (const QString mimo = Katalog::znakyMimo1250(s); !mimo.isEmpty())
        chyba(m, QStringLiteral("Text obsahuje znaky, které soubor úlohy neumí uložit: %1. "
                                "Nahraďte je jinými.")
                     .arg(mimo));
    }
  }

  void delkaRadku(qsizetype delka, Misto m) {
    if (delka > kNejdelsiRadek)
      chyba(m, QStringLiteral("Řádek souboru by byl delší než %1 znaků. Zkraťte texty.")
                   .arg(kNejdelsiRadek));
  }

  void polozky() {
    bool castkyPlatne[4] = {true, true, true, true};
    int64_t soucty[4] = {0, 0, 0, 0};
    for (const DruhUctu druh : kDruhy) {
      const Oddil oddil = oddilPolozek(druh);
      const QVector<RadekPolozky>& seznam = u_.seznam(druh);
      for (int r = 0; r < seznam.size(); ++r) {
        const RadekPolozky& p = seznam[r];
        const auto bunka = [&](int s) { return Misto{oddil, r, s}; };
        text(p.nazev, bunka(sloupec::Nazev));
        text(p.castka, bunka(sloupec::Castka));
        text(p.poznamka, bunka(sloupec::Poznamka));
        delkaRadku(p.nazev.size() + p.castka.size() + p.poznamka.size() + 2, {oddil, r});

        if (p.nazev.isEmpty()) {
          chyba(
              bunka(sloupec::Nazev),
              QStringLiteral("Položka nemá název. Napište název účtu, například Pokladna (211)."));
        } else {
          if (p.nazev.front().isSpace() || p.nazev.back().isSpace())
            chyba(bunka(sloupec::Nazev),
                  QStringLiteral("Název „%1“ začíná nebo končí mezerou. Mezery na začátku a na "
                                 "konci smažte.")
                      .arg(p.nazev));
          if (const auto it = jmena_.constFind(p.nazev); it != jmena_.constEnd())
            chyba(bunka(sloupec::Nazev),
                  QStringLiteral("Položka „%1“ už v úloze je (%2). Každá položka musí mít jiný "
                                 "název: přejmenujte ji, nebo ji odeberte.")
                      .arg(p.nazev, popisMista({oddilPolozek(it->druh), it->index})));
          else
            jmena_.insert(p.nazev, NalezenaPolozka{druh, r});
        }

        const castka::Precteno c = castka::cti(p.castka);
        if (!c.ok()) castkyPlatne[int(druh)] = false;
        soucty[int(druh)] += c.hodnota;
        if (p.castka.trimmed().isEmpty())
          chyba(bunka(sloupec::Castka),
                QStringLiteral("Položka nemá počáteční stav. Napište částku celým číslem, "
                               "například 0."));
        else if (c.chyba == castka::Chyba::MimoRozsah)
          chyba(bunka(sloupec::Castka),
                QStringLiteral("Počáteční stav „%1“ je mimo povolený rozsah (od %2 do %3).")
                    .arg(p.castka)
                    .arg(std::numeric_limits<int32_t>::min())
                    .arg(std::numeric_limits<int32_t>::max()));
        else if (!c.ok())
          chyba(bunka(sloupec::Castka),
                QStringLiteral("Počáteční stav „%1“ není celé číslo. Napište ho bez teček a "
                               "mezer, například 20000.")
                    .arg(p.castka));
      }
    }

    const int pocet = u_.pocetPolozek();
    if (druh_ == CviceniTucty && pocet > PocetUctuNaTabuli)
      chyba({Oddil::Rozvaha},
            QStringLiteral("Úloha má %1 položek, ale tabule T účtů jich pojme nejvýše %2. "
                           "Odeberte položky, nebo zvolte druh cvičení „%3“.")
                .arg(pocet)
                .arg(PocetUctuNaTabuli)
                .arg(TypZmenyVRozvaze));
    if (druh_ == CviceniRozvaha) {
      for (const DruhUctu druh : {DruhUctu::Vynos, DruhUctu::Naklad})
        if (!u_.seznam(druh).isEmpty())
          varovani({oddilPolozek(druh)},
                   QStringLiteral("Cvičení „%1“ výnosy ani náklady neukazuje, tyto položky se v "
                                  "něm nepoužijí. Odeberte je, nebo zvolte druh cvičení „%2“.")
                       .arg(TypZmenyVRozvaze, TypTucty));
      // The balance-sheet exercise keeps its totals as 32-bit amounts.
      for (const DruhUctu druh : {DruhUctu::Aktivum, DruhUctu::Pasivum})
        if (castkyPlatne[int(druh)] && !castka::vRozsahu(soucty[int(druh)]))
          chyba({oddilPolozek(druh)},
                QStringLiteral("Součet počátečních stavů (%1) přesahuje rozsah částek. Zmenšete "
                               "počáteční stavy.")
                    .arg(castka::zobraz(soucty[int(druh)])));
    }
    const int a = int(DruhUctu::Aktivum), p = int(DruhUctu::Pasivum);
    if (castkyPlatne[a] && castkyPlatne[p] && soucty[a] != soucty[p])
      varovani({Oddil::Rozvaha},
               QStringLiteral("Počáteční rozvaha není vyrovnaná: aktiva celkem %1, pasiva celkem "
                              "%2. Upravte počáteční stavy tak, aby se součty rovnaly.")
                   .arg(castka::zobraz(soucty[a]), castka::zobraz(soucty[p])));
  }

  void otazky() {
    const QVector<RadekOtazky>& otazky = u_.otazky;
    if (otazky.isEmpty())
      chyba({Oddil::Otazky}, QStringLiteral("Úloha nemá žádnou otázku. Přidejte na stránce "
                                            "Otázky alespoň jednu."));
    if (otazky.size() > NejvicOtazek)
      chyba({Oddil::Otazky}, QStringLiteral("Úloha má %1 otázek, cvičení jich umí položit nejvýše "
                                            "%2. Rozdělte otázky do více úloh.")
                                 .arg(otazky.size())
                                 .arg(NejvicOtazek));
    for (int i = 0; i < otazky.size(); ++i) otazka(i, otazky[i]);
  }

  void otazka(int i, const RadekOtazky& q) {
    const auto bunka = [&](int s) { return Misto{Oddil::Otazky, i, s}; };
    text(q.zadani, bunka(sloupec::Zadani));
    for (int k = 0; k < 2; ++k) {
      text(q.ucty[k], bunka(sloupec::ucet(k)));
      text(q.zmeny[k], bunka(sloupec::zmena(k)));
    }
    text(q.vysvetleni, bunka(sloupec::Vysvetleni));
    delkaRadku(q.zadani.size() + q.ucty[0].size() + q.ucty[1].size() + q.zmeny[0].size() +
                   q.zmeny[1].size() + q.vysvetleni.size() + 5,
               {Oddil::Otazky, i});

    if (q.zadani.isEmpty())
      chyba(bunka(sloupec::Zadani),
            QStringLiteral("Otázka nemá text. Napište obchodní případ, na který se žák ptá."));

    std::optional<DruhUctu> druhy[2];
    std::optional<int32_t> zmeny[2];
    for (int k = 0; k < 2; ++k) {
      const QString& ucet = q.ucty[k];
      const QString ktery = k == 0 ? QStringLiteral("první") : QStringLiteral("druhý");
      if (ucet.isEmpty()) {
        chyba(bunka(sloupec::ucet(k)),
              QStringLiteral("Chybí %1 účet. Vyberte ho ze seznamu položek.").arg(ktery));
      } else if (const auto it = jmena_.constFind(ucet); it == jmena_.constEnd()) {
        chyba(bunka(sloupec::ucet(k)), neniPolozkou(ucet));
      } else {
        druhy[k] = it->druh;
        pouzite_.insert(ucet);
        if (druh_ == CviceniRozvaha && it->druh != DruhUctu::Aktivum &&
            it->druh != DruhUctu::Pasivum)
          chyba(bunka(sloupec::ucet(k)),
                QStringLiteral("Účet „%1“ je %2, cvičení „%3“ ukazuje jen aktiva a pasiva. "
                               "Vyberte jiný účet, nebo zvolte druh cvičení „%4“.")
                    .arg(ucet, mezi(it->druh), TypZmenyVRozvaze, TypTucty));
      }

      const QString& zmena = q.zmeny[k];
      const castka::Precteno c = castka::cti(zmena);
      if (zmena.trimmed().isEmpty())
        chyba(bunka(sloupec::zmena(k)),
              QStringLiteral("Chybí změna %1 účtu. Napište ji celým číslem: přírůstek kladným, "
                             "úbytek záporným (se znaménkem minus).")
                  .arg(k == 0 ? QStringLiteral("prvního") : QStringLiteral("druhého")));
      else if (c.chyba == castka::Chyba::NeniCislo)
        chyba(bunka(sloupec::zmena(k)),
              QStringLiteral("Změna „%1“ není celé číslo. Napište ji bez teček a mezer, úbytek se "
                             "znaménkem minus, například -3000.")
                  .arg(zmena));
      else if (!c.ok() || !castkaOtazkyVRozsahu(c.hodnota))
        chyba(bunka(sloupec::zmena(k)),
              QStringLiteral("Změna „%1“ je mimo povolený rozsah (nejvýše %2 v kladném i "
                             "záporném smyslu).")
                  .arg(zmena)
                  .arg(NejvetsiCastkaOtazky));
      else
        zmeny[k] = c.hodnota;
    }

    if (!q.ucty[0].isEmpty() && q.ucty[0] == q.ucty[1])
      varovani(bunka(sloupec::Ucet2),
               QStringLiteral("Otázka mění dvakrát tentýž účet „%1“. Jako druhý účet vyberte "
                              "jiný.")
                   .arg(q.ucty[0]));
    if (q.vysvetleni.trimmed().isEmpty())
      varovani(bunka(sloupec::Vysvetleni),
               QStringLiteral("Otázka nemá vysvětlení, žák by po chybné odpovědi neviděl, proč. "
                              "Napište ho, nebo použijte Navrhnout vysvětlení."));
    if (druhy[0] && druhy[1] && zmeny[0] && zmeny[1]) vyrovnanost(i, druhy, zmeny);
  }

  // The books balance after a question when the change of the assets equals
  // the change of the liabilities plus the revenues minus the costs.
  void vyrovnanost(int i, const std::optional<DruhUctu> (&druhy)[2],
                   const std::optional<int32_t> (&zmeny)[2]) {
    int64_t zmena[4] = {0, 0, 0, 0};
    for (int k = 0; k < 2; ++k) zmena[int(*druhy[k])] += *zmeny[k];
    const int64_t a = zmena[int(DruhUctu::Aktivum)], p = zmena[int(DruhUctu::Pasivum)],
                  v = zmena[int(DruhUctu::Vynos)], n = zmena[int(DruhUctu::Naklad)];
    if (a == p + v - n) return;
    const Misto m{Oddil::Otazky, i};
    if (druh_ == CviceniRozvaha && v == 0 && n == 0)
      varovani(m, QStringLiteral("Po této otázce nebude rozvaha vyrovnaná: aktiva se změní o %1, "
                                 "pasiva o %2. Opravte účty nebo změny tak, aby se aktiva a "
                                 "pasiva změnila o stejnou částku.")
                      .arg(seZnamenkem(a), seZnamenkem(p)));
    else
      varovani(m, QStringLiteral("Po této otázce nebudou účty vyrovnané: aktiva se změní o %1, "
                                 "pasiva o %2, výnosy o %3 a náklady o %4. Změna aktiv se musí "
                                 "rovnat změně pasiv a výnosů bez změny nákladů; opravte účty nebo "
                                 "změny.")
                      .arg(seZnamenkem(a), seZnamenkem(p), seZnamenkem(v), seZnamenkem(n)));
  }

  QString neniPolozkou(const QString& ucet) const {
    QString text = QStringLiteral(
                       "Účet „%1“ není mezi položkami úlohy. Vyberte ho ze seznamu "
                       "položek, nebo položku doplňte na stránce Rozvaha a výsledovka.")
                       .arg(ucet);
    // A name that differs by blanks at its ends looks the same on screen.
    for (const DruhUctu druh : kDruhy)
      for (const RadekPolozky& p : u_.seznam(druh))
        if (p.nazev.trimmed() == ucet.trimmed())
          return text + QStringLiteral(
                            " Položka „%1“ se od něj liší mezerou na začátku nebo na "
                            "konci.")
                            .arg(p.nazev);
    return text;
  }

  void nepouzitePolozky() {
    for (const DruhUctu druh : kDruhy) {
      // Revenues and costs of a balance-sheet task are reported as unused already.
      if (druh_ == CviceniRozvaha && (druh == DruhUctu::Vynos || druh == DruhUctu::Naklad))
        continue;
      const QVector<RadekPolozky>& seznam = u_.seznam(druh);
      for (int r = 0; r < seznam.size(); ++r) {
        const QString& nazev = seznam[r].nazev;
        if (nazev.isEmpty() || pouzite_.contains(nazev)) continue;
        // A repeated name is reported as such, once.
        const auto it = jmena_.constFind(nazev);
        if (it->druh != druh || it->index != r) continue;
        varovani({oddilPolozek(druh), r},
                 QStringLiteral("Položku „%1“ nepoužívá žádná otázka. Přidejte otázku, která ji "
                                "mění, nebo položku odeberte.")
                     .arg(nazev));
      }
    }
  }

  const UlohaEditoru& u_;
  QVector<Nalez> nalezy_;
  QHash<QString, NalezenaPolozka> jmena_;  // the first item of each name
  QSet<QString> pouzite_;                  // the items the questions change
  int32_t druh_ = CviceniRozvaha;
  bool mimo1250_ = false;
};

// Splits a line into exactly count fields; false when it has another number.
bool pole(const QString& radek, int count, QStringList& out) {
  out = radek.split(kOddelovac);
  return out.size() == count;
}

QString poliOddelenych(int count) {
  return count <= 4 ? QStringLiteral("pole oddělená") : QStringLiteral("polí oddělených");
}

}  // namespace

int UlohaEditoru::pocetPolozek() const {
  int n = 0;
  for (const QVector<RadekPolozky>& s : polozky) n += int(s.size());
  return n;
}

Oddil oddilPolozek(DruhUctu druh) {
  switch (druh) {
    case DruhUctu::Aktivum: return Oddil::Aktiva;
    case DruhUctu::Pasivum: return Oddil::Pasiva;
    case DruhUctu::Vynos: return Oddil::Vynosy;
    case DruhUctu::Naklad: break;
  }
  return Oddil::Naklady;
}

std::optional<DruhUctu> druhOddilu(Oddil oddil) {
  switch (oddil) {
    case Oddil::Aktiva: return DruhUctu::Aktivum;
    case Oddil::Pasiva: return DruhUctu::Pasivum;
    case Oddil::Vynosy: return DruhUctu::Vynos;
    case Oddil::Naklady: return DruhUctu::Naklad;
    default: return std::nullopt;
  }
}

QString popisMista(const Misto& m) {
  const QString oddil = nazevOddilu(m.oddil);
  if (m.radek < 0) return oddil;
  if (m.oddil == Oddil::Otazky) return QStringLiteral("Otázka %1").arg(m.radek + 1);
  return QStringLiteral("%1, řádek %2").arg(oddil).arg(m.radek + 1);
}

QString textNalezu(const Nalez& n) {
  return (n.zavaznost == Zavaznost::Chyba ? QStringLiteral("Chyba")
                                          : QStringLiteral("Upozornění")) +
         QStringLiteral(" – ") + popisMista(n.misto) + QStringLiteral(": ") + n.text;
}

bool maChybu(const QVector<Nalez>& nalezy) {
  return std::any_of(nalezy.begin(), nalezy.end(),
                     [](const Nalez& n) { return n.zavaznost == Zavaznost::Chyba; });
}

QVector<Nalez> zkontrolujNazevUlohy(const QString& nazev) {
  if (const QString chyba = Katalog::chybaNazvu(nazev); !chyba.isEmpty())
    return {{Zavaznost::Chyba, {Oddil::Nazev}, chyba}};
  return {};
}

QVector<Nalez> zkontrolujUlohu(const UlohaEditoru& uloha) { return Kontrola(uloha).vysledek(); }

QVector<Nalez> zkontrolujUlohu(const TaskModel& uloha) {
  return zkontrolujUlohu(ulohaEditoru(uloha));
}

int32_t druhCviceni(const UlohaEditoru& uloha) {
  if (uloha.typ == TypTucty) return CviceniTucty;
  if (uloha.typ == TypZmenyVRozvaze) return CviceniRozvaha;
  return uloha.seznam(DruhUctu::Vynos).isEmpty() && uloha.seznam(DruhUctu::Naklad).isEmpty()
             ? CviceniRozvaha
             : CviceniTucty;
}

QStringList radkyUlohy(const UlohaEditoru& u) {
  QStringList radky;
  radky.reserve(u.pocetPolozek() + u.otazky.size() + 7);
  radky << kTyp;
  if (!u.typ.isEmpty()) radky << u.typ;
  for (const DruhUctu druh : kDruhy) {
    radky << kKlicovaSlova[int(druh)];
    for (const RadekPolozky& p : u.seznam(druh))
      radky << p.nazev + kOddelovac + p.castka + kOddelovac + p.poznamka;
  }
  radky << kOtazky;
  for (const RadekOtazky& q : u.otazky)
    radky << QStringList{q.zadani, q.ucty[0], q.ucty[1], q.zmeny[0], q.zmeny[1], q.vysvetleni}.join(
        kOddelovac);
  return radky;
}

QString textUlohy(const UlohaEditoru& uloha) { return radkyUlohy(uloha).join(u'\n'); }

UlohaEditoru ulohaEditoru(const TaskModel& m) {
  UlohaEditoru u;
  u.typ = m.TypUlohy;
  for (const DruhUctu druh : kDruhy)
    for (const PolozkaUlohy& p : seznam(m, druh))
      u.seznam(druh).push_back({p.Nazev, p.CastkaText, p.Doplnek});
  u.otazky.reserve(m.SeznamOtazek.size());
  for (const Otazka& q : m.SeznamOtazek)
    u.otazky.push_back(
        {q.Zadani, {q.Ucty[1], q.Ucty[2]}, {q.Castka[1], q.Castka[2]}, q.PopisChyby});
  return u;
}

int radekVTextu(const UlohaEditoru& u, const Misto& m) {
  if (m.oddil == Oddil::Text) return std::max(0, m.radek);
  int radek = u.typ.isEmpty() ? 1 : 2;  // the keyword "Aktiva"
  for (const DruhUctu druh : kDruhy) {
    if (m.oddil == oddilPolozek(druh)) return radek + 1 + std::max(0, m.radek);
    radek += 1 + int(u.seznam(druh).size());
  }
  if (m.oddil == Oddil::Otazky) return radek + 1 + std::max(0, m.radek);
  if (m.oddil == Oddil::Druh && !u.typ.isEmpty()) return 1;
  return 0;
}

RozborTextu rozeberText(const QString& text) {
  QStringList radky = text.split(u'\n');
  for (QString& r : radky)
    if (r.endsWith(u'\r')) r.chop(1);
  while (!radky.isEmpty() && radky.last().isEmpty()) radky.removeLast();

  RozborTextu vysledek;
  int i = 0;  // the next line, from 0
  const auto selhani = [&](int radek, const QString& duvod) {
    vysledek.radek = radek;
    vysledek.duvod = QStringLiteral("Řádek %1: %2").arg(radek).arg(duvod);
    return vysledek;
  };
  const auto konci = [&](const QString& chybi) {
    vysledek.radek = std::max(1, int(radky.size()));
    vysledek.duvod =
        QStringLiteral("Text končí na řádku %1, chybí řádek „%2“.").arg(radky.size()).arg(chybi);
    return vysledek;
  };

  if (radky.isEmpty() || radky[0] != kTyp)
    return selhani(1, QStringLiteral("první řádek úlohy musí být „Typ“."));
  ++i;
  UlohaEditoru u;
  if (i >= int(radky.size())) return konci(kKlicovaSlova[0]);
  if (radky[i] != kKlicovaSlova[0]) {
    u.typ = radky[i++];
    if (i >= int(radky.size())) return konci(kKlicovaSlova[0]);
    if (radky[i] != kKlicovaSlova[0])
      return selhani(i + 1, QStringLiteral("za řádkem s druhem cvičení musí následovat řádek "
                                           "„Aktiva“."));
  }
  ++i;

  QStringList f;
  for (const DruhUctu druh : kDruhy) {
    const int d = int(druh);
    const QString& konec = d + 1 < 4 ? kKlicovaSlova[d + 1] : kOtazky;
    for (;;) {
      if (i >= int(radky.size())) return konci(konec);
      const QString& radek = radky[i];
      if (radek == konec) break;
      if (radek.isEmpty())
        return selhani(i + 1, QStringLiteral("prázdný řádek mezi položkami. Smažte ho."));
      if (!pole(radek, 3, f))
        return selhani(i + 1, QStringLiteral("položka musí mít 3 %1 znakem #, má jich %2.")
                                  .arg(poliOddelenych(3))
                                  .arg(f.size()));
      u.seznam(druh).push_back({f[0], f[1], f[2]});
      ++i;
    }
    ++i;
  }

  for (; i < int(radky.size()); ++i) {
    const QString& radek = radky[i];
    if (radek.isEmpty())
      return selhani(i + 1, QStringLiteral("prázdný řádek ukončuje otázky, ty za ním by se "
                                           "nenačetly. Smažte ho."));
    if (!pole(radek, 6, f))
      return selhani(i + 1, QStringLiteral("otázka musí mít 6 %1 znakem #, má jich %2.")
                                .arg(poliOddelenych(6))
                                .arg(f.size()));
    u.otazky.push_back({f[0], {f[1], f[2]}, {f[3], f[4]}, f[5]});
  }
  vysledek.uloha = std::move(u);
  return vysledek;
}

// ---- Explanations --------------------------------------------------------------

QString vetaVysvetleni(int32_t druhCviceni, const ZmenaUctu& z) {
  if (druhCviceni != CviceniTucty) {
    static const QString kdo[] = {QStringLiteral("Aktiv"), QStringLiteral("Pasiv"),
                                  QStringLiteral("Výnosů"), QStringLiteral("Nákladů")};
    const QString& k = kdo[int(z.druh)];
    return z.ubytek
               ? QStringLiteral("%1 ubývá, proto od položky %2 částku odečtěte.").arg(k, z.ucet)
               : QStringLiteral("%1 přibývá, proto k položce %2 částku přičtěte.").arg(k, z.ucet);
  }
  return QStringLiteral("%1 účtu %2.").arg(zaznam::pravidloTuctu(z.druh, !z.ubytek), z.ucet);
}

QString navrhniVysvetleni(int32_t druhCviceni, const ZmenaUctu& prvni, const ZmenaUctu& druha) {
  return vetaVysvetleni(druhCviceni, prvni) + u' ' + vetaVysvetleni(druhCviceni, druha);
}

std::optional<std::pair<ZmenaUctu, ZmenaUctu>> zmenyOtazky(const UlohaEditoru& u, int i) {
  if (i < 0 || i >= u.otazky.size()) return std::nullopt;
  const RadekOtazky& q = u.otazky[i];
  ZmenaUctu z[2];
  for (int k = 0; k < 2; ++k) {
    std::optional<DruhUctu> druh;
    for (const DruhUctu d : kDruhy) {
      for (const RadekPolozky& p : u.seznam(d))
        if (p.nazev == q.ucty[k]) druh = d;
      if (druh) break;
    }
    const castka::Precteno c = castka::cti(q.zmeny[k]);
    if (!druh || !c.ok()) return std::nullopt;
    z[k] = {*druh, c.hodnota < 0, q.ucty[k]};
  }
  return std::pair{z[0], z[1]};
}

}  // namespace modDeklarace
