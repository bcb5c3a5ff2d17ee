#pragma once
// Adds a user's task file to the program's tasks ("Import dat" > "Ze souboru ...").
void importZeSouboru();
