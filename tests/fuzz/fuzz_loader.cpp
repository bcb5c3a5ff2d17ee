// The task loader on any file. A file that loads must read the same
// everywhere: its lines as the text reader decodes them hold exactly the
// model's fields; a second load gives the same model; every question can be
// answered in both exercises where the exercise's checks let the task run
// (its accounts are items, its amounts fit, the right answer is accepted);
// and the figures of the results overview can be made from it.

#include "FuzzSupport.h"
#include "RozvahaPravidla.h"
#include "TuctyPravidla.h"
#include "Vysledek.h"
#include "modDeklarace.h"
#include "scripting.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>

namespace md = modDeklarace;

namespace {

QString path() {
  static QTemporaryDir dir;
  static const QString p = dir.filePath(QStringLiteral("uloha.txt"));
  return p;
}

// The lines of a file as the text reader gives them: CR LF and a lone LF end
// a line; the last line needs no end.
QStringList linesOf(const QByteArray& bytes) {
  QStringList lines = scripting::decodeFileText(bytes).split(u'\n');
  if (lines.last().isEmpty()) lines.removeLast();
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const bool ended = i + 1 < lines.size() || bytes.endsWith('\n');
    if (ended && lines[i].endsWith(u'\r')) lines[i].chop(1);
  }
  return lines;
}

bool sameModel(const md::TaskModel& a, const md::TaskModel& b) {
  const auto sameItems = [](const QVector<md::PolozkaUlohy>& x,
                            const QVector<md::PolozkaUlohy>& y) {
    if (x.size() != y.size()) return false;
    for (qsizetype i = 0; i < x.size(); ++i)
      if (x[i].Nazev != y[i].Nazev || x[i].CastkaText != y[i].CastkaText ||
          x[i].Doplnek != y[i].Doplnek || x[i].Castka != y[i].Castka)
        return false;
    return true;
  };
  if (a.TypUlohy != b.TypUlohy || a.PrvniRadekOtazek != b.PrvniRadekOtazek ||
      a.SeznamOtazek.size() != b.SeznamOtazek.size())
    return false;
  for (md::DruhUctu d :
       {md::DruhUctu::Aktivum, md::DruhUctu::Pasivum, md::DruhUctu::Vynos, md::DruhUctu::Naklad})
    if (!sameItems(md::seznam(a, d), md::seznam(b, d))) return false;
  for (qsizetype i = 0; i < a.SeznamOtazek.size(); ++i) {
    const md::Otazka& p = a.SeznamOtazek[i];
    const md::Otazka& q = b.SeznamOtazek[i];
    if (p.Zadani != q.Zadani || p.Ucty[1] != q.Ucty[1] || p.Ucty[2] != q.Ucty[2] ||
        p.Castka[1] != q.Castka[1] || p.Castka[2] != q.Castka[2] || p.PopisChyby != q.PopisChyby)
      return false;
  }
  return true;
}

// The file's lines against the model, section by section.
void checkLines(const QStringList& lines, const md::TaskModel& m) {
  qsizetype i = 0;
  const auto next = [&](const char* what) {
    FUZZ_CHECK(i < lines.size(), QString::fromLatin1(what));
    return lines[i++];
  };
  FUZZ_CHECK(next("Typ") == QStringLiteral("Typ"));
  QString line = next("type or Aktiva");
  if (line != QStringLiteral("Aktiva")) {
    FUZZ_CHECK(line == m.TypUlohy, line + u'|' + m.TypUlohy);
    FUZZ_CHECK(next("Aktiva") == QStringLiteral("Aktiva"));
  } else {
    FUZZ_CHECK(m.TypUlohy.isEmpty());
  }
  const std::pair<md::DruhUctu, QString> sections[] = {
      {md::DruhUctu::Aktivum, QStringLiteral("Pasiva")},
      {md::DruhUctu::Pasivum, QStringLiteral("Výnosy")},
      {md::DruhUctu::Vynos, QStringLiteral("Náklady")},
      {md::DruhUctu::Naklad, QStringLiteral("Otázky")}};
  for (const auto& [druh, end] : sections) {
    for (const md::PolozkaUlohy& p : md::seznam(m, druh)) {
      const QStringList f = next("item").split(u'#');
      FUZZ_CHECK(f.size() == 3 && f[0] == p.Nazev && f[1] == p.CastkaText && f[2] == p.Doplnek,
                 f.join(u'|') + QStringLiteral(" vs ") + p.Nazev + u'|' + p.CastkaText);
    }
    FUZZ_CHECK(next("end of section") == end, end);
  }
  FUZZ_CHECK(m.PrvniRadekOtazek == i + 1);
  for (const md::Otazka& q : m.SeznamOtazek) {
    const QStringList f = next("question").split(u'#');
    FUZZ_CHECK(f.size() == 6 && f[0] == q.Zadani && f[1] == q.Ucty[1] && f[2] == q.Ucty[2] &&
                   f[3] == q.Castka[1] && f[4] == q.Castka[2] && f[5] == q.PopisChyby,
               f.join(u'|'));
  }
  FUZZ_CHECK(i == lines.size() || lines[i].isEmpty(), lines.value(i));
}

// Every question answered right in the balance-sheet exercise.
void runBalanceSheet(md::TaskModel m) {
  rozvaha::Pohyby aktiva(m.SeznamAktiv.size()), pasiva(m.SeznamPasiv.size());
  for (const md::Otazka& o : m.SeznamOtazek) {
    bool zauctovano[3] = {false, false, false};
    for (int k = 1; k <= 2; ++k) {
      const std::optional<md::NalezenaPolozka> p = md::najdiPolozku(m, o.Ucty[k]);
      FUZZ_CHECK(p && (p->druh == md::DruhUctu::Aktivum || p->druh == md::DruhUctu::Pasivum));
      const rozvaha::Vyber v = rozvaha::posudVyber(o, o.Ucty[k], zauctovano);
      FUZZ_CHECK(v.druh == rozvaha::Vyber::Zeptat);
      const std::optional<int32_t> c = md::castkaOtazky(o, v.krok);
      FUZZ_CHECK(c.has_value());
      if (*c != 0) FUZZ_CHECK(rozvaha::spravnaOdpoved(*c < 0 ? 1 : 0, *c));
      zauctovano[v.krok] = true;
      const bool aktivum = p->druh == md::DruhUctu::Aktivum;
      auto& polozky = aktivum ? m.SeznamAktiv : m.SeznamPasiv;
      auto& pohyby = aktivum ? aktiva : pasiva;
      const int64_t pred = rozvaha::soucet(polozky);
      if (rozvaha::zauctuj(polozky, pohyby, p->index, *c))
        FUZZ_CHECK(rozvaha::soucet(polozky) == pred + *c);
      else
        FUZZ_CHECK(rozvaha::soucet(polozky) == pred);
      FUZZ_CHECK(rozvaha::radky(pohyby).size() ==
                 rozvaha::radekNovehoPohybu(pohyby, int(pohyby.size()) - 1));
    }
  }
}

// Every question pressed right on the T-account board.
void runTAccounts(const md::TaskModel& m) {
  const QVector<tucty::PolozkaTabule> poradi = tucty::poradiTabule(m);
  FUZZ_CHECK(poradi.size() == m.itemCount());
  for (const tucty::PolozkaTabule& p : poradi) {
    const int32_t castka = tucty::polozka(m, p).Castka;
    const tucty::PocatecniZapis z = tucty::pocatecniZapis(p.druh, castka);
    FUZZ_CHECK(z.castka >= 0 && z.castka == (castka < 0 ? -int64_t(castka) : int64_t(castka)));
    // The entry's side and the closing balance agree on the sign.
    const auto zustatek =
        tucty::konecnyZustatek(p.druh, z.naMD ? z.castka : 0, z.naMD ? 0 : z.castka);
    FUZZ_CHECK(zustatek && *zustatek == castka);
  }
  for (const md::Otazka& o : m.SeznamOtazek) {
    tucty::StavOtazky stav;
    for (int k = 1; k <= 2; ++k) {
      const std::optional<md::DruhUctu> druh = md::druhUctu(m, o.Ucty[k]);
      FUZZ_CHECK(druh.has_value());
      const std::optional<int32_t> c = md::castkaOtazky(o, k);
      FUZZ_CHECK(c.has_value());
      const bool naMD = md::rosteNaMD(*druh) == (*c >= 0);
      const tucty::Posouzeni p = tucty::posudStisk(m, o, o.Ucty[k], naMD, stav);
      FUZZ_CHECK(p.druh == tucty::Posouzeni::Zauctovat && p.castka == *c, o.Zadani);
      FUZZ_CHECK(p.otazkaHotova == (k == 2));
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char*** argv) {
  fuzzsupport::makeApplication((*argv)[0], false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  {
    QFile f(path());
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
      fuzzsupport::finding("cannot write the input file");
  }
  md::TaskModel model;
  const md::Nacteni n = md::nactiUlohu(path(), model);
  if (!n.ok()) {
    FUZZ_CHECK(!n.duvod.isEmpty());
    FUZZ_CHECK(n.zprava().startsWith(md::ChybnyFormat));
    return 0;
  }
  checkLines(linesOf(bytes), model);
  md::TaskModel again;
  FUZZ_CHECK(md::nactiUlohu(path(), again).ok());
  FUZZ_CHECK(sameModel(model, again));

  for (const md::Otazka& o : model.SeznamOtazek)
    for (int k = 1; k <= 2; ++k) {
      FUZZ_CHECK(md::najdiPolozku(model, o.Ucty[k]).has_value(), o.Ucty[k]);
      FUZZ_CHECK(md::castkaOtazky(o, k).has_value(), o.Castka[k]);
    }
  (void)md::druhUlohy(model);
  if (md::zkontrolujProCviceni(model, md::CviceniRozvaha).isEmpty()) runBalanceSheet(model);
  if (md::zkontrolujProCviceni(model, md::CviceniTucty).isEmpty()) runTAccounts(model);

  // The overview's figures, opening and closing.
  for (md::DruhUctu d :
       {md::DruhUctu::Aktivum, md::DruhUctu::Pasivum, md::DruhUctu::Vynos, md::DruhUctu::Naklad}) {
    const vysledek::Seznam s = vysledek::zPolozek(md::seznam(model, d));
    int64_t soucet = 0;
    for (const md::PolozkaUlohy& p : md::seznam(model, d)) soucet += p.Castka;
    FUZZ_CHECK(s.celkem == soucet);
  }
  const auto v = vysledek::spocitej(vysledek::zPolozek(model.SeznamNakladu).celkem,
                                    vysledek::zPolozek(model.SeznamVynosu).celkem);
  FUZZ_CHECK(v.castka >= 0);
  return 0;
}
