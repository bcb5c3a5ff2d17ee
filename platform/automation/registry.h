#pragma once
// The class registry: a small text file beside a control library that maps
// class names ("Project1.usrRava") to class ids and the library's file.
// Rewritten atomically; registering the same classes twice changes nothing.

#include "automation.h"

#include <QString>
#include <optional>
#include <vector>

namespace automation {

// File name of the registry inside a folder.
QString registryPath(const QString& folder);

struct ClassEntry {
  QString className;  // "Project1.usrRava"
  Guid clsid;
  QString library;  // file name of the library, relative to the registry's folder
};

// Returns false (and fills *error) when the file cannot be read or written.
bool registerClasses(const QString& folder, const std::vector<ClassEntry>& entries, QString* error);
bool unregisterClasses(const QString& folder, const QString& library, QString* error);
std::optional<ClassEntry> lookupClass(const QString& folder, const QString& className,
                                      QString* error);

}  // namespace automation
