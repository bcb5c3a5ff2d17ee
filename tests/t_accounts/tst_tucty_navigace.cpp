// The arrow keys on the T-account board, without widgets. The board of these
// cases has 3 columns and 8 accounts:
//    1 2 3
//    4 5 6
//    7 8 .
#include "TuctyNavigace.h"

#include <QtTest>

using namespace tucty;

Q_DECLARE_METATYPE(tucty::Smer)

class TestTuctyNavigace : public QObject {
  Q_OBJECT
 private slots:
  void posun_data();
  void posun();
};

void TestTuctyNavigace::posun_data() {
  QTest::addColumn<int>("sloupce");
  QTest::addColumn<int>("pocet");
  QTest::addColumn<int>("ucet");
  QTest::addColumn<bool>("md");
  QTest::addColumn<Smer>("smer");
  QTest::addColumn<int>("cil");
  QTest::addColumn<bool>("cilMD");
  const auto row = [](const char* name, int ucet, bool md, Smer smer, int cil, bool cilMD,
                      int sloupce = 3, int pocet = 8) {
    QTest::newRow(name) << sloupce << pocet << ucet << md << smer << cil << cilMD;
  };
  // Top left corner.
  row("top left: left stays", 1, true, Smer::Vlevo, 1, true);
  row("top left: up stays", 1, true, Smer::Nahoru, 1, true);
  row("top left: right to its D", 1, true, Smer::Vpravo, 1, false);
  row("top left: down the column", 1, true, Smer::Dolu, 4, true);
  row("D: right to the neighbour's MD", 1, false, Smer::Vpravo, 2, true);
  row("D: left to its own MD", 1, false, Smer::Vlevo, 1, true);
  row("MD: left to the neighbour's D", 2, true, Smer::Vlevo, 1, false);
  // Top right corner.
  row("top right: right from D stays", 3, false, Smer::Vpravo, 3, false);
  row("top right: up stays", 3, false, Smer::Nahoru, 3, false);
  row("top right: down keeps the side", 3, false, Smer::Dolu, 6, false);
  // Edges.
  row("left edge: left stays", 4, true, Smer::Vlevo, 4, true);
  row("right edge: right from D stays", 6, false, Smer::Vpravo, 6, false);
  row("middle: up", 5, false, Smer::Nahoru, 2, false);
  // Bottom row, with a hidden account in its last cell.
  row("down into the gap: the row's last account", 6, true, Smer::Dolu, 8, true);
  row("bottom left: down stays", 7, true, Smer::Dolu, 7, true);
  row("bottom left: left stays", 7, true, Smer::Vlevo, 7, true);
  row("bottom left: up", 7, true, Smer::Nahoru, 4, true);
  row("bottom right: right from D stays", 8, false, Smer::Vpravo, 8, false);
  row("bottom right: down stays", 8, false, Smer::Dolu, 8, false);
  // Other boards.
  row("one column: right to D", 2, true, Smer::Vpravo, 2, false, 1, 4);
  row("one column: right from D stays", 2, false, Smer::Vpravo, 2, false, 1, 4);
  row("one column: down", 2, false, Smer::Dolu, 3, false, 1, 4);
  row("a full row: down to the next", 2, true, Smer::Dolu, 5, true, 3, 6);
  row("a focus beyond the accounts comes back", 12, true, Smer::Nahoru, 5, true);
  row("no accounts: nothing moves", 1, true, Smer::Dolu, 1, true, 3, 0);
}

void TestTuctyNavigace::posun() {
  QFETCH(int, sloupce);
  QFETCH(int, pocet);
  QFETCH(int, ucet);
  QFETCH(bool, md);
  QFETCH(Smer, smer);
  QFETCH(int, cil);
  QFETCH(bool, cilMD);
  const Fokus f = posunFokus({ucet, md}, smer, sloupce, pocet);
  QCOMPARE(f.ucet, cil);
  QCOMPARE(f.md, cilMD);
}

QTEST_APPLESS_MAIN(TestTuctyNavigace)
#include "tst_tucty_navigace.moc"
