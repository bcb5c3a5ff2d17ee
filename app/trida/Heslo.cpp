#include "Heslo.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>

namespace trida {

namespace {

QByteArray hmac(const QByteArray& klic, const QByteArray& zprava) {
  return QMessageAuthenticationCode::hash(zprava, klic, QCryptographicHash::Sha256);
}

// PBKDF2 with HMAC-SHA-256, one block: the key is as long as the hash.
QByteArray pbkdf2(const QByteArray& heslo, const QByteArray& sul, int iteraci) {
  QMessageAuthenticationCode mac(QCryptographicHash::Sha256, heslo);
  mac.addData(sul + QByteArray("\0\0\0\1", 4));
  QByteArray u = mac.result();
  QByteArray klic = u;
  for (int i = 1; i < iteraci; ++i) {
    mac.reset();
    mac.addData(u);
    u = mac.result();
    for (qsizetype k = 0; k < klic.size(); ++k) klic[k] = char(klic[k] ^ u[k]);
  }
  return klic;
}

}  // namespace

QString noveHeslo() {
  static const char znaky[] = "abcdefghjkmnpqrstuvwxyz23456789";
  constexpr quint32 pocetZnaku = sizeof(znaky) - 1;
  QRandomGenerator* nahoda = QRandomGenerator::system();
  QString heslo;
  for (int i = 0; i < 12; ++i) {
    if (i > 0 && i % 4 == 0) heslo += QLatin1Char('-');
    heslo += QLatin1Char(znaky[nahoda->bounded(pocetZnaku)]);
  }
  return heslo;
}

QString overovacScram(const QString& heslo, const QByteArray& sul, int iteraci) {
  const QByteArray solene = pbkdf2(heslo.toUtf8(), sul, iteraci);
  const QByteArray klientsky = hmac(solene, QByteArrayLiteral("Client Key"));
  const QByteArray ulozeny = QCryptographicHash::hash(klientsky, QCryptographicHash::Sha256);
  const QByteArray serverovy = hmac(solene, QByteArrayLiteral("Server Key"));
  return QStringLiteral("SCRAM-SHA-256$%1:%2$%3:%4")
      .arg(iteraci)
      .arg(QString::fromLatin1(sul.toBase64()), QString::fromLatin1(ulozeny.toBase64()),
           QString::fromLatin1(serverovy.toBase64()));
}

QString overovacScram(const QString& heslo) {
  QByteArray sul(16, '\0');
  QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(sul.data()), 4);
  return overovacScram(heslo, sul);
}

}  // namespace trida
