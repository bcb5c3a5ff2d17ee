#pragma once
// Adds a user's task file to the program's tasks ("Import dat" > "Ze souboru ...").

#include "Katalog.h"
#include "Rozhrani.h"

#include <QString>
#include <optional>

class QWidget;

// Asks for a file (through soubory, dialogs over rodic), checks it and adds
// it to the user tasks of katalog. Returns the name the task was newly
// listed under, for the caller to show it; nothing when the user cancelled,
// the import failed, or an already listed task's file was replaced.
std::optional<QString> importZeSouboru(QWidget* rodic, const modDeklarace::Katalog& katalog,
                                       IVyberSouboru& soubory);
