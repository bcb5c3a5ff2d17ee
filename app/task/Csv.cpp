#include "Csv.h"

#include <QRegularExpression>
#include <cmath>

namespace csv {

QString pole(const QString& text) {
  static const QRegularExpression plainNumber(
      QRegularExpression::anchoredPattern(QStringLiteral("[-+]?\\d+(,\\d+)?")));
  QString t = text;
  if (!t.isEmpty() && QStringLiteral("=+-@\t\r").contains(t.front()) &&
      !plainNumber.match(t).hasMatch())
    t.prepend(QLatin1Char('\''));
  if (t.contains(QLatin1Char(';')) || t.contains(QLatin1Char('"')) ||
      t.contains(QLatin1Char('\n')) || t.contains(QLatin1Char('\r'))) {
    t.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    t = QLatin1Char('"') + t + QLatin1Char('"');
  }
  return t;
}

QString cislo(double hodnota, int desetin) {
  if (!std::isfinite(hodnota)) return {};
  QString t = QString::number(hodnota, 'f', desetin);
  if (t.contains(QLatin1Char('.'))) {
    while (t.endsWith(QLatin1Char('0'))) t.chop(1);
    if (t.endsWith(QLatin1Char('.'))) t.chop(1);
  }
  if (t == QLatin1String("-0")) t = QStringLiteral("0");
  return t.replace(QLatin1Char('.'), QLatin1Char(','));
}

QByteArray soubor(const QVector<QStringList>& radky) {
  QString text;
  for (const QStringList& radek : radky) {
    QStringList pole_;
    pole_.reserve(radek.size());
    for (const QString& p : radek) pole_ << pole(p);
    text += pole_.join(QLatin1Char(';')) + QStringLiteral("\r\n");
  }
  return QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
}

}  // namespace csv
