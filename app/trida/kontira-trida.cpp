// kontira-trida: the administration of a class on the school's PostgreSQL
// server. See napovedaPrikazu() for its commands.
#include "Csv.h"
#include "PrikazTridy.h"
#include "Trida.h"
#include "VypisTridy.h"

#include <termios.h>
#include <unistd.h>
#include <QCoreApplication>
#include <cstdio>
#include <cstring>

namespace {

using trida::PrikazTridy;

void vypis(const QString& text) {
  std::fputs(text.toUtf8().constData(), stdout);
  std::fflush(stdout);
}

int selhani(const QString& text) {
  std::fputs((QStringLiteral("kontira-trida: ") + text + QLatin1Char('\n')).toUtf8().constData(),
             stderr);
  return 1;
}

// The password, from the terminal without echo, or the first line of the
// standard input when it is no terminal. Held in memory only.
std::optional<QString> ctiHeslo() {
  char radek[1024];
  const bool terminal = isatty(STDIN_FILENO) != 0;
  termios puvodni{};
  if (terminal) {
    std::fputs("Heslo: ", stderr);
    std::fflush(stderr);
    tcgetattr(STDIN_FILENO, &puvodni);
    termios bezOzveny = puvodni;
    bezOzveny.c_lflag &= ~tcflag_t(ECHO);
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &bezOzveny);
  }
  const bool precteno = std::fgets(radek, sizeof radek, stdin) != nullptr;
  if (terminal) {
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &puvodni);
    std::fputc('\n', stderr);
  }
  if (!precteno) return std::nullopt;
  QString heslo = QString::fromUtf8(radek);
  std::memset(radek, 0, sizeof radek);
  while (heslo.endsWith(QLatin1Char('\n')) || heslo.endsWith(QLatin1Char('\r'))) heslo.chop(1);
  return heslo;
}

int init(trida::Trida& t) {
  int puvodni = 0;
  if (!t.aktualizujSchema(trida::VERZE_SCHEMATU, &puvodni)) return selhani(t.chyba().text);
  if (puvodni == 0)
    vypis(QStringLiteral("Třída byla založena (schéma verze %1).\n").arg(trida::VERZE_SCHEMATU));
  else if (puvodni < trida::VERZE_SCHEMATU)
    vypis(QStringLiteral("Schéma třídy bylo povýšeno z verze %1 na verzi %2.\n")
              .arg(puvodni)
              .arg(trida::VERZE_SCHEMATU));
  else
    vypis(QStringLiteral("Schéma třídy je aktuální (verze %1); nic se nezměnilo.\n").arg(puvodni));
  return 0;
}

int pridej(trida::Trida& t, const PrikazTridy& p) {
  const bool ucitel = p.druh == PrikazTridy::Druh::PridejUcitele;
  const auto heslo = t.pridejClena(p.login, p.jmeno, ucitel);
  if (!heslo) return selhani(t.chyba().text);
  vypis(QStringLiteral("%1 %2 (%3) byl přidán do třídy.\n"
                       "Jeho heslo se ukazuje jen teď a nikde se neukládá:\n%4\n")
            .arg(ucitel ? QStringLiteral("Učitel") : QStringLiteral("Student"), p.login,
                 p.jmeno.trimmed(), *heslo));
  return 0;
}

int vypisVysledky(trida::Trida& t, const PrikazTridy& p) {
  const auto v = t.vysledky(p.filtr);
  if (!v) return selhani(t.chyba().text);
  QVector<QStringList> radky{trida::zahlaviVysledku(p.csv)};
  for (const trida::VysledekTridy& r : *v) radky.append(trida::radekVysledku(r, p.csv));
  if (p.csv) {
    const QByteArray data = csv::soubor(radky);
    std::fwrite(data.constData(), 1, size_t(data.size()), stdout);
    std::fflush(stdout);
  } else if (v->isEmpty()) {
    vypis(QStringLiteral("Žádné výsledky.\n"));
  } else {
    vypis(trida::tabulkaProTerminal(radky));
  }
  return std::ferror(stdout) ? selhani(QStringLiteral("Výsledky se nepodařilo vypsat.")) : 0;
}

int pridejSpravce(trida::Trida& t, const PrikazTridy& p) {
  const auto heslo = t.pridejSpravce(p.login, p.dalsiSpravce);
  if (!heslo) return selhani(t.chyba().text);
  vypis(QStringLiteral("Správce %1 byl založen: smí zakládat databáze tříd a jejich role.\n"
                       "Jeho heslo se ukazuje jen teď a nikde se neukládá:\n%2\n")
            .arg(p.login, *heslo));
  return 0;
}

QString textLimitu(const trida::Limity& l) {
  return QStringLiteral(
             "nejvýš %1 odpovědí v jednom běhu, nejvýš %2 běhů jednoho přihlášení za "
             "den")
      .arg(l.odpovediBehu)
      .arg(l.behuZaDen);
}

int limity(trida::Trida& t, const PrikazTridy& p) {
  if (p.limity) {
    if (!t.nastavLimity(*p.limity)) return selhani(t.chyba().text);
    vypis(QStringLiteral("Limity třídy jsou nastaveny: %1.\n").arg(textLimitu(*p.limity)));
    return 0;
  }
  const auto l = t.limity();
  if (!l) return selhani(t.chyba().text);
  vypis(QStringLiteral("Limity třídy: %1.\n").arg(textLimitu(*l)));
  return 0;
}

int stupnice(trida::Trida& t, const PrikazTridy& p) {
  if (p.stupnice) {
    if (!t.nastavStupnici(*p.stupnice)) return selhani(t.chyba().text);
    vypis(QStringLiteral("Stupnice třídy je nastavena: %1.\n").arg(textStupnice(*p.stupnice)));
    return 0;
  }
  const auto s = t.stupnice();
  if (!s) return selhani(t.chyba().text);
  vypis(QStringLiteral("Stupnice třídy: %1.\n").arg(textStupnice(*s)));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QString duvod;
  const auto prikaz = trida::rozeberPrikaz(app.arguments().mid(1), &duvod);
  if (!prikaz) return selhani(duvod + QStringLiteral(" (nápověda: kontira-trida --help)"));
  if (prikaz->druh == PrikazTridy::Druh::Napoveda) {
    vypis(trida::napovedaPrikazu());
    return 0;
  }

  trida::NastaveniSpojeni nastaveni;
  if (!prikaz->db.isEmpty()) {
    const auto z = trida::nastaveniZUri(prikaz->db, &duvod);
    if (!z) return selhani(duvod);
    nastaveni = *z;
  }
  nastaveni.aplikace = QStringLiteral("kontira-trida");
  // An administrator's own limit stands; otherwise a refused connection
  // does not keep the command waiting for ever.
  nastaveni.casovyLimit = qEnvironmentVariableIsSet("PGCONNECT_TIMEOUT") ? 0 : 10;
  // A server across a network proves itself by its certificate unless the
  // URI or PGSSLMODE say otherwise, as in the program.
  if (nastaveni.sifrovani.isEmpty() && !qEnvironmentVariableIsSet("PGSSLMODE"))
    nastaveni.sifrovani = trida::vychoziSifrovani(nastaveni.server);
  if (prikaz->zeptatSeNaHeslo) {
    const auto heslo = ctiHeslo();
    if (!heslo) return selhani(QStringLiteral("Heslo se nepodařilo přečíst."));
    nastaveni.heslo = *heslo;
  }

  trida::Chyba chyba;
  const bool bezTridy =
      prikaz->druh == PrikazTridy::Druh::Init || prikaz->druh == PrikazTridy::Druh::PridejSpravce;
  const auto t = trida::Trida::pripoj(
      nastaveni, chyba, bezTridy ? trida::Trida::Kontrola::Zadna : trida::Trida::Kontrola::Schema);
  if (!t) return selhani(chyba.text);
  switch (prikaz->druh) {
    case PrikazTridy::Druh::Init: return init(*t);
    case PrikazTridy::Druh::PridejStudenta:
    case PrikazTridy::Druh::PridejUcitele: return pridej(*t, *prikaz);
    case PrikazTridy::Druh::Vysledky: return vypisVysledky(*t, *prikaz);
    case PrikazTridy::Druh::Stupnice: return stupnice(*t, *prikaz);
    case PrikazTridy::Druh::PridejSpravce: return pridejSpravce(*t, *prikaz);
    case PrikazTridy::Druh::Limity: return limity(*t, *prikaz);
    case PrikazTridy::Druh::Napoveda: break;
  }
  return 0;
}
