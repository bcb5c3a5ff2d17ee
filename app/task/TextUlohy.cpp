#include "TextUlohy.h"

#include "scripting.h"

namespace modDeklarace {

namespace {

// The lines of the "Text" page for the grammar of FormatUlohy.
class RadkyTextu {
 public:
  explicit RadkyTextu(const QString& text) : radky_(scripting::splitLines(text)) {}
  bool konec() const { return i_ >= radky_.size(); }
  const QString& dalsi() { return radky_[i_++]; }
  bool je(const QString& radek, Klic klic) const { return radek == klicoveSlovo(klic); }
  int pole(const QString& radek, int pocet, qsizetype* at) const {
    int n = 0;
    for (qsizetype i = radek.indexOf(Oddelovac); i >= 0; i = radek.indexOf(Oddelovac, i + 1))
      if (++n < pocet) at[n - 1] = i;
    return n + 1;
  }

 private:
  QStringList radky_;
  qsizetype i_ = 0;
};

// The fields of a line of count fields, separators at at.
QStringList poleRadku(const QString& radek, const qsizetype* at, int count) {
  QStringList f;
  qsizetype from = 0;
  for (int i = 0; i < count; ++i) {
    const qsizetype end = i + 1 < count ? at[i] : radek.size();
    f << radek.mid(from, end - from);
    from = end + 1;
  }
  return f;
}

// Takes the rows as they stand: the checks judge them.
class RadkyEditoru {
 public:
  UlohaEditoru u;
  void typ(const QString& radek) { u.typ = radek; }
  void bezTypu() {}
  void oddil(DruhUctu) {}
  void polozka(DruhUctu druh, const QString& radek, const qsizetype* at, int) {
    const QStringList f = poleRadku(radek, at, PoliPolozky);
    u.seznam(druh).push_back({f[0], f[1], f[2]});
  }
  void otazky(int) {}
  void prazdnyRadek() {}
  void otazka(const QString& radek, const qsizetype* at, int) {
    const QStringList f = poleRadku(radek, at, PoliOtazky);
    u.otazky.push_back({f[0], {f[1], f[2]}, {f[3], f[4]}, f[5]});
  }
};

}  // namespace

QStringList radkyUlohy(const UlohaEditoru& u) {
  QStringList radky;
  radky.reserve(u.pocetPolozek() + u.otazky.size() + 7);
  radky << klicoveSlovo(Klic::Typ);
  if (!u.typ.isEmpty()) radky << u.typ;
  for (const DruhUctu druh : OddilyPolozek) {
    radky << klicoveSlovo(klicOddilu(druh));
    for (const RadekPolozky& p : u.seznam(druh))
      radky << p.nazev + Oddelovac + p.castka + Oddelovac + p.poznamka;
  }
  radky << klicoveSlovo(Klic::Otazky);
  for (const RadekOtazky& q : u.otazky)
    radky << QStringList{q.zadani, q.ucty[0], q.ucty[1], q.zmeny[0], q.zmeny[1], q.vysvetleni}.join(
        Oddelovac);
  return radky;
}

QString textUlohy(const UlohaEditoru& uloha) { return radkyUlohy(uloha).join(u'\n'); }

int radekVTextu(const UlohaEditoru& u, const Misto& m) {
  if (m.oddil == Oddil::Text) return std::max(0, m.radek);
  int radek = u.typ.isEmpty() ? 1 : 2;  // the keyword "Aktiva"
  for (const DruhUctu druh : OddilyPolozek) {
    if (m.oddil == oddilPolozek(druh)) return radek + 1 + std::max(0, m.radek);
    radek += 1 + int(u.seznam(druh).size());
  }
  if (m.oddil == Oddil::Otazky) return radek + 1 + std::max(0, m.radek);
  if (m.oddil == Oddil::Druh && !u.typ.isEmpty()) return 1;
  return 0;
}

RozborTextu rozeberText(const QString& text) {
  RozborTextu vysledek;
  RadkyTextu radky(text);
  RadkyEditoru cil;
  try {
    ctiUlohu(radky, cil);
  } catch (const ChybaCteni& chyba) {
    vysledek.radek = chyba.radek;
    vysledek.duvod = chyba.duvod;
    return vysledek;
  }
  vysledek.uloha = std::move(cil.u);
  return vysledek;
}

QByteArray bajtyUlohy(const UlohaEditoru& uloha) {
  QByteArray bajty;
  for (const QString& radek : radkyUlohy(uloha)) {
    bajty += scripting::encode1250(radek);
    bajty += "\r\n";
  }
  return bajty;
}

QString textSouboru(const QByteArray& bajty) {
  return scripting::splitLines(scripting::decodeFileText(bajty)).join(u'\n');
}

}  // namespace modDeklarace
