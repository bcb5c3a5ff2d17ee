#pragma once
// The one owner of the task folders: the built-in task files (read only, in
// the program's folder) and the user tasks with their catalogue Ukoly.cfg
// (the user's own folder). Reading, appending, renaming and deleting
// catalogue names, and the checks a user task's name must pass.

#include <QString>
#include <QStringList>

#include "scripting.h"

namespace modDeklarace {

struct SlozkyUloh {
  QString vestavene;    // the built-in task files; nothing is written there
  QString uzivatelske;  // the user tasks and the catalogue
};

class Katalog {
 public:
  explicit Katalog(SlozkyUloh slozky);

  const SlozkyUloh& slozky() const { return slozky_; }
  // The catalogue <user folder>/Ukoly.cfg, found whatever its letter case.
  QString cesta() const;
  // A task file by its name: the built-in ones from their folder, every
  // other from the user folder.
  QString cestaUlohy(const QString& soubor) const;
  // Where a user task's file goes.
  QString cestaUzivatelskeUlohy(const QString& soubor) const;

  // Creates the user folder and an empty catalogue when they are missing.
  // Every member below that writes throws scripting::FileError; a failed
  // write leaves the catalogue as it was.
  void zajisti() const;
  // The listed names: every non-empty line, in order. Without a catalogue
  // there are none. The catalogue is Windows-1250 (UTF-8 only with the
  // byte-order mark), however its bytes look.
  QStringList nazvy() const;
  bool jeUveden(const QString& nazev) const;
  // Appends a name unless it is listed already.
  void pripis(const QString& nazev) const;
  // Renames a task in place: its file and every catalogue line equal to the
  // old name; every other line stays where it is.
  void prejmenuj(const QString& stary, const QString& novy) const;

  // The file of user task nazev: "nazev.txt", found whatever its letter case,
  // but not when another listed name owns the file found (the catalogue lists
  // exactly the found file's name). Empty when there is none. Throws FileError.
  QString souborUlohy(const QString& nazev) const;
  // The listed task, other than nazev, whose file nazev's file would be
  // (file names compare without regard to letter case); empty when none.
  QString jinyVlastnik(const QString& nazev) const;
  // Where the file of a new user task nazev is written: its own file when it
  // has one, else the name exactly; never another listed task's file.
  QString cilUlohy(const QString& nazev) const;

  enum class VysledekMazani {
    Smazano,         // task file deleted, its catalogue lines removed
    PrazdnyKatalog,  // the task file is deleted, but the catalogue listed nothing
    Chyba,           // stopped at a failure; what was done before stays done
  };
  // Deletes the user task nazev: its file (see souborUlohy), then exactly
  // the catalogue lines equal to it. A name that is not a plain file name, or that names a
  // built-in task file, touches nothing and fails.
  VysledekMazani smaz(const QString& nazev) const;

  // A name builds a path only when it is a plain file name: not empty, no
  // "/", "\" or "..", no leading dot.
  static bool jeProstyNazev(const QString& nazev);
  // Why nazev cannot name a user task (empty when it can): empty, a line
  // break or another control character, not a plain file name, characters
  // a file name or the catalogue cannot hold, a built-in task's name.
  static QString chybaNazvu(const QString& nazev);
  // The characters of text that Windows-1250 (the catalogue's and the task
  // files' code page) cannot hold, each once; empty when it holds them all.
  static QString znakyMimo1250(const QString& text);
  // The name an imported file is listed under: without ".txt" (in any letter
  // case) when the file name ends so, otherwise the whole file name. Its
  // file is then always the name with ".txt".
  static QString nazevZTitulku(const QString& titulekSouboru);

 private:
  QStringList radky() const;  // every line, empty ones included
  void zapis(const QStringList& radky) const;

  scripting::FileSystemObject fs_;
  SlozkyUloh slozky_;
};

}  // namespace modDeklarace
