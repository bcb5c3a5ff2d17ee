#include "Predvaha.h"

#include "Castka.h"

namespace predvaha {

namespace {

struct Par {
  const char* nazev;  // as the line names the pair
  int64_t Radek::*md;
  int64_t Radek::*d;
};
constexpr Par Pary[] = {
    {"počáteční stavy", &Radek::psMD, &Radek::psD},
    {"obraty", &Radek::obratMD, &Radek::obratD},
    {"konečné zůstatky", &Radek::kzMD, &Radek::kzD},
};

}  // namespace

bool Predvaha::vyrovnana() const {
  for (const auto& p : Pary)
    if (soucet.*p.md != soucet.*p.d) return false;
  return true;
}

Predvaha predvaha(const beh::Beh& beh) {
  Predvaha p;
  p.soucet.ucet = QStringLiteral("Celkem");
  const QVector<beh::Ucet>& ucty = beh.ucty();
  p.radky.reserve(ucty.size());
  for (int i = 0; i < ucty.size(); ++i) {
    const beh::StavUctu& s = beh.knihy()[i];
    Radek r;
    r.ucet = beh::polozka(beh.uloha(), ucty[i]).Nazev;
    const beh::PocatecniZapis ps = beh::pocatecniZapis(ucty[i].druh, s.pocatek);
    (ps.naMD ? r.psMD : r.psD) = ps.castka;
    r.obratMD = s.obratMD;
    r.obratD = s.obratD;
    const int64_t saldo = r.psMD + r.obratMD - r.psD - r.obratD;
    (saldo > 0 ? r.kzMD : r.kzD) = saldo > 0 ? saldo : -saldo;
    for (const auto& d : Pary) {
      p.soucet.*d.md += r.*d.md;
      p.soucet.*d.d += r.*d.d;
    }
    p.radky.push_back(std::move(r));
  }
  return p;
}

QString textVyrovnani(const Predvaha& p) {
  if (p.vyrovnana())
    return QStringLiteral("Předvaha je vyrovnaná: součty stran MD a D se rovnají.");
  QStringList rozdily;
  for (const auto& d : Pary) {
    const int64_t rozdil = p.soucet.*d.md - p.soucet.*d.d;
    if (rozdil == 0) continue;
    rozdily << QStringLiteral("%1 na straně %2 jsou o %3 vyšší než na straně %4")
                   .arg(QString::fromUtf8(d.nazev),
                        rozdil > 0 ? QStringLiteral("MD") : QStringLiteral("D"),
                        castka::zobraz(rozdil > 0 ? rozdil : -rozdil),
                        rozdil > 0 ? QStringLiteral("D") : QStringLiteral("MD"));
  }
  QString text = rozdily.join(QStringLiteral("; "));
  text[0] = text[0].toUpper();
  return QStringLiteral("Předvaha není vyrovnaná: součty stran MD a D se liší. ") + text +
         QLatin1Char('.');
}

QString textBunky(int64_t castka, bool soucet) {
  return castka == 0 && !soucet ? QString() : castka::zobraz(castka);
}

QStringList bunky(const Radek& r, bool soucet) {
  return {r.ucet,
          textBunky(r.psMD, soucet),
          textBunky(r.psD, soucet),
          textBunky(r.obratMD, soucet),
          textBunky(r.obratD, soucet),
          textBunky(r.kzMD, soucet),
          textBunky(r.kzD, soucet)};
}

}  // namespace predvaha
