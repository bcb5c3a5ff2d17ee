#pragma once
// Reading the results overview in tests: its tabs, the rows of its lists,
// and pictures of its pages over the main window for a human to look at.

#include <QDialog>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QTabBar>
#include <QTreeWidget>

namespace testsupport {

// Rows as their cells joined by "|"; a row marked as differing from the
// correct balance (bold, and said so to a screen reader) ends in "|*".
inline QStringList radkySeznamu(const QTreeWidget* s) {
  QStringList r;
  if (!s) return {QStringLiteral("(no list)")};
  for (int i = 0; i < s->topLevelItemCount(); ++i) {
    const QTreeWidgetItem* item = s->topLevelItem(i);
    QStringList bunky;
    for (int c = 0; c < s->columnCount(); ++c) bunky << item->text(c);
    const bool oznaceny =
        item->font(0).bold() &&
        item->data(0, Qt::AccessibleTextRole).toString().contains(QStringLiteral("liší se"));
    r << bunky.join(QLatin1Char('|')) + (oznaceny ? QStringLiteral("|*") : QString());
  }
  return r;
}

struct StrankyPrehledu {
  QStringList zalozky;
  QStringList chyby, pravidla, denik;
  QStringList aktivaKonec, pasivaKonec;
  QStringList sloupceKonce;  // the closing assets list's columns
  QStringList sloupceChyb, sloupceDeniku;
  QString vyrovnani;  // the line under the closing lists; empty without it
};

inline QStringList sloupce(const QTreeWidget* s) {
  QStringList r;
  if (!s) return r;
  for (int c = 0; c < s->columnCount(); ++c) r << s->headerItem()->text(c);
  return r;
}

inline StrankyPrehledu stranky(const QDialog& d) {
  StrankyPrehledu s;
  const auto* tabs = d.findChild<QTabBar*>(QStringLiteral("TabStrip1"));
  for (int i = 0; i < tabs->count(); ++i) s.zalozky << tabs->tabText(i);
  const auto seznam = [&](const char* name) {
    return d.findChild<QTreeWidget*>(QString::fromLatin1(name));
  };
  const auto podleJmena = [&](const QString& nazev) -> QTreeWidget* {
    for (QTreeWidget* t : d.findChildren<QTreeWidget*>())
      if (t->accessibleName() == nazev) return t;
    return nullptr;
  };
  if (QTreeWidget* t = podleJmena(QStringLiteral("Chyby"))) {
    s.chyby = radkySeznamu(t);
    s.sloupceChyb = sloupce(t);
  }
  if (QTreeWidget* t = podleJmena(QStringLiteral("Chyby podle pravidel")))
    s.pravidla = radkySeznamu(t);
  if (QTreeWidget* t = podleJmena(QStringLiteral("Deník"))) {
    s.denik = radkySeznamu(t);
    s.sloupceDeniku = sloupce(t);
  }
  s.aktivaKonec = radkySeznamu(seznam("lstViewAktivaNovy"));
  s.pasivaKonec = radkySeznamu(seznam("lstViewPasivaNovy"));
  s.sloupceKonce = sloupce(seznam("lstViewAktivaNovy"));
  if (const auto* l = d.findChild<QLabel*>(QStringLiteral("lblVyrovnani"))) s.vyrovnani = l->text();
  return s;
}

// The main window with the overview over it, on the tab named zalozka.
inline QPixmap snimekPrehledu(QWidget* okno, QDialog& d, const QString& zalozka) {
  auto* tabs = d.findChild<QTabBar*>(QStringLiteral("TabStrip1"));
  for (int i = 0; i < tabs->count(); ++i)
    if (tabs->tabText(i) == zalozka) tabs->setCurrentIndex(i);
  QPixmap obraz = okno->grab();
  QPainter p(&obraz);
  // Centred, as the window manager puts a dialog over its window.
  const QPoint kde((obraz.width() - d.width()) / 2, (obraz.height() - d.height()) / 2);
  p.fillRect(QRect(kde, d.size()).adjusted(-1, -1, 1, 1), Qt::darkGray);
  p.drawPixmap(kde, d.grab());
  return obraz;
}

}  // namespace testsupport
