#pragma once
// Adds a user's task file to the program's tasks ("Import dat" > "Ze souboru ...").

#include <QString>
#include <functional>

class IHlavniOkno;

// Asks for a file, checks it and adds it to the user tasks; after a task was
// added the task list of okno opens with it selected.
void importZeSouboru(IHlavniOkno* okno = nullptr);

// The file-open dialog: returns the chosen file's full path, or an empty
// text when the user cancels. Tests replace it; an empty function restores
// the real dialog.
using VyberSouboru = std::function<QString()>;
void nastavVyberSouboru(VyberSouboru vyber);
