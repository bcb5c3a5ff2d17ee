#pragma once
// The shared module of the program: the task model, its loader and splitter,
// the amount text functions and the exercise state.

#include <QString>
#include <QVector>
#include <cstdint>
#include <stdexcept>

namespace scripting {
class FileSystemObject;
}

namespace modDeklarace {

// ---- Task model -----------------------------------------------------------

struct PolozkaUlohy {
  QString Nazev;
  QString CastkaText;  // the amount field exactly as read
  QString Doplnek;
  int32_t Castka = 0;  // the item's balance
};

struct Otazka {
  QString Zadani;
  QString Ucty[3];    // [1] and [2]; [0] unused
  QString Castka[3];  // [1] and [2]; signed amount texts
  QString PopisChyby;
};

}  // namespace modDeklarace

// Records of strings and numbers move in memory as they are: lists of many
// thousand questions grow without copying them one by one.
Q_DECLARE_TYPEINFO(modDeklarace::PolozkaUlohy, Q_RELOCATABLE_TYPE);
Q_DECLARE_TYPEINFO(modDeklarace::Otazka, Q_RELOCATABLE_TYPE);

namespace modDeklarace {

// Lists are 0-based here: item k of a section (from 1) is element k - 1.
struct TaskModel {
  QString TypUlohy;
  QVector<PolozkaUlohy> SeznamAktiv;
  QVector<PolozkaUlohy> SeznamPasiv;
  QVector<PolozkaUlohy> SeznamVynosu;
  QVector<PolozkaUlohy> SeznamNakladu;
  QVector<Otazka> SeznamOtazek;
  int itemCount() const {
    return int(SeznamAktiv.size() + SeznamPasiv.size() + SeznamVynosu.size() +
               SeznamNakladu.size());
  }
};

extern TaskModel Uloha;

// Results of NactiUlohu.
inline const QString VysledekOK = QStringLiteral("OK");
inline const QString VysledekChyba = QStringLiteral("Error");

// Loads a task file into Uloha: "OK", "Error" or "" (first line not "Typ").
// Lines are read as bytes and split on their own; the fields of the questions
// share blocks of text (see the loader), so large files load fast.
QString NactiUlohu(const QString& cesta);

// Why the last NactiUlohu did not return "OK", in Czech for a message
// ("řádek 7: ..."); empty after a successful load.
QString lastLoadError();

// Next "#"-separated field. Kept for the results overview, which walks a
// file's item lines; the loader splits each line on its own. One position is
// kept between calls (see resetState). Throws std::overflow_error for a line
// longer than 32767 characters, whose positions do not fit the splitter.
QString DalsiPolozka(const QString& radek, const QString& oddelovac);
// Splits a whole line into its fields (no state kept between lines).
QStringList rozdelRadek(const QString& radek);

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

enum DruhCviceniKind : int32_t { ZadneCviceni = 0, CviceniRozvaha = 1, CviceniTucty = 3 };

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

// Back to the state at program start (tests): the exercise state, the task
// model and the splitter's position. fso is left as it is.
void resetState();

// Lets the memory of a replaced task model serve the next load instead of
// going back to the system and being faulted in again (a large task file
// loads several times faster on the second run). Called once at start-up.
void keepFreedMemoryForReuse();

// ---- Program folder --------------------------------------------------------

// The program's folder: the executable's folder unless a test sets another.
QString SlozkaProgramu();
void setSlozkaProgramu(const QString& folder);
// <program folder>/Otazky/
QString SlozkaOtazek();
// Full path of a task file in Otazky.
QString CestaUlohy(const QString& soubor);
// The catalogue <program folder>/Otazky/Ukoly.cfg (found whatever its letter case).
QString CestaKatalogu();

// Loads a task for an exercise and checks it can run: returns an empty text
// when it can, otherwise the message to show (naming the file and the
// problem). kind is CviceniRozvaha or CviceniTucty (which allows at most 26 items).
QString NactiUlohuProCviceni(const QString& soubor, int32_t kind);

}  // namespace modDeklarace
