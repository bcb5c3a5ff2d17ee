#pragma once
// Helpers for the task-list tests: trees, catalogue files and task files.

#include "TestSupport.h"

#include <QTest>
#include <QTreeWidget>

namespace shelltest {

inline QTreeWidgetItem* uzel(QTreeWidget* strom, const QString& key) {
  for (QTreeWidgetItemIterator it(strom); *it; ++it)
    if ((*it)->data(0, Qt::UserRole).toString() == key) return *it;
  return nullptr;
}

inline void klikni(QTreeWidget* strom, QTreeWidgetItem* polozka) {
  strom->scrollToItem(polozka);
  QTest::mouseClick(strom->viewport(), Qt::LeftButton, {}, strom->visualItemRect(polozka).center());
}

// A press first, then the double-click: a view reacts to both.
inline void dvojklik(QTreeWidget* strom, QTreeWidgetItem* polozka) {
  strom->scrollToItem(polozka);
  const QPoint stred = strom->visualItemRect(polozka).center();
  QTest::mouseClick(strom->viewport(), Qt::LeftButton, {}, stred);
  QTest::mouseDClick(strom->viewport(), Qt::LeftButton, {}, stred);
}

// Catalogue text from names, CR LF after each (an empty name is an empty line).
inline QByteArray katalogBajty(const QStringList& radky) {
  QByteArray b;
  for (const QString& r : radky) b += scripting::encode1250(r) + "\r\n";
  return b;
}

// A small valid task: type line as given (none when empty), with or
// without revenues and costs.
inline QByteArray uloha(const QString& typ, bool vysledkove = false) {
  QStringList l{QStringLiteral("Typ")};
  if (!typ.isEmpty()) l << typ;
  l << QStringLiteral("Aktiva") << QStringLiteral("Pokladna (211)#5000#")
    << QStringLiteral("Bankovní účty (221)#15000#") << QStringLiteral("Pasiva")
    << QStringLiteral("Základní kapitál (411)#20000#") << QStringLiteral("Výnosy");
  if (vysledkove) l << QStringLiteral("Tržby z prodeje služeb (602)#0#");
  l << QStringLiteral("Náklady");
  if (vysledkove) l << QStringLiteral("Spotřeba materiálu (501)#0#");
  l << QStringLiteral("Otázky")
    << QStringLiteral(
           "Výběr z bankovního účtu do pokladny#Pokladna (211)#Bankovní účty (221)#3000#-3000#"
           "Peníze v pokladně přibývají, na bankovním účtu ubývají.");
  return testsupport::taskBytes(l);
}

}  // namespace shelltest
