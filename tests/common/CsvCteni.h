#pragma once
// Reads back what csv::soubor writes, as a spreadsheet would: the
// byte-order mark, ";" between fields, fields in double quotes with doubled
// quotes inside and line breaks kept, CR LF or LF between rows.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

namespace testsupport {

struct CsvSoubor {
  bool maBom = false;
  bool jenCrLf = true;  // every row ends in CR LF
  QVector<QStringList> radky;
};

inline CsvSoubor ctiCsv(const QByteArray& data) {
  CsvSoubor s;
  QByteArray bajty = data;
  if (bajty.startsWith("\xEF\xBB\xBF")) {
    s.maBom = true;
    bajty.remove(0, 3);
  }
  const QString text = QString::fromUtf8(bajty);
  QStringList radek;
  QString pole;
  bool vUvozovkach = false, rozpracovano = false;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (vUvozovkach) {
      if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
        pole += u'"';
        ++i;
      } else if (c == u'"') {
        vUvozovkach = false;
      } else {
        pole += c;
      }
      continue;
    }
    if (c == u'"' && pole.isEmpty()) {
      vUvozovkach = true;
      rozpracovano = true;
    } else if (c == u';') {
      radek << pole;
      pole.clear();
      rozpracovano = true;
    } else if (c == u'\r' || c == u'\n') {
      if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
        ++i;
      else
        s.jenCrLf = false;
      radek << pole;
      s.radky.append(radek);
      radek.clear();
      pole.clear();
      rozpracovano = false;
    } else {
      pole += c;
      rozpracovano = true;
    }
  }
  if (rozpracovano || !pole.isEmpty()) {
    radek << pole;
    s.radky.append(radek);
    s.jenCrLf = false;
  }
  return s;
}

}  // namespace testsupport
