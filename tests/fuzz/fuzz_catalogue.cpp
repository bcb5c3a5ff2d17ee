// The catalogue of user tasks with names and catalogue files from the fuzzer,
// in a temporary folder. Nothing outside the user folder is ever touched, the
// built-in task files never (also when both kinds share one folder, as in the
// build tree); every non-empty line is a listed name; adding lists the name
// once and keeps every other line, and the name reads back as itself (the
// catalogue is Windows-1250, whatever its bytes look like); deleting removes
// exactly the lines equal to the name and keeps every other line, and never
// another listed task's file; a refused operation changes nothing.
//
// An input: the catalogue's first bytes, then operations, each a byte
// followed by its name(s), separated by NUL bytes:
//   a<name>  add        d<name>  delete (its task file made first)
//   r<old>   rename to the next field's name
//   f<name>  write a user task file of that name
// The first bit of the first byte puts the built-in tasks into the user folder.

#include "FuzzSupport.h"
#include "Katalog.h"
#include "VestaveneUlohy.h"
#include "scripting.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <cstdint>

namespace {

// Path (relative to the root) -> content hash of every file below root.
QMap<QString, QByteArray> snapshot(const QString& root, const QString& except = {}) {
  QMap<QString, QByteArray> files;
  QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    if (!except.isEmpty() && path.startsWith(except + u'/')) continue;
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    files.insert(QDir(root).relativeFilePath(path),
                 QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1));
  }
  return files;
}

QByteArray readAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The catalogue's lines as the text reader gives them: Windows-1250 unless
// it starts with the UTF-8 mark.
QStringList lines(const modDeklarace::Katalog& k) {
  return scripting::splitLines(
      scripting::decodeFileText(readAll(k.cesta()), scripting::Encoding::Windows1250));
}

// The user task files that a listed name other than name owns exactly.
QStringList filesOfOthers(const modDeklarace::Katalog& k, const QString& user,
                          const QString& name) {
  QStringList files;
  for (const QString& listed : k.nazvy())
    if (listed != name && modDeklarace::Katalog::jeProstyNazev(listed) &&
        QFileInfo(QDir(user).filePath(listed + QStringLiteral(".txt"))).isFile())
      files << QDir(user).filePath(listed + QStringLiteral(".txt"));
  return files;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char*** argv) {
  fuzzsupport::makeApplication((*argv)[0], false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QList<QByteArray> fields =
      QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)).split('\0');
  QTemporaryDir root;
  const bool shared = !fields[0].isEmpty() && (fields[0][0] & 1);
  const QString builtIn = root.filePath(QStringLiteral("program/Otazky"));
  const QString user = shared ? builtIn : root.filePath(QStringLiteral("data/Kontira/Otazky"));
  QDir().mkpath(builtIn);
  for (const modDeklarace::SkupinaUloh& s : modDeklarace::vestaveneSkupiny())
    for (const modDeklarace::VestavenaUloha& u : s.ulohy) {
      QFile f(QDir(builtIn).filePath(u.soubor));
      f.open(QIODevice::WriteOnly);
      f.write("Typ\r\n" + u.soubor.toUtf8());
    }
  // A file outside both folders that a name with a path would reach.
  QDir().mkpath(root.filePath(QStringLiteral("data")));
  QFile outside(root.filePath(QStringLiteral("data/Venku.txt")));
  outside.open(QIODevice::WriteOnly);
  outside.write("mimo");
  outside.close();

  const scripting::FileSystemObject fs;
  const modDeklarace::Katalog k({builtIn, user});
  QDir().mkpath(user);
  {
    QFile f(QDir(user).filePath(QStringLiteral("Ukoly.cfg")));
    f.open(QIODevice::WriteOnly);
    f.write(fields[0]);
  }
  const QMap<QString, QByteArray> builtInFiles = snapshot(builtIn, shared ? QString() : user);
  const auto builtInUntouched = [&] {
    QMap<QString, QByteArray> now = snapshot(builtIn);
    QMap<QString, QByteArray> before = builtInFiles;
    if (shared) {
      // Only the built-in files matter in a shared folder.
      for (const QString& name : now.keys())
        if (!modDeklarace::jeVestavenySoubor(name)) now.remove(name);
      for (const QString& name : before.keys())
        if (!modDeklarace::jeVestavenySoubor(name)) before.remove(name);
    }
    return now == before;
  };
  const QMap<QString, QByteArray> outsideBefore = snapshot(root.path(), user);

  for (qsizetype i = 1; i < fields.size(); ++i) {
    const QByteArray& field = fields[i];
    if (field.isEmpty()) continue;
    const char op = field[0];
    const QString name = QString::fromUtf8(field.mid(1));
    const QStringList before = lines(k);
    const QByteArray bytesBefore = readAll(k.cesta());
    try {
      switch (op) {
        case 'a': {
          const bool refused = !modDeklarace::Katalog::chybaNazvu(name).isEmpty();
          try {
            k.pripis(name);
          } catch (const scripting::FileError&) {
            FUZZ_CHECK(refused, name);
            FUZZ_CHECK(readAll(k.cesta()) == bytesBefore, name);
            break;
          }
          FUZZ_CHECK(!refused, name);
          FUZZ_CHECK(k.nazvy().contains(name), name);
          QStringList expected = before;
          if (!expected.contains(name)) expected << name;
          FUZZ_CHECK(lines(k) == expected, name);
          break;
        }
        case 'f':
          if (modDeklarace::Katalog::jeProstyNazev(name) && !name.contains(u'/') &&
              modDeklarace::Katalog::chybaNazvu(name).isEmpty())
            fs.WriteAllLines(k.cestaUzivatelskeUlohy(name + QStringLiteral(".txt")), {name});
          break;
        case 'd': {
          const QStringList others = filesOfOthers(k, user, name);
          const modDeklarace::Katalog::VysledekMazani r = k.smaz(name);
          // Another task's file stays, whatever the letter case of the names.
          for (const QString& f : others)
            FUZZ_CHECK(
                QFileInfo(f).isFile() || modDeklarace::jeVestavenySoubor(QFileInfo(f).fileName()),
                f);
          if (r == modDeklarace::Katalog::VysledekMazani::Smazano) {
            QStringList expected = before;
            expected.removeAll(name);
            FUZZ_CHECK(lines(k) == expected, name);
            FUZZ_CHECK(!k.nazvy().contains(name), name);
          } else {
            FUZZ_CHECK(readAll(k.cesta()) == bytesBefore, name);
          }
          break;
        }
        case 'r': {
          if (i + 1 >= fields.size()) break;
          const QString novy = QString::fromUtf8(fields[++i]);
          try {
            k.prejmenuj(name, novy);
          } catch (const scripting::FileError&) {
            break;
          }
          if (name != novy) {
            FUZZ_CHECK(!k.nazvy().contains(name), name);
            FUZZ_CHECK(k.nazvy().contains(novy), novy);
          }
          break;
        }
        default: break;
      }
    } catch (const scripting::FileError&) {
      // A failed write leaves the catalogue whole: checked below.
    }
    FUZZ_CHECK(builtInUntouched(), name);
    FUZZ_CHECK(snapshot(root.path(), user) == outsideBefore, name);
    // Every non-empty line is listed, in order.
    QStringList nonEmpty = lines(k);
    nonEmpty.removeAll(QString());
    FUZZ_CHECK(k.nazvy() == nonEmpty,
               QString::fromLatin1(k.nazvy().join(u'|').toUtf8().toPercentEncoding()) + u' ' +
                   QString::fromLatin1(nonEmpty.join(u'|').toUtf8().toPercentEncoding()));
  }
  return 0;
}
