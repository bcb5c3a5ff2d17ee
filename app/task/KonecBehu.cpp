#include "KonecBehu.h"

namespace konec {

QVector<Krok> kroky(modDeklarace::Cviceni cviceni, bool test, bool posledniDokoncena) {
  using modDeklarace::Cviceni;
  if (!test) {
    // The board offers its printout and goes; the lists and the journal
    // offer to practise again.
    if (cviceni == Cviceni::Tucty)
      return {Krok::Prehled, Krok::OtazkaTisk, Krok::ZavritPohled, Krok::Navrat};
    return {Krok::Prehled, Krok::OtazkaOpakovat, Krok::ZavritPohled, Krok::Navrat};
  }
  if (cviceni == Cviceni::Rozvaha) {
    // A wrong last answer closes the lists before the score, without the notice.
    if (!posledniDokoncena)
      return {Krok::Prehled, Krok::ZavritPohled, Krok::KonecTestu, Krok::Navrat};
    return {Krok::Prehled, Krok::KonecTestu, Krok::ZpravaDokonceno, Krok::ZavritPohled,
            Krok::Navrat};
  }
  // Every test leaves its view for the task list: a finished board or
  // journal would face the student with every way out off.
  return {Krok::Prehled, Krok::KonecTestu, Krok::ZavritPohled, Krok::Navrat};
}

}  // namespace konec
