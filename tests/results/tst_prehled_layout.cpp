// The results overview's geometry for any size and zoom, without a window.
#include "PrehledLayout.h"
#include "ui.h"

#include <QtTest>

using prehled::RozlozeniPrehledu;
using prehled::SloupecStranky;

namespace {

QRect twipy(int x, int y, int w, int h) { return {ui::px(x), ui::px(y), ui::px(w), ui::px(h)}; }

// Within a pixel each way: edges and sizes are rounded apart.
bool blizko(const QRect& a, const QRect& b, int o = 1) {
  return std::abs(a.x() - b.x()) <= o && std::abs(a.y() - b.y()) <= o &&
         std::abs(a.width() - b.width()) <= o && std::abs(a.height() - b.height()) <= o;
}

QString text(const QRect& r) {
  return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

const QSize Navrh(ui::px(prehled::SirkaNavrhu), ui::px(prehled::VyskaNavrhu));
constexpr int Zalozky = 21;

}  // namespace

class TstPrehledLayout : public QObject {
  Q_OBJECT
 private slots:
  // At its designed size every element stands where the form places it.
  void navrh() {
    const RozlozeniPrehledu g = prehled::rozlozPrehled(Navrh, 1.0, Zalozky);
    const QList<std::pair<QRect, QRect>> dvojice{
        {g.hlavicka, twipy(1080, 120, 7410, 795)},
        {g.zalozky, QRect(ui::px(120), ui::px(1200), ui::px(9255), Zalozky)},
        {g.stranka, twipy(240, 1680, 9015, 4155)},
        {g.tisk, twipy(2977, 6060, 1695, 375)},
        {g.storno, twipy(4792, 6060, 1695, 375)},
        {g.levy.titul, twipy(0, 0, 4507, 345)},
        {g.levy.seznam, twipy(0, 360, 4507, 3000)},
        {g.levy.pruh, twipy(0, 3360, 4507, 300)},
        {g.levy.celkem, twipy(2520, 45, 1845, 225)},
        {g.levy.popisek, twipy(90, 60, 1710, 225)},
        {g.pravy.seznam, twipy(4500, 360, 4470, 3000)},
        {g.pravyVykazu.seznam, twipy(4500, 360, 4500, 3000)},
        {g.radekPodSeznamy, twipy(90, 3735, 8835, 255)},
        {g.seznamChyb, twipy(0, 360, 9015, 2100)},
        {g.titulPravidel, twipy(0, 2520, 9015, 345)},
        {g.seznamPravidel, twipy(0, 2880, 9015, 1275)},
        {g.seznamStranky, twipy(0, 360, 9015, 3795)},
        {g.seznamPredvahy, twipy(0, 360, 9015, 3285)},
    };
    for (const auto& [je, ma] : dvojice)
      QVERIFY2(blizko(je, ma), qPrintable(text(je) + " != " + text(ma)));
    QCOMPARE(g.ramec.top(), g.zalozky.bottom());
    QCOMPARE(g.ramec.bottom(), ui::px(5955) - 1);
  }

  // A larger dialog: the pages take the room, their lists grow, titles and
  // bars keep their height, the columns their shares, the buttons stay
  // centred at the bottom; everything inside the dialog.
  void vetsi_data() {
    QTest::addColumn<QSize>("velikost");
    QTest::addColumn<double>("m");
    QTest::newRow("1024 x 768") << QSize(920, 690) << 1.0;
    QTest::newRow("1280 x 1024") << QSize(1150, 920) << 1.0;
    QTest::newRow("1280 x 1024 at 200 %") << QSize(1280, 994) << 2.0;
    QTest::newRow("designed at 200 %") << QSize(Navrh * 2) << 2.0;
  }
  void vetsi() {
    QFETCH(QSize, velikost);
    QFETCH(double, m);
    const int zalozky = int(Zalozky * m);
    const RozlozeniPrehledu g = prehled::rozlozPrehled(velikost, m, zalozky);
    const QRect dialog(QPoint(), velikost);
    for (const QRect& r : {g.hlavicka, g.zalozky, g.ramec, g.stranka, g.tisk, g.storno})
      QVERIFY2(dialog.contains(r), qPrintable(text(r)));
    QVERIFY(g.ramec.contains(g.stranka));
    QVERIFY(g.stranka.bottom() < g.tisk.top());
    QCOMPARE(g.tisk.top(), g.storno.top());
    QVERIFY(std::abs((g.tisk.left() + g.storno.right()) / 2 - velikost.width() / 2) <= 1);
    QVERIFY(std::abs((g.hlavicka.left() + g.hlavicka.right()) / 2 - velikost.width() / 2) <=
            std::lround(4 * m));
    const QRect stranka(QPoint(), g.stranka.size());
    for (const SloupecStranky& c : {g.levy, g.pravy, g.pravyVykazu}) {
      for (const QRect& r : {c.titul, c.seznam, c.pruh})
        QVERIFY2(stranka.contains(r), qPrintable(text(r)));
      QCOMPARE(c.titul.height(), prehled::delka(345, m));
      QCOMPARE(c.pruh.height(), prehled::delka(300, m));
      QCOMPARE(c.seznam.top(), prehled::delka(360, m));
      QCOMPARE(c.pruh.top(), c.seznam.bottom() + 1);
      QVERIFY(QRect(QPoint(), c.pruh.size()).contains(c.celkem));
      QVERIFY(c.popisek.right() < c.celkem.left());
    }
    // Two halves of the page, the left one a hair wider.
    QVERIFY(std::abs(g.levy.seznam.width() - g.stranka.width() / 2) <= 2);
    QVERIFY(g.pravy.seznam.right() < g.stranka.width());
    QVERIFY(g.radekPodSeznamy.top() > g.levy.pruh.bottom());
    QVERIFY(stranka.contains(g.radekPodSeznamy));
    for (const QRect& r : {g.titulChyb, g.seznamChyb, g.titulPravidel, g.seznamPravidel,
                           g.seznamStranky, g.seznamPredvahy, g.radekPredvahy})
      QVERIFY2(stranka.contains(r), qPrintable(text(r)));
    QVERIFY(g.seznamChyb.bottom() < g.titulPravidel.top());
    QCOMPARE(g.seznamPravidel.bottom(), stranka.bottom());
    QVERIFY(g.seznamPredvahy.bottom() < g.radekPredvahy.top());
    // The lists have the room the design gave them and more.
    const double podil = double(velikost.height()) / (Navrh.height() * m);
    QVERIFY(g.levy.seznam.height() >= int(ui::px(3000) * m * podil) - 2 * int(m));
  }

  void nejmensi_data() {
    QTest::addColumn<double>("m");
    QTest::addColumn<int>("zalozky");
    QTest::addColumn<QSize>("nejmensi");
    QTest::newRow("the design") << 1.0 << 500 << Navrh;
    QTest::newRow("wide tabs") << 1.0 << 700 << QSize(700 + ui::px(210), Navrh.height());
    QTest::newRow("200 %") << 2.0 << 1000
                           << QSize(prehled::delka(prehled::SirkaNavrhu, 2.0),
                                    prehled::delka(prehled::VyskaNavrhu, 2.0));
    QTest::newRow("200 %, wide tabs")
        << 2.0 << 1400
        << QSize(1400 + prehled::delka(210, 2.0), prehled::delka(prehled::VyskaNavrhu, 2.0));
  }
  void nejmensi() {
    QFETCH(double, m);
    QFETCH(int, zalozky);
    QFETCH(QSize, nejmensi);
    QCOMPARE(prehled::nejmensiPrehled(m, zalozky), nejmensi);
  }

  void velikost_data() {
    QTest::addColumn<QSize>("plocha");
    QTest::addColumn<QSize>("nejmensi");
    QTest::addColumn<QSize>("zapamatovana");
    QTest::addColumn<QSize>("velikost");
    QTest::newRow("nine tenths") << QSize(1280, 994) << Navrh << QSize() << QSize(1152, 895);
    QTest::newRow("remembered") << QSize(1280, 994) << Navrh << QSize(800, 600) << QSize(800, 600);
    QTest::newRow("remembered, too small") << QSize(1280, 994) << Navrh << QSize(300, 200) << Navrh;
    QTest::newRow("remembered, too large")
        << QSize(1024, 738) << Navrh << QSize(1900, 1000) << QSize(1024, 738);
    QTest::newRow("the smallest beyond the area") << QSize(600, 400) << Navrh << QSize() << Navrh;
  }
  void velikost() {
    QFETCH(QSize, plocha);
    QFETCH(QSize, nejmensi);
    QFETCH(QSize, zapamatovana);
    QFETCH(QSize, velikost);
    QCOMPARE(prehled::velikostPrehledu(plocha, nejmensi, zapamatovana), velikost);
  }
};

QTEST_APPLESS_MAIN(TstPrehledLayout)
#include "tst_prehled_layout.moc"
