#include "Hodnoceni.h"

#include <QtGlobal>

namespace hodnoceni {

int znamkaZaProcenta(double procenta, const Stupnice& stupnice) {
  for (int i = 0; i < 4; ++i)
    if (procenta >= stupnice.hranice[i]) return i + 1;
  return 5;
}

double podilSpravnych(int zodpovezeno, int pocetOtazek) {
  if (pocetOtazek <= 0) return 0;
  return 100.0 * zodpovezeno / pocetOtazek;
}

QString textProcent(int zodpovezeno, int pocetOtazek) {
  if (pocetOtazek <= 0) return QStringLiteral("0 %");
  const qint64 desetiny = qint64(1000) * zodpovezeno / pocetOtazek;
  QString t = QString::number(desetiny / 10);
  if (desetiny % 10 != 0) t += QLatin1Char(',') + QString::number(qAbs(desetiny % 10));
  return t + QStringLiteral(" %");
}

}  // namespace hodnoceni
