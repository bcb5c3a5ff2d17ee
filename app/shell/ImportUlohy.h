#pragma once
// Adds a user's task file to the program's tasks ("Import dat" > "Ze souboru ...").

#include <QString>
#include <functional>
#include <optional>

class QWidget;

// Asks for a file (dialogs over rodic), checks it and adds it to the user
// tasks. Returns the name the task was newly listed under, for the caller to
// show it; nothing when the user cancelled, the import failed, or an already
// listed task's file was replaced.
std::optional<QString> importZeSouboru(QWidget* rodic = nullptr);

// The file-open dialog: returns the chosen file's full path, or an empty
// text when the user cancels. Tests replace it; an empty function restores
// the real dialog.
using VyberSouboru = std::function<QString()>;
void nastavVyberSouboru(VyberSouboru vyber);
