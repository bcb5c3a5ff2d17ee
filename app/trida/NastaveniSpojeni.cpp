#include "NastaveniSpojeni.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QUrl>

namespace trida {

namespace {

// Percent-escapes decoded as UTF-8; nothing when an escape is broken.
std::optional<QString> dekoduj(const QString& text) {
  static const QRegularExpression escape(QStringLiteral("%(?![0-9A-Fa-f]{2})"));
  if (escape.match(text).hasMatch()) return std::nullopt;
  return QUrl::fromPercentEncoding(text.toUtf8());
}

bool jePort(const QString& text, int* port) {
  static const QRegularExpression cislice(
      QRegularExpression::anchoredPattern(QStringLiteral("\\d{1,5}")));
  if (!cislice.match(text).hasMatch()) return false;
  const int p = text.toInt();
  if (p < 1 || p > 65535) return false;
  *port = p;
  return true;
}

// libpq's value quoting: in single quotes, a quote or backslash escaped.
QString vUvozovkach(QString hodnota) {
  hodnota.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
  hodnota.replace(QLatin1Char('\''), QStringLiteral("\\'"));
  return QLatin1Char('\'') + hodnota + QLatin1Char('\'');
}

bool nastavPole(NastaveniSpojeni& n, const QString& klic, const QString& hodnota, QString* chyba) {
  static const QRegularExpression jmenoVolby(
      QRegularExpression::anchoredPattern(QStringLiteral("[a-z_]+")));
  if (klic == QLatin1String("host")) {
    n.server = hodnota;
  } else if (klic == QLatin1String("port")) {
    if (!jePort(hodnota, &n.port)) {
      *chyba = QStringLiteral("Port musí být číslo od 1 do 65535.");
      return false;
    }
  } else if (klic == QLatin1String("dbname")) {
    n.databaze = hodnota;
  } else if (klic == QLatin1String("user")) {
    n.login = hodnota;
  } else if (klic == QLatin1String("password")) {
    n.heslo = hodnota;
  } else if (!jmenoVolby.match(klic).hasMatch()) {
    *chyba = QStringLiteral("Neznámý parametr spojení „%1“.").arg(klic);
    return false;
  } else if (hodnota.contains(QLatin1Char(';'))) {
    // The driver turns every ";" of its options into a blank.
    *chyba = QStringLiteral("Hodnota parametru „%1“ nesmí obsahovat středník.").arg(klic);
    return false;
  } else {
    n.volby.append({klic, hodnota});
  }
  return true;
}

}  // namespace

std::optional<NastaveniSpojeni> nastaveniZUri(const QString& uri, QString* chyba) {
  QString duvod;
  const auto selhani = [&](const QString& proc) {
    if (chyba) *chyba = proc;
    return std::optional<NastaveniSpojeni>();
  };
  NastaveniSpojeni n;
  const QString text = uri.trimmed();
  if (text.isEmpty()) return selhani(QStringLiteral("Adresa třídy je prázdná."));

  QString zbytek;
  for (const char* schema : {"postgresql://", "postgres://"}) {
    if (text.startsWith(QLatin1String(schema), Qt::CaseInsensitive)) {
      zbytek = text.mid(qsizetype(qstrlen(schema)));
      break;
    }
  }
  if (zbytek.isNull() && !text.contains(QStringLiteral("://"))) {
    // A bare name: the class's database on libpq's own server.
    static const QRegularExpression jmenoDatabaze(
        QRegularExpression::anchoredPattern(QStringLiteral("[^\\s=/?@:]+")));
    if (!jmenoDatabaze.match(text).hasMatch())
      return selhani(
          QStringLiteral("Adresa třídy má tvar postgresql://login@server:port/databáze nebo je to "
                         "jméno databáze."));
    n.databaze = text;
    return n;
  }
  if (zbytek.isNull()) return selhani(QStringLiteral("Adresa třídy musí začínat postgresql://."));

  // Parameters after "?", the database after the first "/", the login
  // before the last "@" of what stays.
  QString parametry;
  if (const qsizetype q = zbytek.indexOf(QLatin1Char('?')); q >= 0) {
    parametry = zbytek.mid(q + 1);
    zbytek.truncate(q);
  }
  if (const qsizetype s = zbytek.indexOf(QLatin1Char('/')); s >= 0) {
    const auto db = dekoduj(zbytek.mid(s + 1));
    if (!db) return selhani(QStringLiteral("Adresa třídy obsahuje chybné %-escape."));
    n.databaze = *db;
    zbytek.truncate(s);
  }
  if (const qsizetype z = zbytek.lastIndexOf(QLatin1Char('@')); z >= 0) {
    const QString uzivatel = zbytek.left(z);
    zbytek = zbytek.mid(z + 1);
    const qsizetype d = uzivatel.indexOf(QLatin1Char(':'));
    const auto login = dekoduj(d >= 0 ? uzivatel.left(d) : uzivatel);
    const auto heslo = d >= 0 ? dekoduj(uzivatel.mid(d + 1)) : std::optional<QString>(QString());
    if (!login || !heslo) return selhani(QStringLiteral("Adresa třídy obsahuje chybné %-escape."));
    n.login = *login;
    n.heslo = *heslo;
  }
  if (zbytek.contains(QLatin1Char(',')))
    return selhani(QStringLiteral("Adresa třídy smí jmenovat jen jeden server."));
  // The server: a name, an address, or an IPv6 address in brackets; then
  // an optional port.
  QString server = zbytek;
  QString port;
  if (server.startsWith(QLatin1Char('['))) {
    const qsizetype konec = server.indexOf(QLatin1Char(']'));
    if (konec < 0) return selhani(QStringLiteral("Adresa IPv6 v adrese třídy nemá „]“."));
    port = server.mid(konec + 1);
    server = server.mid(1, konec - 1);
    if (!port.isEmpty() && !port.startsWith(QLatin1Char(':')))
      return selhani(QStringLiteral("Za adresou IPv6 smí stát jen „:port“."));
    port = port.mid(1);
  } else if (const qsizetype d = server.lastIndexOf(QLatin1Char(':')); d >= 0) {
    port = server.mid(d + 1);
    server.truncate(d);
  }
  const auto dekodovanyServer = dekoduj(server);
  if (!dekodovanyServer) return selhani(QStringLiteral("Adresa třídy obsahuje chybné %-escape."));
  n.server = *dekodovanyServer;
  if (!port.isEmpty() && !jePort(port, &n.port))
    return selhani(QStringLiteral("Port musí být číslo od 1 do 65535."));

  if (!parametry.isEmpty()) {
    for (const QString& par : parametry.split(QLatin1Char('&'), Qt::SkipEmptyParts)) {
      const qsizetype r = par.indexOf(QLatin1Char('='));
      if (r <= 0)
        return selhani(QStringLiteral("Parametr „%1“ adresy třídy nemá hodnotu.").arg(par));
      const auto klic = dekoduj(par.left(r));
      const auto hodnota = dekoduj(par.mid(r + 1));
      if (!klic || !hodnota)
        return selhani(QStringLiteral("Adresa třídy obsahuje chybné %-escape."));
      if (!nastavPole(n, *klic, *hodnota, &duvod)) return selhani(duvod);
    }
  }
  return n;
}

QString volbyPripojeni(const NastaveniSpojeni& n) {
  QStringList volby;
  bool maLimit = false, maAplikaci = false;
  for (const auto& [klic, hodnota] : n.volby) {
    volby << klic + QLatin1Char('=') + vUvozovkach(hodnota);
    maLimit = maLimit || klic == QLatin1String("connect_timeout");
    maAplikaci = maAplikaci || klic == QLatin1String("application_name");
  }
  if (!maLimit && n.casovyLimit > 0)
    volby << QStringLiteral("connect_timeout=") + vUvozovkach(QString::number(n.casovyLimit));
  if (!maAplikaci && !n.aplikace.isEmpty())
    volby << QStringLiteral("application_name=") + vUvozovkach(n.aplikace);
  return volby.join(QLatin1Char(';'));
}

QString popisSpojeni(const NastaveniSpojeni& n) {
  QString t;
  if (!n.login.isEmpty()) t += n.login + QLatin1Char('@');
  t += n.server.isEmpty() ? QStringLiteral("(výchozí server)") : n.server;
  if (n.port > 0) t += QLatin1Char(':') + QString::number(n.port);
  if (!n.databaze.isEmpty()) t += QLatin1Char('/') + n.databaze;
  return t;
}

}  // namespace trida
