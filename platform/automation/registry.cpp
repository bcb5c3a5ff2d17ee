#include "registry.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <algorithm>

namespace automation {

namespace {

// One class per line: class name, class id and library file, tab-separated.
QByteArray serialize(const std::vector<ClassEntry>& entries) {
  QByteArray out;
  for (const ClassEntry& e : entries) {
    out += e.className.toUtf8() + '\t' + e.clsid.toString().toUtf8() + '\t' + e.library.toUtf8() +
           '\n';
  }
  return out;
}

// Reads the registry; a missing file is an empty registry.
bool readEntries(const QString& folder, std::vector<ClassEntry>* entries, QByteArray* raw,
                 QString* error) {
  QFile file(registryPath(folder));
  if (!file.exists()) return true;
  if (!file.open(QIODevice::ReadOnly)) {
    if (error) *error = QStringLiteral("%1: %2").arg(file.fileName(), file.errorString());
    return false;
  }
  *raw = file.readAll();
  for (const QByteArray& line : raw->split('\n')) {
    const QList<QByteArray> fields = line.trimmed().split('\t');
    if (fields.size() != 3) continue;
    ClassEntry e;
    e.className = QString::fromUtf8(fields[0]).trimmed();
    e.library = QString::fromUtf8(fields[2]).trimmed();
    if (e.className.isEmpty() || e.library.isEmpty()) continue;
    if (!Guid::fromString(QString::fromUtf8(fields[1]), &e.clsid)) continue;
    entries->push_back(e);
  }
  return true;
}

bool writeEntries(const QString& folder, const std::vector<ClassEntry>& entries,
                  const QByteArray& old, QString* error) {
  const QByteArray bytes = serialize(entries);
  if (bytes == old && (QFile::exists(registryPath(folder)) || entries.empty())) return true;
  QSaveFile file(registryPath(folder));
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
    if (error) *error = QStringLiteral("%1: %2").arg(registryPath(folder), file.errorString());
    return false;
  }
  return true;
}

}  // namespace

QString registryPath(const QString& folder) {
  return QDir(folder).filePath(QStringLiteral("Rava.classes"));
}

bool registerClasses(const QString& folder, const std::vector<ClassEntry>& entries,
                     QString* error) {
  std::vector<ClassEntry> all;
  QByteArray old;
  if (!readEntries(folder, &all, &old, error)) return false;
  for (const ClassEntry& e : entries) {
    auto it = std::find_if(all.begin(), all.end(), [&](const ClassEntry& x) {
      return x.className.compare(e.className, Qt::CaseInsensitive) == 0;
    });
    if (it != all.end())
      *it = e;
    else
      all.push_back(e);
  }
  return writeEntries(folder, all, old, error);
}

bool unregisterClasses(const QString& folder, const QString& library, QString* error) {
  std::vector<ClassEntry> all;
  QByteArray old;
  if (!readEntries(folder, &all, &old, error)) return false;
  std::erase_if(all, [&](const ClassEntry& x) { return x.library == library; });
  return writeEntries(folder, all, old, error);
}

std::optional<ClassEntry> lookupClass(const QString& folder, const QString& className,
                                      QString* error) {
  std::vector<ClassEntry> all;
  QByteArray raw;
  if (!readEntries(folder, &all, &raw, error)) return std::nullopt;
  for (const ClassEntry& e : all)
    if (e.className.compare(className, Qt::CaseInsensitive) == 0) return e;
  return std::nullopt;
}

}  // namespace automation
