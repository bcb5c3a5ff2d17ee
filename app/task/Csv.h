#pragma once
// Tables saved for the spreadsheet programs schools use: UTF-8 with a
// byte-order mark, ";" between fields, lines ending in CR LF, Czech decimal
// commas. Such a file opens in a Czech spreadsheet as it is.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

namespace csv {

// One field as written: in double quotes (a quote inside doubled) when it
// holds ";", a quote or a line break. Text a spreadsheet would run as a
// formula (beginning "=", "+", "-", "@", a tab or CR) and that is no plain
// number gets an apostrophe in front.
QString pole(const QString& text);

// A number with a decimal comma and at most desetin decimals, trailing
// zeros left out: 66.67 -> "66,67", 90.0 -> "90".
QString cislo(double hodnota, int desetin);

// The whole file: the byte-order mark, then each row's fields joined by ";"
// and ended by CR LF.
QByteArray soubor(const QVector<QStringList>& radky);

}  // namespace csv
