#include "ZapisyPravidla.h"

#include <QRegularExpression>
#include <algorithm>
#include <numeric>

namespace zapisy {

using modDeklarace::DruhUctu;

namespace {

// Letter case and diacritics aside: "Bankovní" and "bankovni" compare equal.
QString bezDiakritiky(const QString& text) {
  QString t = text.normalized(QString::NormalizationForm_D);
  t.removeIf([](QChar c) { return c.category() == QChar::Mark_NonSpacing; });
  return t.toCaseFolded();
}

bool jenCislice(const QString& text) {
  return !text.isEmpty() &&
         std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

int64_t velikost(int32_t c) { return c < 0 ? -int64_t(c) : int64_t(c); }

}  // namespace

int najdiUcet(const QStringList& nazvy, const QString& text) {
  const QString t = text.trimmed();
  if (t.isEmpty()) return -1;
  for (int i = 0; i < nazvy.size(); ++i)
    if (nazvy[i].compare(t, Qt::CaseInsensitive) == 0) return i;
  if (jenCislice(t)) {
    const QString cislo = QLatin1Char('(') + t + QLatin1Char(')');
    for (int i = 0; i < nazvy.size(); ++i)
      if (nazvy[i].contains(cislo)) return i;
  }
  const QString zacatek = bezDiakritiky(t);
  for (int i = 0; i < nazvy.size(); ++i)
    if (bezDiakritiky(nazvy[i]).startsWith(zacatek)) return i;
  return -1;
}

QVector<int> poradiUctu(const QStringList& nazvy) {
  QVector<int> poradi(nazvy.size());
  std::iota(poradi.begin(), poradi.end(), 0);
  // The number in brackets at the end, as its parts: "221.1" is {221, 1}.
  static const QRegularExpression cislo(QStringLiteral("\\(([0-9][0-9.,\\- ]*)\\)\\s*$"));
  static const QRegularExpression oddelovac(QStringLiteral("[^0-9]+"));
  QVector<QVector<qint64>> klice;
  for (const QString& n : nazvy) {
    const QRegularExpressionMatch m = cislo.match(n);
    if (!m.hasMatch()) return poradi;
    QVector<qint64> klic;
    for (const QString& cast : m.captured(1).split(oddelovac, Qt::SkipEmptyParts))
      klic << cast.left(18).toLongLong();
    klice << klic;
  }
  std::stable_sort(poradi.begin(), poradi.end(), [&](int a, int b) { return klice[a] < klice[b]; });
  return poradi;
}

QString textZapisu(const QString& md, const QString& d) {
  return QStringLiteral("MD %1 / D %2").arg(md, d);
}

Posouzeni posudZapis(const TaskModel& uloha, const Otazka& o, const QString& md, const QString& d) {
  Posouzeni p;
  p.strany = zaznam::stranyZapisu(uloha, o);
  if (!p.strany.platne()) return p;
  const auto zmena = [&](int k) { return modDeklarace::castkaOtazky(o, k).value_or(0); };
  // Two zero changes fit either side: the entry as written decides.
  if (zmena(1) == 0 && zmena(2) == 0 && md == o.Ucty[2] && d == o.Ucty[1]) p.strany = {2, 1};
  const QString& naMD = o.Ucty[p.strany.md];
  const QString& naD = o.Ucty[p.strany.d];
  p.spravnyZapis = textZapisu(naMD, naD);
  p.spatneMD = md != naMD;
  p.spatneD = d != naD;
  if (!p.spatneMD && !p.spatneD) return p;
  if (md == naD && d == naMD) {
    p.vysledek = Vysledek::Prohozene;
    p.pravidla << Prohozene;
    return p;
  }
  p.vysledek = p.spatneMD && p.spatneD ? Vysledek::ObaSpatne : Vysledek::JedenSpatne;

  // The rule a wrong account on one side breaks.
  const auto pravidlo = [&](const QString& ucet, bool stranaMD) {
    const int tento = stranaMD ? p.strany.md : p.strany.d;
    const int jiny = stranaMD ? p.strany.d : p.strany.md;
    if (ucet != o.Ucty[jiny])
      return zaznam::porusenePravidlo(DruhUctu::Aktivum, zaznam::Zmena::Netyka,
                                      zaznam::Odpoved::PlusMD);
    // The account belongs on the other side: its own side rule.
    const std::optional<DruhUctu> druh = modDeklarace::druhUctu(uloha, ucet);
    const zaznam::Odpoved strana = stranaMD ? zaznam::Odpoved::PlusMD : zaznam::Odpoved::PlusD;
    QString r = zaznam::porusenePravidlo(druh.value_or(DruhUctu::Aktivum),
                                         zaznam::zmenaCastky(zmena(jiny)), strana);
    if (r.isEmpty()) {
      // A zero change fits either side: the side rule of the account that
      // belongs here says what the side is for.
      const DruhUctu sem = modDeklarace::druhUctu(uloha, o.Ucty[tento]).value_or(DruhUctu::Aktivum);
      r = zaznam::pravidloTuctu(sem, zmena(tento) >= 0);
    }
    return r;
  };
  if (p.spatneMD) p.pravidla << pravidlo(md, true);
  if (p.spatneD) p.pravidla << pravidlo(d, false);
  return p;
}

namespace {

// A posting of amount size on account ucet, side naMD, as posting krok of
// the question: signed as the change of the account's balance.
zaznam::Zauctovani zauctovani(const beh::Beh& beh, const beh::Ucet& ucet, bool naMD, int krok,
                              int64_t size) {
  zaznam::Zauctovani z;
  z.krok = krok;
  z.ucet = beh::polozka(beh.uloha(), ucet).Nazev;
  z.druh = ucet.druh;
  z.index = ucet.index;
  z.naMD = naMD;
  z.castka = int32_t(modDeklarace::rosteNaMD(ucet.druh) == naMD ? size : -size);
  return z;
}

}  // namespace

Zapis zauctuj(beh::Beh& beh, const beh::Ucet& md, const beh::Ucet& d) {
  const Otazka* o = beh.otazka();
  if (!o || beh.poradi(md) < 0 || beh.poradi(d) < 0) return {};
  Zapis z;
  const QString& jmenoMD = beh::polozka(beh.uloha(), md).Nazev;
  const QString& jmenoD = beh::polozka(beh.uloha(), d).Nazev;
  z.posouzeni = posudZapis(beh.uloha(), *o, jmenoMD, jmenoD);
  const zaznam::StranyZapisu& s = z.posouzeni.strany;
  // A loaded task has whole amounts and a started run sides for every question.
  if (!s.platne()) return {};
  const int64_t castkaMD = velikost(modDeklarace::castkaOtazky(*o, s.md).value_or(0));
  const int64_t castkaD = velikost(modDeklarace::castkaOtazky(*o, s.d).value_or(0));
  const QVector<zaznam::Zauctovani> zapisy{zauctovani(beh, md, true, s.md, castkaMD),
                                           zauctovani(beh, d, false, s.d, castkaD)};
  const QString vas = textZapisu(jmenoMD, jmenoD);
  const int pred = int(beh.zaznam().zauctovani.size());

  if (z.posouzeni.vysledek == Vysledek::Spravne) {
    zaznam::OdpovedStudenta odpoved;
    odpoved.ucet = vas;
    odpoved.odpoved = zaznam::Odpoved::Zapis;
    z.prechod = beh.zauctujZapis(std::move(odpoved), zapisy);
  } else {
    QVector<zaznam::OdpovedStudenta> odpovedi;
    for (const QString& pravidlo : z.posouzeni.pravidla) {
      zaznam::OdpovedStudenta odpoved;
      odpoved.ucet = vas;
      odpoved.odpoved = zaznam::Odpoved::Zapis;
      odpoved.pravidlo = pravidlo;
      odpoved.spravnaOdpoved = z.posouzeni.spravnyZapis;
      odpovedi << odpoved;
    }
    z.prechod = beh.chybnyZapis(std::move(odpovedi), zapisy);
  }
  const QVector<zaznam::Zauctovani>& vsechna = beh.zaznam().zauctovani;
  for (int i = pred; i < vsechna.size(); ++i) z.zauctovani << vsechna[i];
  return z;
}

namespace {

RadekDeniku radek(const zaznam::ZapisDeniku& z) {
  return {z.otazka, z.zadani, z.castka, z.md, z.d};
}

}  // namespace

RadekDeniku radekDeniku(const zaznam::ZaznamBehu& zaznam, int od) {
  return radek(zaznam::zapisDeniku(zaznam, od));
}

QVector<RadekDeniku> radkyDeniku(const zaznam::ZaznamBehu& zaznam) {
  QVector<RadekDeniku> radky;
  for (const zaznam::ZapisDeniku& z : zaznam::denik(zaznam)) radky << radek(z);
  return radky;
}

}  // namespace zapisy
