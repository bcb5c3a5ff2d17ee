#pragma once
// The shared module of the program: the task model as the running exercise
// holds it, its loading, the amount text functions and the exercise state.
// Nothing here needs a window.

#include "FormatUlohy.h"
#include "Katalog.h"
#include "NacitaniUlohy.h"
#include "Uloha.h"
#include "UmisteniProgramu.h"
#include "VestaveneUlohy.h"
#include "ZaznamBehu.h"

#include <QString>
#include <cstdint>
#include <stdexcept>

namespace scripting {
class FileSystemObject;
}

namespace modDeklarace {

// The task of the running exercise.
extern TaskModel Uloha;

// Loads a task file into Uloha: "OK", "Error" or "" (first line not "Typ"),
// letting events run on the program's time slice (see setPrubehNacitani).
QString NactiUlohu(const QString& cesta);
// Why the last NactiUlohu did not return "OK", naming the line; empty after
// a successful load.
QString lastLoadError();
// What NactiUlohu calls while it loads; by default the pending events of
// the application run.
void setPrubehNacitani(Prubeh prubeh);

// ---- Amount text ----------------------------------------------------------

class ConversionError : public std::runtime_error {
 public:
  explicit ConversionError(const QString& text);
};

QString FormatujCastku(const QString& castka, bool vzdyZnamenko);
int32_t TextNaCastku(const QString& text);  // throws ConversionError
// Plain decimal text of a 32-bit value, for display through FormatujCastku.
inline QString cisloText(int32_t value) { return QString::number(value); }

// ---- Exercise state -------------------------------------------------------

constexpr int16_t PRAVDA = -1;
constexpr int16_t NEPRAVDA = 0;

extern int32_t DruhCviceni;
extern int16_t Zkouseni;
extern QString SouborUlohy;
extern QString NazevUlohy;
extern int16_t CisloOtazky;
extern int16_t KrokOtazky;
extern int16_t PocetKroku;
extern int16_t Zauctovano[3];  // [1] and [2]
extern int32_t Odecist;
extern int32_t CelkemAktiv;
extern int32_t CelkemPasiv;
extern int16_t PocetZodpovezenych;
extern int16_t PocetChyb;
extern scripting::FileSystemObject* fso;
// The record of the running task: started afresh whenever a task is loaded
// for a run (the start of an exercise, Restart, a repeated practice).
extern zaznam::ZaznamBehu Zaznam;
// The student's name as given before a test (may be empty), for the printout.
extern QString JmenoStudenta;

// Back to the state at program start (tests): the exercise state and the
// task model. fso and the folders are left as they are.
void resetState();

// Lets the memory of a replaced task model serve the next load instead of
// going back to the system and being faulted in again (a large task file
// loads several times faster on the second run). Called once at start-up.
void keepFreedMemoryForReuse();

// ---- Task folders -----------------------------------------------------------

// The program's folder: the executable's folder unless a test sets another.
QString SlozkaProgramu();
// Sets the program's folder; the built-in and the user tasks are then both
// read from its Otazky (tests that need one folder only).
void setSlozkaProgramu(const QString& folder);
// The folders of the built-in and the user tasks: those set last, else those
// of the running program (umisteniTohotoProgramu).
SlozkyUloh slozkyUloh();
void setSlozkyUloh(const SlozkyUloh& slozky);
// The file-system object: fso, or one of our own when it is released.
const scripting::FileSystemObject& souborovySystem();
// The catalogue over the current folders and file system.
Katalog katalog();
// Full path of a task file by its name (built-in or user task).
QString CestaUlohy(const QString& soubor);
// The catalogue Ukoly.cfg (found whatever its letter case).
QString CestaKatalogu();

// Loads a task into Uloha for an exercise and checks it can run: returns an
// empty text when it can, otherwise the message to show (naming the file,
// the line and the problem). kind is CviceniRozvaha or CviceniTucty. Either
// way the record of the run starts again (empty when the task cannot run).
QString NactiUlohuProCviceni(const QString& soubor, int32_t kind);

}  // namespace modDeklarace
