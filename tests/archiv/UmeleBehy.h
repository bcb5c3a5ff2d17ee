#pragma once
// Runs as the results database keeps them, made up in any number and size:
// for the tests that need many runs or large ones, the child processes that
// write at once or are killed while writing, and the benchmarks.

#include "UlozenyBeh.h"

#include <QDateTime>
#include <QStringList>
#include <QUuid>

namespace testsupport {

// The rules a made-up mistake breaks, in turn.
inline QStringList umelaPravidla() {
  return {zaznam::pravidloTuctu(modDeklarace::DruhUctu::Aktivum, true),
          zaznam::pravidloTuctu(modDeklarace::DruhUctu::Pasivum, false),
          zaznam::pravidloTuctu(modDeklarace::DruhUctu::Naklad, true),
          QStringLiteral("Účetní případ se tohoto účtu netýká")};
}

// A run of `odpovedi` answers, three to a question, with a posting for each
// right one, ended at konec. Between a tenth and a half of the questions
// (by the time it ended) have their third answer wrong, breaking the rules
// above in turn.
inline archiv::UlozenyBeh umelyBeh(int odpovedi, const QString& uloha, const QDateTime& konec,
                                   bool test = true, bool dokonceno = true) {
  archiv::UlozenyBeh b;
  b.id = QUuid::createUuid();
  b.nastaveni = {modDeklarace::Cviceni::Tucty, test, QStringLiteral("Jana Nováková"),
                 QStringLiteral("Sbirka01.txt"), uloha};
  b.zacatek = konec.addSecs(-600);
  b.konec = konec;
  QString text = QStringLiteral(
      "T účty\nAktiva\nPokladna#5000#\nBankovní účty#20000#\nPasiva\n"
      "Základní kapitál#25000#\nVýnosy\nNáklady\nOtázky\n");
  for (int i = 0; i < 20; ++i)
    text += QStringLiteral(
                "Výběr hotovosti z bankovního účtu č. %1#Pokladna#Bankovní účty#"
                "1000#-1000#Peníze v pokladně přibývají, na účtu ubývají.\n")
                .arg(i + 1);
  b.textUlohy = text;
  b.pocetOtazek = std::max(1, odpovedi / 3);
  const QStringList pravidla = umelaPravidla();
  const auto seme = quint32(konec.toSecsSinceEpoch() / 60);
  const auto chybna = [seme](int otazka) {
    return (quint32(otazka) * 2654435761u + seme) % 100 < 10 + seme % 41;
  };
  int chyb = 0, chybnych = 0;
  for (int i = 0; i < odpovedi; ++i) {
    zaznam::OdpovedStudenta o;
    o.otazka = i / 3 + 1;
    o.zadani = QStringLiteral("Výběr hotovosti z bankovního účtu č. %1").arg(o.otazka);
    o.ucet = i % 2 ? QStringLiteral("Pokladna (211)") : QStringLiteral("Bankovní účty (221)");
    o.odpoved = i % 2 ? zaznam::Odpoved::PlusMD : zaznam::Odpoved::PlusD;
    o.spravne = i % 3 != 2 || !chybna(o.otazka);
    if (!o.spravne) ++chybnych;
    if (!o.spravne) {
      o.pravidlo = pravidla[chyb++ % pravidla.size()];
      o.spravnaOdpoved = QStringLiteral("Pokladna (211): + MD");
    }
    b.odpovedi.push_back(o);
    if (o.spravne) {
      zaznam::Zauctovani z;
      z.otazka = o.otazka;
      z.krok = i % 3 + 1;
      z.ucet = o.ucet;
      z.druh = modDeklarace::DruhUctu::Aktivum;
      z.index = i % 2;
      z.castka = i % 2 ? 1000 : -1000;
      z.naMD = i % 2;
      b.zauctovani.push_back(z);
    }
  }
  b.dokonceno = dokonceno;
  b.chybne = test ? std::min(chybnych, b.pocetOtazek) : 0;
  // Right at the first try: the questions without a wrong answer, in
  // practice as in a test.
  b.spravne = b.pocetOtazek - std::min(chybnych, b.pocetOtazek);
  b.chyb = chybnych;
  b.cisloOtazky = dokonceno ? b.pocetOtazek + 1 : b.pocetOtazek;
  b.procenta = podilSpravnych(b.spravne, b.pocetOtazek);
  b.znamka = test && dokonceno ? znamkaZaProcenta(b.procenta) : 0;
  return b;
}

}  // namespace testsupport
