// The task loader on any file's bytes (no file is written), against the
// editor as it opens a file, its writer and the start checks. The loader and
// the editor accept the same files. A file that loads reads the same
// everywhere: the editor's text reader gives the same task, each question stands on the
// line the model names, a second load gives the same model, and loading
// what the editor's writer wrote gives the same task again. A text the
// editor reads and finds no fault in loads, and what the editor saves of it
// loads as that task and runs. A task the start refuses the editor refuses.
// Where the checks let a task run, every question can be answered in both
// exercises and no right answer is refused, also when a test posts only
// part of the changes; and the figures of the results overview can be made.

#include "CislaPrehledu.h"
#include "FuzzSupport.h"
#include "KontrolaEditoru.h"
#include "NavrhVysvetleni.h"
#include "RozvahaPravidla.h"
#include "TextUlohy.h"
#include "TuctyPravidla.h"
#include "UpravyUlohy.h"
#include "modDeklarace.h"
#include "scripting.h"

#include <QHash>
#include <cstdint>

namespace {

// The same task: the same type, items, amounts and questions (not the
// places of blank lines).
bool sameTask(const modDeklarace::TaskModel& a, const modDeklarace::TaskModel& b) {
  if (a.TypUlohy != b.TypUlohy || modDeklarace::ulohaEditoru(a) != modDeklarace::ulohaEditoru(b))
    return false;
  for (modDeklarace::DruhUctu d : modDeklarace::OddilyPolozek)
    for (qsizetype i = 0; i < modDeklarace::seznam(a, d).size(); ++i)
      if (modDeklarace::seznam(a, d)[i].Castka != modDeklarace::seznam(b, d)[i].Castka)
        return false;
  return true;
}

// Each question stands on the line the model says, as the text reader splits it.
void checkQuestionLines(const QStringList& lines, const modDeklarace::TaskModel& m) {
  for (qsizetype i = 0; i < m.SeznamOtazek.size(); ++i) {
    const modDeklarace::Otazka& q = m.SeznamOtazek[i];
    const int line = m.radekOtazky(int(i));
    FUZZ_CHECK(line >= 1 && line <= lines.size(), QString::number(line));
    const QString joined =
        QStringList{q.Zadani, q.Ucty[1], q.Ucty[2], q.Castka[1], q.Castka[2], q.PopisChyby}.join(
            u'#');
    FUZZ_CHECK(lines[line - 1] == joined, lines[line - 1] + QStringLiteral(" vs ") + joined);
  }
}

// Which postings a run makes: all of them, or (in a test, where a wrong
// answer leaves a question half posted) a part picked by the input.
struct Postings {
  QByteArrayView pattern;  // empty: every posting
  bool made(qsizetype question, int k) const {
    if (pattern.isEmpty()) return true;
    const qsizetype bit = question * 2 + k;
    return (pattern[(bit / 8) % pattern.size()] >> (bit % 8)) & 1;
  }
};

// Every question answered in the balance-sheet exercise through the run's
// own transitions: right where the postings say so, otherwise (a test) a
// wrong answer that fails the question. No right answer is refused, and
// each posting moves the list's total by its amount.
void runBalanceSheet(const modDeklarace::TaskModel& m, Postings postings) {
  beh::Beh b({modDeklarace::Cviceni::Rozvaha, !postings.pattern.isEmpty(), QString(),
              QStringLiteral("f"), QStringLiteral("f")},
             m);
  while (b.bezi()) {
    const modDeklarace::Otazka o = *b.otazka();
    const int cislo = b.CisloOtazky();
    for (int k = 1; k <= 2 && b.CisloOtazky() == cislo; ++k) {
      const std::optional<modDeklarace::NalezenaPolozka> p =
          modDeklarace::najdiPolozku(m, o.Ucty[k]);
      FUZZ_CHECK(p && (p->druh == modDeklarace::DruhUctu::Aktivum ||
                       p->druh == modDeklarace::DruhUctu::Pasivum));
      const beh::Ucet ucet{p->druh, p->index};
      const rozvaha::Volba v = rozvaha::vyber(b, ucet);
      FUZZ_CHECK(v.zeptat, o.Zadani);
      const std::optional<int32_t> c = modDeklarace::castkaOtazky(o, v.krok);
      FUZZ_CHECK(c.has_value());
      // Neither answer fits a change of zero: the question cannot be done.
      if (*c == 0) return;
      const auto spravna = *c > 0 ? zaznam::Odpoved::Pricist : zaznam::Odpoved::Odecist;
      FUZZ_CHECK(rozvaha::spravnaOdpoved(spravna, *c));
      const int64_t pred = b.soucet(p->druh);
      if (postings.made(cislo - 1, k)) {
        const rozvaha::Odpoved r = rozvaha::odpovez(b, ucet, v.krok, spravna);
        FUZZ_CHECK(r.zauctovani.has_value() && r.prechod != beh::Prechod::MimoRozsah, o.Zadani);
        FUZZ_CHECK(b.soucet(p->druh) == pred + *c);
        const rozvaha::Pohyby pohyby = rozvaha::pohyby(b, p->druh);
        FUZZ_CHECK(rozvaha::radky(pohyby).size() ==
                   rozvaha::radekNovehoPohybu(pohyby, int(pohyby.size()) - 1));
      } else {
        const auto spatna = *c > 0 ? zaznam::Odpoved::Odecist : zaznam::Odpoved::Pricist;
        const rozvaha::Odpoved r = rozvaha::odpovez(b, ucet, v.krok, spatna);
        FUZZ_CHECK(!r.zauctovani && b.soucet(p->druh) == pred);
        FUZZ_CHECK(r.prechod == beh::Prechod::DalsiOtazka || r.prechod == beh::Prechod::Konec);
      }
    }
  }
  FUZZ_CHECK(b.CisloOtazky() == b.PocetOtazek() + 1);
}

// Every question pressed right on the T-account board: no side's total
// leaves what the control holds.
void runTAccounts(const modDeklarace::TaskModel& m, Postings postings) {
  const QVector<tucty::PolozkaTabule> poradi = tucty::poradiTabule(m);
  FUZZ_CHECK(poradi.size() == m.itemCount());
  // The MD and D totals of each T account, by its list and place.
  QHash<std::pair<int, int>, std::pair<int64_t, int64_t>> strany;
  const auto zapis = [&](modDeklarace::DruhUctu druh, int index, bool naMD, int64_t castka) {
    auto& s = strany[{int(druh), index}];
    (naMD ? s.first : s.second) += castka;
    FUZZ_CHECK(s.first <= INT32_MAX && s.second <= INT32_MAX,
               modDeklarace::seznam(m, druh)[index].Nazev);
  };
  for (const tucty::PolozkaTabule& p : poradi) {
    const int32_t castka = tucty::polozka(m, p).Castka;
    const tucty::PocatecniZapis z = tucty::pocatecniZapis(p.druh, castka);
    FUZZ_CHECK(z.castka >= 0 && z.castka == (castka < 0 ? -int64_t(castka) : int64_t(castka)));
    // The entry's side and the closing balance agree on the sign.
    const auto zustatek =
        tucty::konecnyZustatek(p.druh, z.naMD ? z.castka : 0, z.naMD ? 0 : z.castka);
    FUZZ_CHECK(zustatek && *zustatek == castka);
    zapis(p.druh, p.index, z.naMD, z.castka);
  }
  // Every question pressed right through the run's own transitions.
  beh::Beh b(
      {modDeklarace::Cviceni::Tucty, false, QString(), QStringLiteral("f"), QStringLiteral("f")},
      m);
  while (b.bezi()) {
    const modDeklarace::Otazka o = *b.otazka();
    const qsizetype i = b.CisloOtazky() - 1;
    for (int k = 1; k <= 2; ++k) {
      const std::optional<modDeklarace::NalezenaPolozka> ucet =
          modDeklarace::najdiPolozku(m, o.Ucty[k]);
      FUZZ_CHECK(ucet.has_value());
      const std::optional<int32_t> c = modDeklarace::castkaOtazky(o, k);
      FUZZ_CHECK(c.has_value());
      const bool naMD = modDeklarace::zmenaNaMD(ucet->druh, *c);
      const tucty::Stisk s = tucty::stiskni(b, {ucet->druh, ucet->index}, naMD);
      FUZZ_CHECK(s.zauctovani && s.zauctovani->castka == *c, o.Zadani);
      FUZZ_CHECK((s.prechod == beh::Prechod::Zauctovano) == (k == 1));
      if (postings.made(i, k))
        zapis(ucet->druh, ucet->index, naMD, *c < 0 ? -int64_t(*c) : int64_t(*c));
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
  // The editor opens the bytes as it opens a file: its text page holds the
  // lines the loader reads.
  const QString text = modDeklarace::textSouboru(bytes);
  const modDeklarace::StavEditoru stav = modDeklarace::stavTextu(QStringLiteral("Úloha"), text);
  const modDeklarace::RozborTextu rozbor = modDeklarace::rozeberText(stav.text);
  FUZZ_CHECK(stav.textPlatny == rozbor.uloha.has_value());
  modDeklarace::TaskModel model;
  const modDeklarace::Nacteni n = modDeklarace::nactiUlohu(bytes, model);
  // The same bytes into a model that holds the previous input's task, its
  // questions overwritten in place: the same result.
  static modDeklarace::TaskModel drivejsi;
  const modDeklarace::Nacteni nd = modDeklarace::nactiUlohu(bytes, drivejsi);
  FUZZ_CHECK(nd.vysledek == n.vysledek && nd.duvod == n.duvod, nd.duvod);
  if (n.ok()) FUZZ_CHECK(sameTask(model, drivejsi));

  // What the editor reads and finds without a fault, the loader takes, and
  // what the editor writes of it loads as the same task and runs.
  if (rozbor.uloha && !modDeklarace::maChybuUlohy(modDeklarace::nalezyEditoru(stav))) {
    FUZZ_CHECK(n.ok(), n.duvod);
    // Into a model that holds the previous input's task.
    static modDeklarace::TaskModel ulozena;
    const modDeklarace::Nacteni m =
        modDeklarace::nactiUlohu(modDeklarace::bajtyUlohy(*rozbor.uloha), ulozena);
    FUZZ_CHECK(m.ok(), m.duvod);
    FUZZ_CHECK(modDeklarace::ulohaEditoru(ulozena) == *rozbor.uloha);
    FUZZ_CHECK(
        modDeklarace::zkontrolujProCviceni(ulozena, modDeklarace::druhUlohy(ulozena)).isEmpty(),
        modDeklarace::zkontrolujProCviceni(ulozena, modDeklarace::druhUlohy(ulozena)));
  }

  // Both follow one grammar; the loader checks the fields besides.
  if (!rozbor.uloha) FUZZ_CHECK(!n.ok(), rozbor.duvod);
  if (!n.ok()) {
    FUZZ_CHECK(!n.duvod.isEmpty());
    FUZZ_CHECK(n.zprava().startsWith(modDeklarace::ChybnyFormat));
    return 0;
  }
  // The loader and the editor's text reader read every accepted file the same.
  FUZZ_CHECK(rozbor.uloha.has_value(), rozbor.duvod);
  FUZZ_CHECK(*rozbor.uloha == modDeklarace::ulohaEditoru(model));
  checkQuestionLines(scripting::splitLines(text), model);
  modDeklarace::TaskModel again;
  FUZZ_CHECK(modDeklarace::nactiUlohu(bytes, again).ok());
  FUZZ_CHECK(sameTask(model, again) && model.PrvniRadekOtazek == again.PrvniRadekOtazek &&
             model.PrazdneRadky == again.PrazdneRadky);
  // Loaded again into a model that holds it: the questions are overwritten
  // in place; and with a copy of the model kept, the copy stays as it was.
  FUZZ_CHECK(modDeklarace::nactiUlohu(bytes, again).ok());
  FUZZ_CHECK(sameTask(model, again));
  const modDeklarace::TaskModel kopie = again;
  FUZZ_CHECK(modDeklarace::nactiUlohu(bytes, again).ok());
  FUZZ_CHECK(sameTask(model, again) && sameTask(model, kopie));

  // Round trip: loading what the writer wrote gives the same task (a task
  // the file's code page can hold).
  if (modDeklarace::Katalog::znakyMimo1250(
          modDeklarace::textUlohy(modDeklarace::ulohaEditoru(model)))
          .isEmpty()) {
    modDeklarace::TaskModel& zapsana = again;  // over the task it holds
    const modDeklarace::Nacteni z = modDeklarace::nactiUlohu(
        modDeklarace::bajtyUlohy(modDeklarace::ulohaEditoru(model)), zapsana);
    FUZZ_CHECK(z.ok(), z.duvod);
    FUZZ_CHECK(sameTask(model, zapsana));
  }

  for (const modDeklarace::Otazka& o : model.SeznamOtazek)
    for (int k = 1; k <= 2; ++k) {
      FUZZ_CHECK(modDeklarace::najdiPolozku(model, o.Ucty[k]).has_value(), o.Ucty[k]);
      FUZZ_CHECK(modDeklarace::castkaOtazky(o, k).has_value(), o.Castka[k]);
    }
  // A task the start refuses, the editor refuses too.
  const modDeklarace::Cviceni druh = modDeklarace::druhUlohy(model);
  if (!modDeklarace::zkontrolujProCviceni(model, druh).isEmpty())
    FUZZ_CHECK(modDeklarace::maChybu(modDeklarace::zkontrolujUlohu(model)),
               modDeklarace::zkontrolujProCviceni(model, druh));
  const Postings all{}, part{QByteArrayView(bytes)};
  if (modDeklarace::zkontrolujProCviceni(model, modDeklarace::Cviceni::Rozvaha).isEmpty()) {
    runBalanceSheet(model, all);
    runBalanceSheet(model, part);
  }
  if (modDeklarace::zkontrolujProCviceni(model, modDeklarace::Cviceni::Tucty).isEmpty()) {
    runTAccounts(model, all);
    runTAccounts(model, part);
  }
  // The overview's figures, opening and closing.
  for (modDeklarace::DruhUctu d : {modDeklarace::DruhUctu::Aktivum, modDeklarace::DruhUctu::Pasivum,
                                   modDeklarace::DruhUctu::Vynos, modDeklarace::DruhUctu::Naklad}) {
    const prehled::Seznam s = prehled::zPolozek(modDeklarace::seznam(model, d));
    int64_t soucet = 0;
    for (const modDeklarace::PolozkaUlohy& p : modDeklarace::seznam(model, d)) soucet += p.Castka;
    FUZZ_CHECK(s.celkem == soucet);
  }
  const auto v = prehled::spocitej(prehled::zPolozek(model.SeznamNakladu).celkem,
                                   prehled::zPolozek(model.SeznamVynosu).celkem);
  FUZZ_CHECK(v.castka >= 0);
  return 0;
}
