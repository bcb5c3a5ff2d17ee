#pragma once
// A student's answers given through each exercise's own judging (the
// balance sheet's choice and add-or-subtract, a press on a T account, a
// journal entry), without a form: the record they leave is the record the
// exercise leaves.

#include "PosouzeniRozvahy.h"
#include "PosouzeniTuctu.h"
#include "PosouzeniZapisu.h"
#include "UlohaBanka.h"

namespace testsupport {

inline beh::Ucet ucetRunu(const beh::Beh& b, const QString& nazev) {
  const auto p = modDeklarace::najdiPolozku(b.uloha(), nazev);
  if (!p) qFatal("no item %s", qPrintable(nazev));
  return {p->druh, p->index};
}

// The open question answered right, as its exercise takes it.
inline beh::Prechod odpovezVeCviceni(beh::Beh& b) {
  const modDeklarace::Otazka& o = *b.otazka();
  switch (b.DruhCviceni()) {
    case modDeklarace::Cviceni::Rozvaha: {
      beh::Prechod p = beh::Prechod::Nic;
      for (int k = 1; k <= 2; ++k) {
        const beh::Ucet u = ucetRunu(b, o.Ucty[k]);
        const rozvaha::Volba v = rozvaha::vyber(b, u);
        const int32_t c = *modDeklarace::castkaOtazky(o, v.krok);
        p = rozvaha::odpovez(b, u, v.krok,
                             c > 0 ? zaznam::Odpoved::Pricist : zaznam::Odpoved::Odecist)
                .prechod;
      }
      return p;
    }
    case modDeklarace::Cviceni::Tucty: {
      beh::Prechod p = beh::Prechod::Nic;
      for (int k = 1; k <= 2; ++k) {
        const beh::Ucet u = ucetRunu(b, o.Ucty[k]);
        p = tucty::stiskni(b, u, zaznam::naStraneMD(u.druh, *modDeklarace::castkaOtazky(o, k)))
                .prechod;
      }
      return p;
    }
    case modDeklarace::Cviceni::Zapisy: {
      const zaznam::StranyZapisu s = zaznam::stranyZapisu(b.uloha(), o);
      return zapisy::zauctuj(b, ucetRunu(b, o.Ucty[s.md]), ucetRunu(b, o.Ucty[s.d])).prechod;
    }
    case modDeklarace::Cviceni::Zadne: break;
  }
  return beh::Prechod::Nic;
}

// One wrong answer to the open question: an item it does not touch (netknuty)
// chosen, that T account pressed, the entry's sides swapped.
inline beh::Prechod chybujVeCviceni(beh::Beh& b, const QString& netknuty = NetknutyUcet) {
  const modDeklarace::Otazka& o = *b.otazka();
  switch (b.DruhCviceni()) {
    case modDeklarace::Cviceni::Rozvaha: return rozvaha::vyber(b, ucetRunu(b, netknuty)).prechod;
    case modDeklarace::Cviceni::Tucty:
      return tucty::stiskni(b, ucetRunu(b, netknuty), true).prechod;
    case modDeklarace::Cviceni::Zapisy: {
      const zaznam::StranyZapisu s = zaznam::stranyZapisu(b.uloha(), o);
      return zapisy::zauctuj(b, ucetRunu(b, o.Ucty[s.d]), ucetRunu(b, o.Ucty[s.md])).prechod;
    }
    case modDeklarace::Cviceni::Zadne: break;
  }
  return beh::Prechod::Nic;
}

// A run answered by plan, question by question: 'r' right, 'w' a wrong
// answer first (then, in practice, the right one), 'n' nothing more (the
// run is left there).
inline void odpovezPodlePlanu(beh::Beh& b, const QString& plan) {
  for (QChar c : plan) {
    if (b.skoncil() || c == u'n') return;
    if (c == u'w' && chybujVeCviceni(b) != beh::Prechod::Vysvetlit) continue;
    odpovezVeCviceni(b);
  }
}

}  // namespace testsupport
