#include "ZapisyPravidla.h"

#include <QRegularExpression>
#include <algorithm>
#include <numeric>

namespace zapisy {

namespace {

// Letter case and diacritics aside: "Bankovní" and "bankovni" compare equal.
QString bezDiakritiky(const QString& text) {
  QString t = text.normalized(QString::NormalizationForm_D);
  t.removeIf([](QChar c) { return c.category() == QChar::Mark_NonSpacing; });
  return t.toCaseFolded();
}

bool jenCislice(const QString& text) {
  return !text.isEmpty() &&
         std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

}  // namespace

int najdiUcet(const QStringList& nazvy, const QString& text) {
  const QString t = text.trimmed();
  if (t.isEmpty()) return -1;
  for (int i = 0; i < nazvy.size(); ++i)
    if (nazvy[i].compare(t, Qt::CaseInsensitive) == 0) return i;
  if (jenCislice(t)) {
    const QString cislo = QLatin1Char('(') + t + QLatin1Char(')');
    for (int i = 0; i < nazvy.size(); ++i)
      if (nazvy[i].contains(cislo)) return i;
  }
  const QString zacatek = bezDiakritiky(t);
  for (int i = 0; i < nazvy.size(); ++i)
    if (bezDiakritiky(nazvy[i]).startsWith(zacatek)) return i;
  return -1;
}

QVector<int> poradiUctu(const QStringList& nazvy) {
  QVector<int> poradi(nazvy.size());
  std::iota(poradi.begin(), poradi.end(), 0);
  // The number in brackets at the end, as its parts: "221.1" is {221, 1}.
  static const QRegularExpression cislo(QStringLiteral("\\(([0-9][0-9.,\\- ]*)\\)\\s*$"));
  static const QRegularExpression oddelovac(QStringLiteral("[^0-9]+"));
  QVector<QVector<qint64>> klice;
  for (const QString& n : nazvy) {
    const QRegularExpressionMatch m = cislo.match(n);
    if (!m.hasMatch()) return poradi;
    QVector<qint64> klic;
    for (const QString& cast : m.captured(1).split(oddelovac, Qt::SkipEmptyParts))
      klic << cast.left(18).toLongLong();
    klice << klic;
  }
  std::stable_sort(poradi.begin(), poradi.end(), [&](int a, int b) { return klice[a] < klice[b]; });
  return poradi;
}

namespace {

RadekDeniku radek(const zaznam::ZapisDeniku& z) {
  return {z.otazka, z.zadani, z.castka, z.md, z.d};
}

}  // namespace

RadekDeniku radekDeniku(const zaznam::ZaznamBehu& zaznam, int od) {
  return radek(zaznam::zapisDeniku(zaznam, od));
}

QVector<RadekDeniku> radkyDeniku(const zaznam::ZaznamBehu& zaznam) {
  QVector<RadekDeniku> radky;
  for (const zaznam::ZapisDeniku& z : zaznam::denik(zaznam)) radky << radek(z);
  return radky;
}

}  // namespace zapisy
