#include "NastaveniSpojeni.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QSet>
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
  } else if (klic == QLatin1String("sslmode")) {
    if (!jeRezimSifrovani(hodnota)) {
      *chyba = QStringLiteral("Neznámý způsob šifrování „%1“.").arg(hodnota);
      return false;
    }
    n.sifrovani = hodnota;
  } else if (klic == QLatin1String("sslrootcert")) {
    if (hodnota.contains(QLatin1Char(';'))) {
      *chyba = QStringLiteral("Cesta k certifikátu nesmí obsahovat středník.");
      return false;
    }
    n.certifikatCA = hodnota;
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

bool jeRezimSifrovani(const QString& rezim) {
  static const QStringList rezimy{QStringLiteral("disable"),   QStringLiteral("allow"),
                                  QStringLiteral("prefer"),    QStringLiteral("require"),
                                  QStringLiteral("verify-ca"), QStringLiteral("verify-full")};
  return rezimy.contains(rezim);
}

bool jeMistniServer(const QString& server) {
  QString s = server.trimmed();
  if (s.isEmpty()) s = qEnvironmentVariable("PGHOST").trimmed();
  if (s.isEmpty() || s.startsWith(QLatin1Char('/')) || s.startsWith(QLatin1Char('@'))) return true;
  s = s.toLower();
  return s == QLatin1String("localhost") || s.endsWith(QLatin1String(".localhost")) ||
         s.startsWith(QLatin1String("127.")) || s == QLatin1String("::1") ||
         s == QLatin1String("[::1]");
}

QString vychoziSifrovani(const QString& server) {
  return jeMistniServer(server) ? SIFROVAT_JE_LI_TO_MOZNE : SIFROVAT_A_OVERIT;
}

QString volbyPripojeni(const NastaveniSpojeni& n) {
  QStringList volby;
  const auto pridej = [&volby](const QString& klic, const QString& hodnota) {
    volby << klic + QLatin1Char('=') + vUvozovkach(hodnota);
  };
  QSet<QString> dane;
  // The user's "options", command-line switches of the server: from the
  // URI, else from PGOPTIONS, which ours would otherwise hide.
  QString moznosti = qEnvironmentVariable("PGOPTIONS");
  for (const auto& [klic, hodnota] : n.volby) {
    if (klic == QLatin1String("options")) {
      moznosti = hodnota;
      continue;
    }
    pridej(klic, hodnota);
    dane.insert(klic);
  }
  if (!n.sifrovani.isEmpty()) pridej(QStringLiteral("sslmode"), n.sifrovani);
  if (!n.certifikatCA.isEmpty()) pridej(QStringLiteral("sslrootcert"), n.certifikatCA);
  if (!dane.contains(QStringLiteral("connect_timeout")) && n.casovyLimit > 0)
    pridej(QStringLiteral("connect_timeout"), QString::number(n.casovyLimit));
  if (!dane.contains(QStringLiteral("application_name")) && !n.aplikace.isEmpty())
    pridej(QStringLiteral("application_name"), n.aplikace);
  // A peer that is gone is noticed within a minute even while nothing is
  // sent: keep-alives after 30 s of quiet, three tries 10 s apart.
  if (!dane.contains(QStringLiteral("keepalives"))) {
    pridej(QStringLiteral("keepalives"), QStringLiteral("1"));
    for (const auto& [klic, hodnota] : {std::pair{"keepalives_idle", "30"},
                                        {"keepalives_interval", "10"},
                                        {"keepalives_count", "3"}})
      if (!dane.contains(QLatin1String(klic))) pridej(QLatin1String(klic), QLatin1String(hodnota));
  }
  // Ours first: a switch of the user's own, later, wins.
  if (n.limitPrikazu > 0)
    moznosti = QStringLiteral("-c statement_timeout=%1s").arg(n.limitPrikazu) +
               (moznosti.isEmpty() ? QString() : QLatin1Char(' ') + moznosti);
  if (!moznosti.isEmpty()) pridej(QStringLiteral("options"), moznosti);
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
