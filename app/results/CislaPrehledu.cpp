#include "CislaPrehledu.h"

#include "Castka.h"

namespace prehled {

void Seznam::pridej(const Radek& r) {
  radky.push_back(r);
  celkem += r.hodnota;
}

QString Seznam::celkemText() const { return castkaText(celkem); }

QString castkaText(qint64 hodnota) { return castka::zobraz(hodnota); }

Radek radek(const QString& nazev, qint64 hodnota) {
  return Radek{nazev, castkaText(hodnota), hodnota, false};
}

Seznam zPolozek(const QVector<modDeklarace::PolozkaUlohy>& polozky) {
  Seznam s;
  for (const auto& p : polozky)
    if (p.Castka != 0) s.pridej(radek(p.Nazev, p.Castka));
  return s;
}

VysledekHospodareni spocitej(qint64 naklady, qint64 vynosy) {
  VysledekHospodareni v;
  if (vynosy < naklady) {
    v.zisk = false;
    v.castka = naklady - vynosy;
    v.radekVykazu = Radek{QStringLiteral("Ztráta"), castkaText(v.castka), v.castka, true};
    v.radekRozvahy = Radek{QStringLiteral("Ztráta"), QStringLiteral("- ") + castkaText(v.castka),
                           -v.castka, true};
  } else {
    v.zisk = true;
    v.castka = vynosy - naklady;
    v.radekVykazu = Radek{QStringLiteral("Zisk"), castkaText(v.castka), v.castka, true};
    v.radekRozvahy = v.radekVykazu;
  }
  return v;
}

QString textVykazu(qint64 vynosy, qint64 naklady) {
  const VysledekHospodareni v = spocitej(naklady, vynosy);
  return QStringLiteral("Výnosy celkem %1, náklady celkem %2, %3 %4")
      .arg(castkaText(vynosy), castkaText(naklady),
           v.zisk ? QStringLiteral("zisk") : QStringLiteral("ztráta"), castkaText(v.castka));
}

Vykaz vykaz(const modDeklarace::TaskModel& uloha) {
  Vykaz v;
  v.vynosy = zPolozek(uloha.SeznamVynosu);
  v.naklady = zPolozek(uloha.SeznamNakladu);
  v.celkem = textVykazu(v.vynosy.celkem, v.naklady.celkem);
  const VysledekHospodareni h = spocitej(v.naklady.celkem, v.vynosy.celkem);
  (h.zisk ? v.naklady : v.vynosy).pridej(h.radekVykazu);
  return v;
}

namespace {

// Rows of one side: the items, with the correct balance beside each.
void pridejPolozky(QVector<RadekKonce>& radky, const QVector<modDeklarace::PolozkaUlohy>& polozky,
                   const QVector<int64_t>* spravne) {
  for (int i = 0; i < polozky.size(); ++i) {
    RadekKonce r;
    r.nazev = polozky[i].Nazev;
    r.vase = polozky[i].Castka;
    r.spravne = spravne ? spravne->value(i) : r.vase;
    if (r.vase == 0 && r.spravne == 0) continue;
    r.vaseText = castkaText(r.vase);
    r.spravneText = castkaText(r.spravne);
    radky.push_back(r);
  }
}

qint64 soucet(const QVector<RadekKonce>& radky, qint64 RadekKonce::*hodnota) {
  qint64 s = 0;
  for (const RadekKonce& r : radky) s += r.*hodnota;
  return s;
}

qint64 soucet(const QVector<int64_t>& hodnoty) {
  qint64 s = 0;
  for (int64_t h : hodnoty) s += h;
  return s;
}

}  // namespace

bool maVykazZiskuAZtrat(const modDeklarace::TaskModel& uloha) {
  return !uloha.SeznamVynosu.isEmpty() || !uloha.SeznamNakladu.isEmpty();
}

KonecnaRozvaha konecnaRozvaha(const modDeklarace::TaskModel& beh, const zaznam::Zustatky* spravne) {
  KonecnaRozvaha k;
  pridejPolozky(k.aktiva, beh.SeznamAktiv, spravne ? &spravne->aktiva : nullptr);
  pridejPolozky(k.pasiva, beh.SeznamPasiv, spravne ? &spravne->pasiva : nullptr);
  if (maVykazZiskuAZtrat(beh)) {
    const zaznam::Zustatky vase = zaznam::zustatky(beh);
    const zaznam::Zustatky& s = spravne ? *spravne : vase;
    const VysledekHospodareni v = spocitej(soucet(vase.naklady), soucet(vase.vynosy));
    const VysledekHospodareni sv = spocitej(soucet(s.naklady), soucet(s.vynosy));
    RadekKonce r;
    r.nazev = v.radekRozvahy.nazev;
    r.vase = v.radekRozvahy.hodnota;
    r.vaseText = v.radekRozvahy.castka;
    r.spravne = sv.radekRozvahy.hodnota;
    r.spravneText = sv.zisk == v.zisk
                        ? sv.radekRozvahy.castka
                        : sv.radekRozvahy.nazev + QLatin1Char(' ') + sv.radekRozvahy.castka;
    r.vysledek = true;
    k.pasiva.push_back(r);
  }
  k.celkemAktiv = soucet(k.aktiva, &RadekKonce::vase);
  k.celkemPasiv = soucet(k.pasiva, &RadekKonce::vase);
  k.spravneAktiv = soucet(k.aktiva, &RadekKonce::spravne);
  k.spravnePasiv = soucet(k.pasiva, &RadekKonce::spravne);
  return k;
}

QString textVyrovnani(qint64 rozdil) {
  if (rozdil == 0)
    return QStringLiteral("Vaše konečná rozvaha je vyrovnaná: aktiva se rovnají pasivům.");
  const QString o = castkaText(rozdil < 0 ? -rozdil : rozdil);
  return rozdil > 0 ? QStringLiteral(
                          "Vaše konečná rozvaha není vyrovnaná: aktiva jsou o %1 vyšší než pasiva.")
                          .arg(o)
                    : QStringLiteral(
                          "Vaše konečná rozvaha není vyrovnaná: pasiva jsou o %1 vyšší než aktiva.")
                          .arg(o);
}

QString textOtazky(int cislo, const QString& zadani) {
  return zadani.isEmpty() ? QString::number(cislo)
                          : QStringLiteral("%1. %2").arg(cislo).arg(zadani);
}

QStringList sloupceChyb() {
  return {QStringLiteral("Otázka"), QStringLiteral("Vaše odpověď"), QStringLiteral("Správně"),
          QStringLiteral("Pravidlo")};
}

namespace {

QStringList bezZalomeni(QStringList bunky) {
  for (QString& b : bunky) b = castka::bezZalomeni(b);
  return bunky;
}

}  // namespace

QStringList bunkyChyby(const zaznam::OdpovedStudenta& c) {
  return bezZalomeni(
      {textOtazky(c.otazka, c.zadani), c.vaseOdpoved(), c.spravnaOdpoved, c.pravidlo});
}

QStringList sloupceDeniku(bool zmenyVRozvaze) {
  QStringList s{QStringLiteral("Otázka"), QStringLiteral("MD"), QStringLiteral("D"),
                QStringLiteral("Částka")};
  if (zmenyVRozvaze) s << QStringLiteral("Změny v rozvaze");
  return s;
}

QStringList bunkyDeniku(const zaznam::ZapisDeniku& z, bool zmenyVRozvaze) {
  const QString nezauctovano = QStringLiteral("(nezaúčtováno)");
  QStringList b{textOtazky(z.otazka, z.zadani), z.md.isEmpty() ? nezauctovano : z.md,
                z.d.isEmpty() ? nezauctovano : z.d, z.castka};
  if (zmenyVRozvaze) b << z.zmeny;
  return bezZalomeni(b);
}

Prehled prehled(const beh::Beh& b) {
  Prehled p;
  const modDeklarace::TaskModel& pocatek = b.uloha();
  const modDeklarace::TaskModel beh = b.zaverecnaUloha();
  const zaznam::ZaznamBehu& zaznam = b.zaznam();
  p.aktivaPocatek = zPolozek(pocatek.SeznamAktiv);
  p.pasivaPocatek = zPolozek(pocatek.SeznamPasiv);

  p.sSpravnymi = b.Zkouseni();
  if (p.sSpravnymi) {
    const zaznam::Zustatky spravne = zaznam::spravneZustatky(pocatek);
    p.konec = konecnaRozvaha(beh, &spravne);
  } else {
    p.konec = konecnaRozvaha(beh);
  }

  p.maVykaz = maVykazZiskuAZtrat(beh);
  if (p.maVykaz) {
    Vykaz v = vykaz(beh);
    p.naklady = std::move(v.naklady);
    p.vynosy = std::move(v.vynosy);
    p.vykazCelkem = std::move(v.celkem);
  }

  p.chyby = zaznam.chyby();
  p.chybyPodlePravidel = zaznam::chybyPodlePravidel(p.chyby);
  p.denik = zaznam::denik(zaznam);
  p.zmenyVRozvaze = zaznam.cviceni == modDeklarace::Cviceni::Rozvaha;
  p.predvaha = predvaha::predvaha(b);
  return p;
}

}  // namespace prehled
