#pragma once
// Adds a user's task file to the program's tasks ("Import dat" > "Ze souboru ...").

#include <QString>
#include <functional>

void importZeSouboru();

// The file-open dialog: returns the chosen file's full path, or an empty
// text when the user cancels. Tests replace it; an empty function restores
// the real dialog.
using VyberSouboru = std::function<QString()>;
void nastavVyberSouboru(VyberSouboru vyber);
