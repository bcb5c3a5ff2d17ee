#include "Prehrani.h"

#include "FormatUlohy.h"
#include "PosouzeniRozvahy.h"
#include "PosouzeniTuctu.h"
#include "PosouzeniZapisu.h"
#include "Znamka.h"

#include <cmath>

namespace prehrani {

using zaznam::Odpoved;

Skore skore(const beh::Beh& b) {
  Skore s;
  s.pocetOtazek = b.PocetOtazek();
  s.chybne = b.PocetChyb();
  s.dokonceno = b.skoncil();
  QVector<bool> sChybou(s.pocetOtazek + 1, false);
  for (const zaznam::OdpovedStudenta& o : b.zaznam().odpovedi) {
    if (o.spravne) continue;
    ++s.chyb;
    if (o.otazka >= 1 && o.otazka <= s.pocetOtazek) sChybou[o.otazka] = true;
  }
  // Every question before the open one is behind the student.
  const int za = std::min(b.CisloOtazky() - 1, s.pocetOtazek);
  for (int q = 1; q <= za; ++q)
    if (!sChybou[q]) ++s.spravne;
  s.procenta = podilSpravnych(s.spravne, s.pocetOtazek);
  return s;
}

namespace {

// The positions of the first item of each name.
int poradiUctu(const TaskModel& uloha, const QString& nazev) {
  const QVector<beh::Ucet> ucty = beh::ucty(uloha);
  for (int i = 0; i < ucty.size(); ++i)
    if (beh::polozka(uloha, ucty[i]).Nazev == nazev) return i;
  return -1;
}

}  // namespace

Tah tah(const TaskModel& uloha, const zaznam::OdpovedStudenta& o) {
  Tah t;
  t.otazka = o.otazka;
  t.odpoved = o.odpoved;
  t.spravne = o.spravne;
  if (o.odpoved != Odpoved::Zapis) {
    t.ucet = poradiUctu(uloha, o.ucet);
    return t;
  }
  // An entry is kept as its text ("MD a / D b"): the first pair of items
  // that writes it.
  const QVector<beh::Ucet> ucty = beh::ucty(uloha);
  for (int md = 0; md < ucty.size(); ++md) {
    const QString zacatek = zapisy::textZapisu(beh::polozka(uloha, ucty[md]).Nazev, QString());
    if (!o.ucet.startsWith(zacatek)) continue;
    const int d = poradiUctu(uloha, o.ucet.mid(zacatek.size()));
    if (d < 0) continue;
    t.ucet = md;
    t.ucetD = d;
    break;
  }
  return t;
}

QVector<Tah> tahy(const TaskModel& uloha, const QVector<zaznam::OdpovedStudenta>& odpovedi) {
  QVector<Tah> v;
  v.reserve(odpovedi.size());
  for (const zaznam::OdpovedStudenta& o : odpovedi) v.append(tah(uloha, o));
  return v;
}

Prehrani prehraj(const TaskModel& uloha, Cviceni cviceni, bool test, const QVector<Tah>& tahy) {
  if (cviceni == Cviceni::Zadne) return {std::nullopt, QStringLiteral("Běh nemá druh cvičení.")};
  if (const QString p = modDeklarace::zkontrolujProCviceni(uloha, cviceni); !p.isEmpty())
    return {std::nullopt, p};
  beh::Nastaveni n;
  n.cviceni = cviceni;
  n.zkouseni = test;
  beh::Beh b(n, uloha, QDateTime(), QUuid());
  const QVector<beh::Ucet> ucty = beh::ucty(uloha);
  const auto ucet = [&ucty](int i) -> std::optional<beh::Ucet> {
    if (i < 0 || i >= ucty.size()) return std::nullopt;
    return ucty[i];
  };
  const auto nelze = [](qsizetype i) {
    return Prehrani{
        std::nullopt,
        QStringLiteral("Odpověď č. %1 se podle pravidel cvičení nedá zopakovat.").arg(i + 1)};
  };

  for (qsizetype i = 0; i < tahy.size();) {
    const Tah& t = tahy[i];
    if (!b.bezi() || t.otazka != b.CisloOtazky()) return nelze(i);
    const qsizetype pred = b.zaznam().odpovedi.size();
    bool platny = false;
    switch (cviceni) {
      case Cviceni::Rozvaha: {
        const auto u = ucet(t.ucet);
        if (!u) break;
        const rozvaha::Volba v = rozvaha::vyber(b, *u);
        if (t.odpoved == Odpoved::Vyber) {
          // A choice is kept only when it was wrong: an item the question
          // does not touch.
          platny = !v.zeptat;
        } else if (v.zeptat && (t.odpoved == Odpoved::Pricist || t.odpoved == Odpoved::Odecist)) {
          rozvaha::odpovez(b, *u, v.krok, t.odpoved);
          platny = true;
        }
        break;
      }
      case Cviceni::Tucty: {
        const auto u = ucet(t.ucet);
        if (!u || (t.odpoved != Odpoved::PlusMD && t.odpoved != Odpoved::PlusD)) break;
        tucty::stiskni(b, *u, t.odpoved == Odpoved::PlusMD);
        platny = true;
        break;
      }
      case Cviceni::Zapisy: {
        const auto md = ucet(t.ucet);
        const auto d = ucet(t.ucetD);
        if (!md || !d || t.odpoved != Odpoved::Zapis) break;
        zapisy::zauctuj(b, *md, *d);
        platny = true;
        break;
      }
      case Cviceni::Zadne: break;
    }
    const QVector<zaznam::OdpovedStudenta>& zaznam = b.zaznam().odpovedi;
    const qsizetype nove = zaznam.size() - pred;
    if (!platny || nove == 0 || i + nove > tahy.size()) return nelze(i);
    // One move may record several answers (an entry that breaks two
    // rules): the moves kept after it must be those answers.
    for (qsizetype k = 0; k < nove; ++k)
      if (tah(uloha, zaznam[pred + k]) != tahy[i + k]) return nelze(i + k);
    i += nove;
  }
  return {skore(b), {}};
}

QString overeni(const TaskModel& uloha, Cviceni cviceni, bool test, const QVector<Tah>& tahy,
                const Skore& u) {
  const Prehrani p = prehraj(uloha, cviceni, test, tahy);
  if (!p.skore) return p.duvod;
  const Skore& s = *p.skore;
  if (s.pocetOtazek != u.pocetOtazek)
    return QStringLiteral("Úloha má %1 otázek, výsledek uvádí %2.")
        .arg(s.pocetOtazek)
        .arg(u.pocetOtazek);
  if (s.dokonceno != u.dokonceno)
    return s.dokonceno ? QStringLiteral("Odpovědi běh dokončují, výsledek je nedokončený.")
                       : QStringLiteral("Odpovědi běh nedokončují, výsledek je dokončený.");
  if (s.spravne != u.spravne || s.chybne != u.chybne || s.chyb != u.chyb ||
      !(std::abs(s.procenta - u.procenta) < 1e-6))
    return QStringLiteral(
               "Odpovědi dávají %1 z %2 správně a %3 chyb, výsledek uvádí %4 z %5 "
               "a %6 chyb.")
        .arg(s.spravne)
        .arg(s.pocetOtazek)
        .arg(s.chyb)
        .arg(u.spravne)
        .arg(u.pocetOtazek)
        .arg(u.chyb);
  return {};
}

}  // namespace prehrani
