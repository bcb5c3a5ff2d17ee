// The layout of the journal-entry exercise, from sizes alone: everything in
// its place at every window and zoom it is laid out at, and the zoom chosen
// for a window too small for the one asked.
#include "ZapisyLayout.h"
#include "Zvetseni.h"

#include <QtTest>

using namespace zapisy;

namespace {

bool uvnitr(const Obdelnik& vnitrni, int sirka, int vyska) {
  return vnitrni.left >= 0 && vnitrni.top >= 0 && vnitrni.right() <= sirka &&
         vnitrni.bottom() <= vyska;
}

constexpr int Px = 15;  // twips to a pixel

}  // namespace

class TestZapisyLayout : public QObject {
  Q_OBJECT
 private slots:
  void rozvrzeni_data();
  void rozvrzeni();
  void zvetseniProOkno_data();
  void zvetseniProOkno();
};

void TestZapisyLayout::rozvrzeni_data() {
  QTest::addColumn<int>("sirka");  // the form, in pixels
  QTest::addColumn<int>("vyska");
  QTest::addColumn<int>("procent");
  for (const auto& [w, h] : {std::pair{1024, 700}, {1920, 1000}, {800, 560}, {1366, 700}})
    for (const int p : zvetseni::Kroky) QTest::addRow("%dx%d at %d %%", w, h, p) << w << h << p;
}

// Wherever the layout fits, the panels stand one under another within the
// form, the entry line's controls within their panel and apart, and the
// journal's columns fill its width.
void TestZapisyLayout::rozvrzeni() {
  QFETCH(int, sirka);
  QFETCH(int, vyska);
  QFETCH(int, procent);
  const int W = sirka * Px, H = vyska * Px;
  const Rozvrzeni g = rozloz(W, H, zvetseni::meritko(procent));
  if (!g.vejdeSe) return;
  for (const Obdelnik* panel : {&g.usrRava1, &g.usrZapis, &g.usrDenik, &g.lstDenik})
    QVERIFY(uvnitr(*panel, W, H));
  QVERIFY(g.usrRava1.bottom() < g.usrZapis.top);
  QVERIFY(g.usrZapis.bottom() < g.usrDenik.top);
  QVERIFY(g.usrDenik.bottom() <= g.lstDenik.top);
  QVERIFY(uvnitr(g.usrRava4, g.usrRava1.width, g.usrRava1.height));
  QVERIFY(uvnitr(g.lblUkol, g.usrRava4.width, g.usrRava4.height));
  for (const Obdelnik* c :
       {&g.lblMD, &g.cboMD, &g.lblD, &g.cboD, &g.lblCastka, &g.txtCastka, &g.cmdZauctovat})
    QVERIFY(uvnitr(*c, g.usrZapis.width, g.usrZapis.height));
  QVERIFY(g.lblMD.right() <= g.cboMD.left);
  QVERIFY(g.cboMD.bottom() < g.cboD.top);
  QVERIFY(g.cboMD.right() < g.lblCastka.left);
  QVERIFY(g.lblCastka.right() <= g.txtCastka.left);
  QVERIFY(g.txtCastka.bottom() <= g.cmdZauctovat.top);
  int sloupce = 0;
  for (int s : g.sloupce) {
    QVERIFY(s > 0);
    sloupce += s;
  }
  QVERIFY(sloupce <= g.lstDenik.width - SirkaPosuvniku);
  QVERIFY(sloupce >= g.lstDenik.width - SirkaPosuvniku - 15 * procent);
  // The text of a question is the widest column.
  QVERIFY(g.sloupce[1] >= g.sloupce[3]);
}

void TestZapisyLayout::zvetseniProOkno_data() {
  QTest::addColumn<int>("sirka");
  QTest::addColumn<int>("vyska");
  QTest::addColumn<int>("procent");
  QTest::addColumn<int>("zvetseni");
  QTest::newRow("as designed") << 1024 << 700 << 100 << 100;
  QTest::newRow("a small screen holds 200 %") << 1024 << 700 << 200 << 200;
  QTest::newRow("but not 250 % or 300 %") << 1024 << 700 << 300 << 200;
  QTest::newRow("a large screen holds 300 %") << 1920 << 1000 << 300 << 300;
  QTest::newRow("a low window, the largest that fits") << 1024 << 420 << 200 << 125;
  QTest::newRow("too low for any zoom") << 1024 << 300 << 200 << 100;
  QTest::newRow("a stored value between steps") << 1920 << 1000 << 190 << 200;
}

// The zoom chosen fits, and the next step up, as far as asked, does not.
void TestZapisyLayout::zvetseniProOkno() {
  QFETCH(int, sirka);
  QFETCH(int, vyska);
  QFETCH(int, procent);
  QFETCH(int, zvetseni);
  const int W = sirka * Px, H = vyska * Px;
  QCOMPARE(zapisy::zvetseniProOkno(procent, W, H), zvetseni);
  if (zvetseni > 100) QVERIFY(rozloz(W, H, zvetseni::meritko(zvetseni)).vejdeSe);
  const int vyssi = zvetseni::vetsi(zvetseni);
  if (vyssi != zvetseni && vyssi <= zvetseni::platne(procent))
    QVERIFY(!rozloz(W, H, zvetseni::meritko(vyssi)).vejdeSe);
}

QTEST_GUILESS_MAIN(TestZapisyLayout)
#include "tst_zapisy_layout.moc"
