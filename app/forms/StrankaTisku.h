#pragma once
// What every printout's page shares: A4 portrait with margins of 15 mm,
// the title block at its top and the page number at its bottom.

#include <QString>

class QPainter;
class QPrinter;

namespace strankaTisku {

// The title block's and the page number's heights, in mm.
inline constexpr double Zahlavi = 22;
inline constexpr double Paticka = 8;

// A4 portrait, margins of 15 mm, the document named dokument.
void pripravA4(QPrinter& printer, const QString& dokument);

// The frame of page strana (from 1) of stran on a page sirka x vyska
// (printer pixels, mm of them to a millimetre): titulek large on the left,
// vpravo on the right of it, "Úloha: <uloha>" under them, a rule; the page
// number at the bottom.
void kresliOkraje(QPainter& p, double sirka, double vyska, double mm, const QString& titulek,
                  const QString& vpravo, const QString& uloha, int strana, int stran);

}  // namespace strankaTisku
