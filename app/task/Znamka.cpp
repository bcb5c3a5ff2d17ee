#include "Znamka.h"

#include <QRegularExpression>
#include <QStringList>
#include <QtMath>

namespace {

// Tenths of a per cent as shown: "66,6", "100".
QString textDesetin(qint64 desetiny) {
  QString t = QString::number(desetiny / 10);
  if (desetiny % 10 != 0) t += QLatin1Char(',') + QString::number(qAbs(desetiny % 10));
  return t;
}

}  // namespace

QString chybaStupnice(const Stupnice& s) {
  for (int i = 0; i < 4; ++i) {
    const double m = s.meze[size_t(i)];
    if (!(m >= 0 && m <= 100))
      return QStringLiteral("Hranice známky %1 musí ležet mezi 0 a 100 %.").arg(i + 1);
    if (i > 0 && !(m < s.meze[size_t(i - 1)]))
      return QStringLiteral("Hranice známky %1 musí být nižší než hranice známky %2.")
          .arg(i + 1)
          .arg(i);
  }
  return {};
}

int znamkaZaProcenta(double procenta, const Stupnice& stupnice) {
  for (int i = 0; i < 4; ++i)
    if (procenta >= stupnice.meze[size_t(i)]) return i + 1;
  return 5;
}

double podilSpravnych(int zodpovezeno, int pocetOtazek) {
  if (pocetOtazek <= 0) return 0;
  return 100.0 * zodpovezeno / pocetOtazek;
}

QString textProcent(int zodpovezeno, int pocetOtazek) {
  if (pocetOtazek <= 0) return QStringLiteral("0 %");
  return textDesetin(qint64(1000) * zodpovezeno / pocetOtazek) + QStringLiteral(" %");
}

QString cisloProcent(double procenta) {
  if (!std::isfinite(procenta)) return QStringLiteral("0");
  return textDesetin(qint64(std::floor(procenta * 10 + 1e-6)));
}

std::optional<double> ctiProcenta(const QString& text) {
  static const QRegularExpression vzor(QRegularExpression::anchoredPattern(
      QStringLiteral("\\s*(\\d{1,3})(?:[,.](\\d))?\\s*%?\\s*")));
  const QRegularExpressionMatch m = vzor.match(text);
  if (!m.hasMatch()) return std::nullopt;
  double hodnota = m.captured(1).toDouble();
  if (!m.captured(2).isEmpty()) hodnota += m.captured(2).toDouble() / 10;
  if (hodnota > 100) return std::nullopt;
  return hodnota;
}

QString textStupnice(const Stupnice& s) {
  QStringList casti;
  for (int i = 0; i < 4; ++i) {
    const double m = s.meze[size_t(i)];
    casti << QStringLiteral("%1 od %2 %").arg(i + 1).arg(cisloProcent(m));
  }
  return casti.join(QStringLiteral(", ")) + QStringLiteral(", jinak 5");
}

QString mezeStupnice(const Stupnice& s) {
  QStringList t;
  for (double m : s.meze) t << QString::number(m, 'g', 17);
  return t.join(QLatin1Char(' '));
}

std::optional<Stupnice> stupniceZMezi(const QString& text) {
  Stupnice s;
  const QStringList t = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  if (t.size() != qsizetype(s.meze.size())) return std::nullopt;
  for (size_t i = 0; i < s.meze.size(); ++i) {
    bool ok = false;
    s.meze[i] = t[qsizetype(i)].toDouble(&ok);
    if (!ok) return std::nullopt;
  }
  return s;
}
