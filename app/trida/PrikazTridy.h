#pragma once
// The command line of kontira-trida, read into a value: which command, its
// arguments and options. Nothing here connects anywhere.

#include "BehTridy.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace trida {

struct PrikazTridy {
  enum class Druh {
    Napoveda,
    Init,
    PridejStudenta,
    PridejUcitele,
    PridejSpravce,
    Vysledky,
    Stupnice,
    Limity
  };
  Druh druh = Druh::Napoveda;
  QString db;                        // --db; empty: libpq's own settings
  bool zeptatSeNaHeslo = false;      // --heslo
  bool csv = false;                  // vysledky --csv
  FiltrTridy filtr;                  // vysledky --uloha, --od, --do
  QString login, jmeno;              // pridej-studenta, pridej-ucitele
  std::optional<Stupnice> stupnice;  // stupnice P1 P2 P3 P4; without them the scale is shown
  std::optional<Limity> limity;      // limity ODPOVEDI BEHU; without them the caps are shown
  bool dalsiSpravce = false;         // pridej-spravce --dalsi-spravce
};

// Reads the arguments after the program's name. Nothing, and a Czech reason
// in *chyba, for a command line that cannot be run.
std::optional<PrikazTridy> rozeberPrikaz(const QStringList& argumenty, QString* chyba);

// The help text.
QString napovedaPrikazu();

}  // namespace trida
