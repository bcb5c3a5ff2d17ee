#include "KontrolaEditoru.h"

#include "Castka.h"
#include "Katalog.h"
#include "NavrhVysvetleni.h"
#include "TextUlohy.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <limits>

namespace modDeklarace {

namespace {

QString nazevOddilu(Oddil oddil) {
  switch (oddil) {
    case Oddil::Nazev: return QStringLiteral("Název úlohy");
    case Oddil::Druh: return QStringLiteral("Druh cvičení");
    case Oddil::Rozvaha: return QStringLiteral("Rozvaha a výsledovka");
    case Oddil::Aktiva:
    case Oddil::Pasiva:
    case Oddil::Vynosy:
    case Oddil::Naklady: return klicoveSlovo(klicOddilu(*druhOddilu(oddil)));
    case Oddil::Otazky: return klicoveSlovo(Klic::Otazky);
    case Oddil::Text: break;
  }
  return QStringLiteral("Text");
}

bool jeRidici(char16_t c) {
  return (c < 0x20 && c != u'\t') || (c >= 0x7F && c < 0xA0) || c == 0x2028 || c == 0x2029;
}

// Amounts a text names in crowns: "5 000 Kč", "5000 Kč", "5.000,- Kč".
QVector<int64_t> castkyVTextu(const QString& text) {
  static const QRegularExpression castka(
      QStringLiteral("(?<![\\d.,])(\\d{1,3}(?:[ .\\x{00A0}]\\d{3})+|\\d+)(?:,-|,00)?\\s?Kč"));
  QVector<int64_t> v;
  for (auto it = castka.globalMatch(text); it.hasNext();) {
    QString cislice = it.next().captured(1);
    cislice.remove(QRegularExpression(QStringLiteral("[ .\\x{00A0}]")));
    bool ok = false;
    const qlonglong c = cislice.toLongLong(&ok);
    if (ok) v.push_back(c);
  }
  return v;
}

// Whether an explanation is one that "Navrhnout vysvětlení" wrote, for any
// accounts and changes: two of its sentences, of either exercise.
bool jeNavrzeneVysvetleni(const QString& vysvetleni) {
  static const QRegularExpression vzor = [] {
    const QString misto = QStringLiteral("\x01");
    QStringList vety;
    for (const Cviceni cviceni : {Cviceni::Rozvaha, Cviceni::Tucty})
      for (const DruhUctu druh : OddilyPolozek)
        for (const bool ubytek : {false, true})
          vety << QRegularExpression::escape(vetaVysvetleni(cviceni, {druh, ubytek, misto}))
                      .replace(QRegularExpression::escape(misto), QStringLiteral(".+?"));
    vety.removeDuplicates();
    const QString veta = QStringLiteral("(?:") + vety.join(u'|') + u')';
    return QRegularExpression(QStringLiteral("\\A") + veta + u' ' + veta + QStringLiteral("\\z"));
  }();
  return !vysvetleni.isEmpty() && vzor.match(vysvetleni).hasMatch();
}

// The task as the loader reads the file of these rows; an amount that is
// not a whole number stands as 0 (the checks report it).
TaskModel modelUlohy(const UlohaEditoru& u) {
  TaskModel m;
  m.TypUlohy = u.typ;
  for (const DruhUctu druh : OddilyPolozek) {
    QVector<PolozkaUlohy>& polozky = seznam(m, druh);
    polozky.reserve(u.seznam(druh).size());
    for (const RadekPolozky& p : u.seznam(druh))
      polozky.push_back({p.nazev, p.castka, p.poznamka, castka::cti(p.castka).hodnota});
  }
  m.SeznamOtazek.reserve(u.otazky.size());
  for (const RadekOtazky& q : u.otazky) {
    Otazka& o = m.SeznamOtazek.emplaceBack();
    o.Zadani = q.zadani;
    for (int k = 1; k <= 2; ++k) {
      o.Ucty[k] = q.ucty[k - 1];
      o.Castka[k] = q.zmeny[k - 1];
    }
    o.PopisChyby = q.vysvetleni;
  }
  return m;
}

// Collects the findings of one task.
class Kontrola {
 public:
  explicit Kontrola(const UlohaEditoru& uloha) : u_(uloha), model_(modelUlohy(uloha)) {
    // One look at the whole text: most tasks hold no character beyond the
    // code page, and then no cell needs a look of its own.
    mimo1250_ = !Katalog::znakyMimo1250(textUlohy(uloha)).isEmpty();
  }

  QVector<Nalez> vysledek() {
    typ();
    polozky();
    otazky();
    pravidlaBehu();
    nepouzitePolozky();
    std::stable_sort(nalezy_.begin(), nalezy_.end(), [](const Nalez& a, const Nalez& b) {
      return a.zavaznost == Zavaznost::Chyba && b.zavaznost != Zavaznost::Chyba;
    });
    return std::move(nalezy_);
  }

 private:
  void chyba(Misto m, const QString& text) { nalezy_.push_back({Zavaznost::Chyba, m, text}); }
  // A fault worded for every reader of a task (FormatUlohy).
  void chybaUlohy(Misto m, const QString& text) { chyba(m, velkymPismenem(text)); }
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
      oddelovac |= c == Oddelovac;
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
    if (delka > NejdelsiRadek) chybaUlohy(m, textDlouhehoRadku());
  }

  void polozky() {
    bool castkyPlatne[4] = {true, true, true, true};
    int64_t soucty[4] = {0, 0, 0, 0};
    for (const DruhUctu druh : OddilyPolozek) {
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
        soucty[int(druh)] += c.hodnota;
        if (const QString chyba = chybaPocatecnihoStavu(p.castka); !chyba.isEmpty()) {
          castkyPlatne[int(druh)] = false;
          chybaUlohy(bunka(sloupec::Castka), chyba);
        }
      }
    }
    castkyPlatne_ = std::all_of(std::begin(castkyPlatne), std::end(castkyPlatne),
                                [](bool platna) { return platna; });

    if (druh_ == Cviceni::Rozvaha) {
      for (const DruhUctu druh : {DruhUctu::Vynos, DruhUctu::Naklad})
        if (!u_.seznam(druh).isEmpty())
          varovani({oddilPolozek(druh)},
                   QStringLiteral("Cvičení „%1“ výnosy ani náklady neukazuje, tyto položky se v "
                                  "něm nepoužijí. Odeberte je, nebo zvolte druh cvičení „%2“.")
                       .arg(TypZmenyVRozvaze, TypTucty));
    }
    // Books that do not balance would teach a wrong rule: an error.
    const int a = int(DruhUctu::Aktivum), p = int(DruhUctu::Pasivum);
    if (castkyPlatne[a] && castkyPlatne[p]) {
      if (const auto n = nevyrovnaniPocatku(soucty[a], soucty[p]))
        chyba({Oddil::Rozvaha},
              QStringLiteral("Počáteční rozvaha není vyrovnaná: %1. Upravte počáteční stavy tak, "
                             "aby se součty rovnaly.")
                  .arg(textNevyrovnani(*n, druh_)));
    }
  }

  void otazky() {
    for (int i = 0; i < u_.otazky.size(); ++i) otazka(i, u_.otazky[i]);
  }

  // Whether the task can run, as its import and the start of an exercise
  // judge it. The ranges are judged once every opening amount is a number.
  void pravidlaBehu() {
    for (const ProblemUlohy& p : problemyProCviceni(model_, druh_)) {
      if (p.pravidlo == ProblemUlohy::Rozsah && !castkyPlatne_) continue;
      const MistoProblemu& m = p.misto;
      Misto misto{Oddil::Rozvaha};
      switch (m.kde) {
        case MistoProblemu::Uloha: break;
        case MistoProblemu::Oddil: misto = {oddilPolozek(m.druh)}; break;
        case MistoProblemu::Polozka:
          misto = {oddilPolozek(m.druh), m.index, sloupec::Castka};
          break;
        case MistoProblemu::Otazky: misto = {Oddil::Otazky}; break;
        case MistoProblemu::Otazka:
          misto = {Oddil::Otazky, m.index,
                   m.krok == 0                               ? -1
                   : p.pravidlo == ProblemUlohy::UcetRozvahy ? sloupec::ucet(m.krok - 1)
                                                             : sloupec::zmena(m.krok - 1)};
          break;
      }
      chybaUlohy(misto, p.text);
    }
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
            QStringLiteral("Otázka nemá text. Napište účetní případ, na který se žák ptá."));

    std::optional<DruhUctu> druhy[2];
    std::optional<int32_t> zmeny[2];
    for (int k = 0; k < 2; ++k) {
      const QString& ucet = q.ucty[k];
      if (const auto it = jmena_.constFind(ucet); it != jmena_.constEnd()) {
        druhy[k] = it->druh;
        pouzite_.insert(ucet);
      } else if (const QString chyba = chybaUctu(model_, ucet, k + 1); !chyba.isEmpty()) {
        chybaUlohy(bunka(sloupec::ucet(k)), chyba);
      }
      if (const QString chyba = chybaZmeny(q.zmeny[k], k + 1); !chyba.isEmpty())
        chybaUlohy(bunka(sloupec::zmena(k)), chyba);
      else
        zmeny[k] = castka::cti(q.zmeny[k]).hodnota;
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
    if (zmeny[0] && zmeny[1]) castkaVTextu(i, q.zadani, *zmeny[0], *zmeny[1]);
    if (druhy[0] && druhy[1] && zmeny[0] && zmeny[1]) {
      const DruhUctu d[2] = {*druhy[0], *druhy[1]};
      const int64_t z[2] = {*zmeny[0], *zmeny[1]};
      if (const auto n = nevyrovnaniOtazky(i, d, z)) nevyrovnanaOtazka(*n);
      const ZmenaUctu zu[2] = {{d[0], z[0] < 0, q.ucty[0]}, {d[1], z[1] < 0, q.ucty[1]}};
      if (jeNavrzeneVysvetleni(q.vysvetleni) &&
          q.vysvetleni != navrhniVysvetleni(druh_, zu[0], zu[1]))
        varovani(bunka(sloupec::Vysvetleni),
                 QStringLiteral("Navržené vysvětlení už neodpovídá účtům nebo změnám otázky. "
                                "Použijte znovu Navrhnout vysvětlení, nebo ho přepište."));
    }
  }

  // The amounts the question's text names ("5 000 Kč"): at least one of
  // them should be what the question posts, or the text and the changes
  // tell the student different things.
  void castkaVTextu(int i, const QString& zadani, int64_t prvni, int64_t druha) {
    const QVector<int64_t> uvedene = castkyVTextu(zadani);
    if (uvedene.isEmpty()) return;
    const auto velikost = [](int64_t x) { return x < 0 ? -x : x; };
    for (const int64_t c : uvedene)
      if (c == velikost(prvni) || c == velikost(druha)) return;
    QStringList texty;
    for (const int64_t c : uvedene) texty << castka::zobraz(c) + QStringLiteral(" Kč");
    varovani({Oddil::Otazky, i, sloupec::Zadani},
             QStringLiteral("Text otázky uvádí %1, ale otázka mění účty o %2 a %3. Opravte text "
                            "nebo změny.")
                 .arg(texty.join(QStringLiteral(", ")), seZnamenkem(prvni), seZnamenkem(druha)));
  }

  void nevyrovnanaOtazka(const Nevyrovnani& n) {
    const Misto m{Oddil::Otazky, n.otazka};
    if (druh_ == Cviceni::Rozvaha && n.vynosy == 0 && n.naklady == 0)
      chyba(m, QStringLiteral("Po této otázce nebude rozvaha vyrovnaná: %1. Opravte účty nebo "
                              "změny tak, aby se aktiva a pasiva změnila o stejnou částku.")
                   .arg(textNevyrovnani(n, druh_)));
    else
      chyba(m, QStringLiteral("Po této otázce nebudou účty vyrovnané: %1. Změna aktiv se musí "
                              "rovnat změně pasiv a výnosů bez změny nákladů; opravte účty nebo "
                              "změny.")
                   .arg(textNevyrovnani(n, druh_)));
  }

  void nepouzitePolozky() {
    for (const DruhUctu druh : OddilyPolozek) {
      // Revenues and costs of a balance-sheet task are reported as unused already.
      if (druh_ == Cviceni::Rozvaha && (druh == DruhUctu::Vynos || druh == DruhUctu::Naklad))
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
  const TaskModel model_;
  QVector<Nalez> nalezy_;
  QHash<QString, NalezenaPolozka> jmena_;  // the first item of each name
  QSet<QString> pouzite_;                  // the items the questions change
  Cviceni druh_ = Cviceni::Rozvaha;
  bool mimo1250_ = false;
  bool castkyPlatne_ = true;  // every opening amount is a number
};

}  // namespace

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

}  // namespace modDeklarace
