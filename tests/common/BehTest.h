#pragma once
// Driving a run in tests without an exercise form: the open question
// answered right, or a wrong answer, through the run's own transitions.

#include "Beh.h"

namespace testsupport {

// Posting k of the open question as its sign says: on the side the
// account's kind and the change put it.
inline zaznam::Zauctovani spravneZauctovani(const beh::Beh& b, int k) {
  const modDeklarace::Otazka& o = *b.otazka();
  const auto p = modDeklarace::najdiPolozku(b.uloha(), o.Ucty[k]);
  zaznam::Zauctovani z;
  z.krok = k;
  z.ucet = o.Ucty[k];
  z.druh = p->druh;
  z.index = p->index;
  z.castka = *modDeklarace::castkaOtazky(o, k);
  z.naMD = zaznam::naStraneMD(p->druh, z.castka);
  return z;
}

// Posting k of the open question accepted as a right answer.
inline beh::Prechod zauctujSpravne(beh::Beh& b, int k) {
  zaznam::OdpovedStudenta a;
  a.ucet = b.otazka()->Ucty[k];
  a.odpoved = zaznam::Odpoved::PlusMD;
  return b.zauctuj(a, spravneZauctovani(b, k));
}

// Both postings of the open question answered right.
inline beh::Prechod odpovezSpravne(beh::Beh& b) {
  zauctujSpravne(b, 1);
  return zauctujSpravne(b, 2);
}

// A wrong answer: an account the question does not touch.
inline beh::Prechod odpovezSpatne(beh::Beh& b, const QString& ucet) {
  zaznam::OdpovedStudenta a;
  a.ucet = ucet;
  a.odpoved = zaznam::Odpoved::PlusMD;
  a.pravidlo = QStringLiteral("Účetní případ se tohoto účtu netýká");
  return b.chyba(a);
}

}  // namespace testsupport
