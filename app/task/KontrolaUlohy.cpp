#include "KontrolaUlohy.h"

#include "Castka.h"
#include "ZaznamBehu.h"

namespace modDeklarace {

int32_t druhUlohy(const TaskModel& uloha) {
  if (uloha.TypUlohy == QStringLiteral("T účty")) return CviceniTucty;
  if (uloha.TypUlohy == QStringLiteral("Změny v rozvaze")) return CviceniRozvaha;
  return uloha.SeznamVynosu.isEmpty() && uloha.SeznamNakladu.isEmpty() ? CviceniRozvaha
                                                                       : CviceniTucty;
}

namespace {

bool soucetVRozsahu(const QVector<PolozkaUlohy>& polozky) {
  int64_t soucet = 0;
  for (const PolozkaUlohy& p : polozky) soucet += p.Castka;
  return castka::vRozsahu(soucet);
}

// Each question must be one journal entry: its two changes on opposite
// sides.
QString zkontrolujZapisy(const TaskModel& uloha) {
  for (int i = 0; i < uloha.SeznamOtazek.size(); ++i) {
    const Otazka& o = uloha.SeznamOtazek[i];
    if (zaznam::stranyZapisu(uloha, o).platne()) continue;
    const std::optional<DruhUctu> d = druhUctu(uloha, o.Ucty[1]);
    const std::optional<int32_t> c = castkaOtazky(o, 1);
    const bool naMD = d && c && zaznam::naStraneMD(*d, *c);
    return QStringLiteral(
               "Řádek %1: otázka „%2“ zapisuje obě změny na stranu %3; cvičení Účetní zápisy "
               "ji jako jeden zápis (MD a D) položit nemůže.")
        .arg(uloha.radekOtazky(i))
        .arg(o.Zadani, naMD ? QStringLiteral("MD") : QStringLiteral("D"));
  }
  for (DruhUctu druh : {DruhUctu::Aktivum, DruhUctu::Pasivum, DruhUctu::Vynos, DruhUctu::Naklad})
    if (!soucetVRozsahu(seznam(uloha, druh)))
      return QStringLiteral("Součet položek úlohy přesahuje rozsah částek.");
  return QString();
}

}  // namespace

QString zkontrolujProCviceni(const TaskModel& uloha, int32_t druh) {
  if (uloha.SeznamOtazek.isEmpty()) return QStringLiteral("Úloha neobsahuje žádné otázky.");
  if (uloha.SeznamOtazek.size() > NejvicOtazek)
    return QStringLiteral("Úloha má %1 otázek, cvičení jich umí položit nejvýše %2.")
        .arg(uloha.SeznamOtazek.size())
        .arg(NejvicOtazek);
  if (druh == CviceniTucty) {
    if (uloha.itemCount() > PocetUctuNaTabuli)
      return QStringLiteral("Úloha má %1 položek, ale tabule T účtů jich pojme nejvýše %2.")
          .arg(uloha.itemCount())
          .arg(PocetUctuNaTabuli);
    return QString();
  }
  if (druh == CviceniZapisy) return zkontrolujZapisy(uloha);
  // The balance sheet shows assets and liabilities only: a question on any
  // other item could never be answered.
  for (int i = 0; i < uloha.SeznamOtazek.size(); ++i) {
    for (int k = 1; k <= 2; ++k) {
      const QString& ucet = uloha.SeznamOtazek[i].Ucty[k];
      const std::optional<DruhUctu> d = druhUctu(uloha, ucet);
      if (d == DruhUctu::Aktivum || d == DruhUctu::Pasivum) continue;
      return QStringLiteral(
                 "Řádek %1: účet „%2“ není položkou aktiv ani pasiv; cvičení Změny v rozvaze "
                 "ukazuje jen aktiva a pasiva.")
          .arg(uloha.radekOtazky(i))
          .arg(ucet);
    }
  }
  if (!soucetVRozsahu(uloha.SeznamAktiv))
    return QStringLiteral("Součet položek aktiv přesahuje rozsah částek.");
  if (!soucetVRozsahu(uloha.SeznamPasiv))
    return QStringLiteral("Součet položek pasiv přesahuje rozsah částek.");
  return QString();
}

}  // namespace modDeklarace
