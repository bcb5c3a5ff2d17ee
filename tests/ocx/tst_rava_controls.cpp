// The library's controls on screen, hosted as the program hosts them: the
// T account's postings, totals and layout, the panels' frames, stored
// settings, keyboard and accessibility.

#include "Project1_tlb.h"
#include "host.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>
#include <algorithm>
#include <limits>

using namespace automation;
namespace U = Project1::usrAnalitickyUcet;

Q_DECLARE_METATYPE(automation::Variant)

namespace {

Variant S(const QString& text) { return Variant::fromString(text); }
Variant I2(int16_t v) { return Variant::fromI2(v); }

// A form holding one control of the library at a size in pixels.
struct Hosted {
  QWidget form;
  HostedControl* control = nullptr;

  Hosted(const char* className, QSize size, IPropertyBag* settings = nullptr) {
    form.resize(size + QSize(40, 40));
    control = HostedControl::create(QString::fromLatin1(className), &form,
                                    QStringLiteral("Ucet(1)"), settings);
    control->widget()->setGeometry(QRect(QPoint(10, 10), size));
    form.show();
  }
  QWidget* w() const { return control->widget(); }
  template <typename T = QWidget>
  T* child(const char* name) const {
    T* c = w()->findChild<T*>(QLatin1String(name));
    if (!c) qFatal("no element %s", name);
    return c;
  }
  QPlainTextEdit* area(bool md) const { return child<QPlainTextEdit>(md ? "txtMD" : "txtD"); }
  QLabel* total(bool md) const { return child<QLabel>(md ? "lblVysledekMD" : "lblVysledekD"); }
  void post(bool md, const QString& amount) {
    control->let(md ? U::AddItemMD : U::AddItemD, S(amount));
  }
  int error(bool md, const QString& amount) {
    try {
      post(md, amount);
    } catch (const AutomationError& e) {
      return e.number();
    }
    return 0;
  }
  int32_t value(int32_t id, Args args = {}) { return control->get(id, std::move(args)).toInt32(); }
  // The side area's exact text, CR LF included, as the control stores it.
  QString storedText() {
    MemoryPropertyBag bag;
    control->save(bag);
    return bag.value(QStringLiteral("AddItemMD")).toString();
  }
};

QString blanks(int k) { return QString(k, QLatin1Char(' ')); }

}  // namespace

class TestRavaControls : public QObject {
  Q_OBJECT

 private slots:
  void init() { setLibraryFolder(qEnvironmentVariable("KONTIRA_BIN_DIR")); }

  // ---- Postings -------------------------------------------------------------

  void postingOnANewControl_data() {
    QTest::addColumn<bool>("md");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("line");  // as the area shows it
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("element");
    // Side areas of 85 (MD) and 84 (D) pixels: k = width / 3.5 - 1.8 * length.
    QTest::newRow("150000 on MD") << true << "150000" << blanks(11) + "150.000"
                                  << "150.000" << 150000;
    // A decrease shows without a sign: the side says the direction.
    QTest::newRow("-5000 on D") << false << "-5000" << blanks(15) + "5.000"
                                << "5.000" << -5000;
    QTest::newRow("-5000 on MD") << true << "-5000" << blanks(15) + "5.000"
                                 << "5.000" << -5000;
    QTest::newRow("-8000 on D") << false << "-8000" << blanks(15) + "8.000"
                                << "8.000" << -8000;
    QTest::newRow("-1234567 on D") << false << "-1234567" << blanks(7) + "1.234.567"
                                   << "1.234.567" << -1234567;
  }
  void postingOnANewControl() {
    QFETCH(bool, md);
    QFETCH(QString, amount);
    QFETCH(QString, line);
    QFETCH(QString, caption);
    QFETCH(int, element);
    Hosted h(Project1::ClassName_usrAnalitickyUcet, QSize(188, 150));
    h.post(md, amount);
    QCOMPARE(h.area(md)->toPlainText(), line);
    QCOMPARE(h.area(!md)->toPlainText(), QString());
    QCOMPARE(h.total(md)->text(), caption);
    QCOMPARE(h.value(md ? U::VyslednaCastkaMD : U::VyslednaCastkaD), std::abs(element));
    QCOMPARE(h.value(md ? U::UcetCountMD : U::UcetCountD), 1);
    QCOMPARE(h.value(md ? U::UcetMD : U::UcetD, {I2(1)}), element);
    if (md) QCOMPARE(h.storedText(), line + "\r\n");
    // The total label stands under the right end of its area.
    const QRect area = h.area(md)->geometry();
    QCOMPARE(h.total(md)->geometry().right(), area.left() + area.width() - 7 - 1);
    QCOMPARE(h.total(md)->y(), area.bottom() + 2);
  }

  void clearKeepsTheAmountLists() {
    Hosted h(Project1::ClassName_usrAnalitickyUcet, QSize(188, 150));
    h.control->let(U::Popisek, S(QStringLiteral("Pokladna")));
    h.control->let(U::JmenoUctu, S(QStringLiteral("Pokladna")));
    h.post(true, QStringLiteral("100"));
    h.post(true, QStringLiteral("200"));
    h.post(false, QStringLiteral("300"));
    const QPoint totalAt = h.total(true)->pos();
    h.control->call(U::Clear);
    QCOMPARE(h.total(true)->text(), QString());
    QCOMPARE(h.total(false)->text(), QString());
    QCOMPARE(h.area(true)->toPlainText(), QString());
    QCOMPARE(h.value(U::VyslednaCastkaMD), 0);
    QCOMPARE(h.value(U::UcetCountMD), 2);
    QCOMPARE(h.value(U::UcetCountD), 1);
    QCOMPARE(h.total(true)->pos(), totalAt);  // nothing is moved
    QCOMPARE(h.control->get(U::Popisek).toString(), QStringLiteral("Pokladna"));
    QCOMPARE(h.control->get(U::JmenoUctu).toString(), QStringLiteral("Pokladna"));
    h.post(true, QStringLiteral("50"));
    QCOMPARE(h.value(U::UcetCountMD), 3);
    QCOMPARE(h.value(U::UcetMD, {I2(3)}), 50);
    QCOMPARE(h.value(U::UcetMD, {I2(1)}), 100);
    QCOMPARE(h.value(U::VyslednaCastkaMD), 50);
    QCOMPARE(h.area(true)->toPlainText().trimmed(), QStringLiteral("50"));
  }

  void firstPostingRemovesTheStoredText() {
    MemoryPropertyBag settings{{QStringLiteral("Popisek"), S(QStringLiteral("Banka"))},
                               {QStringLiteral("AddItemMD"), S(QStringLiteral("1.000"))},
                               {QStringLiteral("VyslednaCastkaMD"), S(QStringLiteral("1.000"))}};
    Hosted h(Project1::ClassName_usrAnalitickyUcet, QSize(188, 150), &settings);
    QCOMPARE(h.area(true)->toPlainText(), QStringLiteral("1.000"));
    QCOMPARE(h.value(U::VyslednaCastkaMD), 1000);  // the stored caption until a posting
    QCOMPARE(h.control->get(U::AddItemMD).toString(), QStringLiteral("1000"));
    h.post(true, QStringLiteral("5000"));
    h.post(true, QStringLiteral("7000"));
    QCOMPARE(h.storedText(), blanks(15) + "5.000\r\n" + blanks(15) + "7.000\r\n");
    QCOMPARE(h.value(U::VyslednaCastkaMD), 12000);
  }

  void narrowAreaHasNoBlanks() {
    Hosted h(Project1::ClassName_usrAnalitickyUcet, QSize(60, 150));
    h.post(true, QStringLiteral("1234567"));
    QCOMPARE(h.area(true)->toPlainText(), QStringLiteral("1.234.567"));
  }

  // A refused posting changes nothing at all: not the entries, the count,
  // the total or the lines of its side; later postings go on as before.
  void rejectedPosting_data() {
    QTest::addColumn<bool>("md");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<Variant>("amount");
    QTest::addColumn<int>("error");
    const QStringList seven{QStringLiteral("700")};
    QTest::newRow("not a number") << true << seven << S("sto") << int(ErrTypeMismatch);
    QTest::newRow("empty text") << true << seven << S("") << int(ErrTypeMismatch);
    QTest::newRow("display text") << true << seven << S("1.000.000") << int(ErrTypeMismatch);
    QTest::newRow("beyond 32 bits") << true << seven << S("-2147483649") << int(ErrOverflow);
    QTest::newRow("Empty") << true << seven << Variant() << int(ErrTypeMismatch);
    QTest::newRow("Empty on a new control")
        << false << QStringList{} << Variant() << int(ErrTypeMismatch);
    QTest::newRow("Boolean True") << false << seven << Variant::fromBool(true)
                                  << int(ErrTypeMismatch);
    QTest::newRow("Boolean False")
        << true << seven << Variant::fromBool(false) << int(ErrTypeMismatch);
    QTest::newRow("text True") << true << seven << S("True") << int(ErrTypeMismatch);
    // The side's total would leave the 32-bit range.
    QTest::newRow("total beyond 32 bits")
        << true << QStringList{"2000000000"} << S("200000000") << int(ErrOverflow);
    QTest::newRow("total beyond 32 bits on D")
        << false << QStringList{"-2000000000", "147483647"} << S("-1") << int(ErrOverflow);
    QTest::newRow("total beyond 32 bits as a number")
        << true << QStringList{"2147483647"} << Variant::fromI4(1) << int(ErrOverflow);
    // Its absolute value is beyond the range on its own.
    QTest::newRow("smallest amount")
        << true << QStringList{} << S("-2147483648") << int(ErrOverflow);
    QTest::newRow("smallest amount as a number")
        << false << seven << Variant::fromI4(std::numeric_limits<int32_t>::min())
        << int(ErrOverflow);
  }
  void rejectedPosting() {
    QFETCH(bool, md);
    QFETCH(QStringList, before);
    QFETCH(Variant, amount);
    QFETCH(int, error);
    const int32_t countId = md ? U::UcetCountMD : U::UcetCountD;
    const int32_t elementId = md ? U::UcetMD : U::UcetD;
    const int32_t totalId = md ? U::VyslednaCastkaMD : U::VyslednaCastkaD;
    Hosted h(Project1::ClassName_usrAnalitickyUcet, QSize(188, 150));
    for (const QString& a : before) h.post(md, a);
    const QString text = h.storedText();
    const QString shown = h.area(md)->toPlainText();
    const QString caption = h.total(md)->text();
    const int total = h.value(totalId);
    QList<int32_t> elements;
    for (int i = 1; i <= before.size(); ++i) elements << h.value(elementId, {I2(int16_t(i))});

    try {
      h.control->let(md ? U::AddItemMD : U::AddItemD, amount);
      QFAIL("the posting was accepted");
    } catch (const AutomationError& e) {
      QCOMPARE(e.number(), error);
    }
    QCOMPARE(h.storedText(), text);
    QCOMPARE(h.area(md)->toPlainText(), shown);
    QCOMPARE(h.total(md)->text(), caption);
    QCOMPARE(h.value(totalId), total);
    QCOMPARE(h.value(countId), int(before.size()));
    for (int i = 1; i <= before.size(); ++i)
      QCOMPARE(h.value(elementId, {I2(int16_t(i))}), elements[i - 1]);
    if (before.size() == 1 && md)
      QCOMPARE(h.control->get(U::AddItemMD).toString(), QString::number(std::abs(elements[0])));

    // Later postings on the side are taken as before, 0 too.
    QCOMPARE(h.error(md, QStringLiteral("0")), 0);
    QCOMPARE(h.value(countId), int(before.size()) + 1);
    QCOMPARE(h.value(elementId, {I2(int16_t(before.size() + 1))}), 0);
    QCOMPARE(h.value(totalId), total);
    QCOMPARE(h.area(md)->toPlainText().split('\n').size(), int(before.size()) + 1);
  }

  // At most 32767 postings per side in a control's lifetime: Clear empties
  // the entries but not the amount list.
  void postingsPerSideAreLimited() {
    Hosted h(Project1::ClassName_usrAnalitickyUcet, QSize(188, 150));
    for (int i = 0; i < 32767; ++i) h.post(false, QStringLiteral("1"));
    QCOMPARE(h.value(U::UcetCountD), 32767);
    QCOMPARE(h.value(U::VyslednaCastkaD), 32767);
    QCOMPARE(h.error(false, QStringLiteral("1")), int(ErrOverflow));
    QCOMPARE(h.value(U::VyslednaCastkaD), 32767);
    h.control->call(U::Clear);
    QCOMPARE(h.error(false, QStringLiteral("1")), int(ErrOverflow));
    QCOMPARE(h.area(false)->toPlainText(), QString());
    h.post(true, QStringLiteral("1"));  // the other side is free
  }

  void totalFromAStoredCaption_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("error");
    QTest::newRow("display text") << " - 1.234" << -1234 << 0;
    QTest::newRow("empty") << "" << 0 << 0;
    QTest::newRow("words") << "nic" << 0 << int(ErrTypeMismatch);
  }
  void totalFromAStoredCaption() {
    QFETCH(QString, caption);
    QFETCH(int, value);
    QFETCH(int, error);
    MemoryPropertyBag settings{{QStringLiteral("VyslednaCastkaD"), S(caption)}};
    Hosted h(Project1::ClassName_usrAnalitickyUcet, QSize(188, 150), &settings);
    try {
      QCOMPARE(h.value(U::VyslednaCastkaD), value);
      QCOMPARE(error, 0);
    } catch (const AutomationError& e) {
      QCOMPARE(e.number(), error);
    }
  }

  // ---- Layout on screen ---------------------------------------------------------

  void layoutAtTheExerciseSize() {
    Hosted h(Project1::ClassName_usrAnalitickyUcet, QSize(188, 150));
    QCOMPARE(h.child("lblMDp")->x(), 37);
    QCOMPARE(h.child("lblDp")->x(), 131);
    QCOMPARE(h.child("lblMDp")->y(), 24);
    QCOMPARE(h.area(true)->geometry(), QRect(9, 41, 85, 59));
    QCOMPARE(h.area(false)->geometry(), QRect(95, 41, 84, 59));
    QCOMPARE(h.child("lblProuzek")->geometry(), QRect(3, 3, 184, 16));
    QCOMPARE(h.child("lblPopisek")->geometry().topLeft(), QPoint(12, 4));
    QCOMPARE(h.child("lblPopisek")->width(), 181);
    QCOMPARE(h.total(true)->y(), 101);
    QCOMPARE(h.total(true)->geometry().right() + 1, 87);
    QCOMPARE(h.total(false)->geometry().right() + 1, 172);
    const int belowTotals = 101 + h.total(true)->height() + 5;
    QCOMPARE(h.child("cmdMD")->geometry(), QRect(24, belowTotals, 55, 20));
    QCOMPARE(h.child("cmdD")->geometry(), QRect(110, belowTotals, 54, 20));
    // The T: a 3-pixel bar at y 39 from 11 to 177, a stem at x 94 down to 97.
    QCOMPARE(h.child("Line1")->geometry(), QRect(QPoint(10, 38), QPoint(178, 40)));
    QCOMPARE(h.child("Line2")->geometry(), QRect(QPoint(93, 39), QPoint(95, 98)));
  }

  void captionChangeRunsTheLayout() {
    Hosted h(Project1::ClassName_usrAnalitickyUcet, QSize(188, 150));
    QStringList changed;
    h.control->onPropertyChanged = [&](const QString& p) { changed << p; };
    h.w()->setUpdatesEnabled(false);
    h.control->let(U::Popisek, S(QStringLiteral("Základní kapitál (411)")));
    QCOMPARE(changed, QStringList{QStringLiteral("Popisek")});
    QCOMPARE(h.child<QLabel>("lblPopisek")->text(), QStringLiteral("Základní kapitál (411)"));
    QCOMPARE(h.w()->accessibleName(), QStringLiteral("Základní kapitál (411)"));
    h.control->let(U::AutoRedraw, Variant::fromBool(false));  // notifies nothing
    QCOMPARE(changed.size(), 1);
  }

  void resizingMovesEveryElement() {
    Hosted h(Project1::ClassName_usrAnalitickyUcet, QSize(188, 150));
    h.post(true, QStringLiteral("1000"));
    h.w()->resize(376, 300);
    QCOMPARE(h.area(true)->geometry(), QRect(9, 41, 179, 209));
    QCOMPARE(h.area(false)->geometry(), QRect(189, 41, 178, 209));
    QCOMPARE(h.child("lblMDp")->pos(), QPoint(84, 24));
    QCOMPARE(h.total(true)->geometry().right() + 1, 9 + 179 - 7);
    QCOMPARE(h.total(true)->y(), 251);
  }

  // ---- Keyboard, events, accessibility --------------------------------------------
  // A scaled account is the designed one enlarged: every edge within a pixel
  // of the design times the scale, fonts by the scale; the stored text of a
  // posting does not depend on the scale.
  void scaleEnlargesTheDesign_data() {
    QTest::addColumn<double>("scale");
    QTest::newRow("150 %") << 1.5;
    QTest::newRow("200 %") << 2.0;
    QTest::newRow("300 %") << 3.0;
  }
  void scaleEnlargesTheDesign() {
    QFETCH(double, scale);
    Hosted design(Project1::ClassName_usrAnalitickyUcet, QSize(188, 150));
    design.post(true, QStringLiteral("150000"));
    const QSize size(qRound(188 * scale), qRound(150 * scale));
    Hosted h(Project1::ClassName_usrAnalitickyUcet, size);
    h.control->let(U::Meritko, Variant::fromDouble(scale));
    h.post(true, QStringLiteral("150000"));
    QCOMPARE(h.control->get(U::Meritko).toDouble(), scale);
    QCOMPARE(h.child<QLabel>("lblPopisek")->font().pointSizeF(), 8.25 * scale);
    QCOMPARE(h.area(true)->font().pointSizeF(), 8.25 * scale);
    const auto near = [&](const char* name) {
      const QRect d = design.child(name)->geometry();
      const QRect z = h.child(name)->geometry();
      const auto ok = [&](int a, int b) { return qAbs(a - b * scale) <= scale + 1; };
      return ok(z.x(), d.x()) && ok(z.y(), d.y()) && ok(z.right(), d.right()) &&
             ok(z.bottom(), d.bottom());
    };
    for (const char* name : {"txtMD", "txtD", "lblProuzek", "lblPopisek", "cmdMD", "cmdD", "Line1",
                             "Line2", "lblMDp", "lblDp"})
      QVERIFY2(near(name), name);
    QCOMPARE(h.storedText(), design.storedText());
  }

  void scaleOutOfRangeIsRefused_data() {
    QTest::addColumn<Variant>("value");
    QTest::addColumn<int>("error");
    QTest::newRow("the smallest") << Variant::fromDouble(U::MeritkoMin) << 0;
    QTest::newRow("the largest, as text") << S(QStringLiteral("4")) << 0;
    QTest::newRow("zero") << Variant::fromI2(0) << int(ErrOverflow);
    QTest::newRow("negative") << Variant::fromDouble(-1.5) << int(ErrOverflow);
    QTest::newRow("too large") << Variant::fromI4(5) << int(ErrOverflow);
    QTest::newRow("not a number") << Variant::fromDouble(std::numeric_limits<double>::quiet_NaN())
                                  << int(ErrOverflow);
    QTest::newRow("infinite") << Variant::fromDouble(std::numeric_limits<double>::infinity())
                              << int(ErrOverflow);
    QTest::newRow("text") << S(QStringLiteral("velký")) << int(ErrTypeMismatch);
    QTest::newRow("empty") << Variant() << int(ErrTypeMismatch);
    QTest::newRow("Boolean") << Variant::fromBool(true) << int(ErrTypeMismatch);
  }
  void scaleOutOfRangeIsRefused() {
    QFETCH(Variant, value);
    QFETCH(int, error);
    Hosted h(Project1::ClassName_usrAnalitickyUcet, QSize(188, 150));
    const double before = error ? 1.0 : value.toDouble();
    int seen = 0;
    try {
      h.control->let(U::Meritko, value);
    } catch (const AutomationError& e) {
      seen = e.number();
    }
    QCOMPARE(seen, error);
    QCOMPARE(h.control->get(U::Meritko).toDouble(), before);
  }

  // A caption too long for the stripe is cut with "…", keeping its number at
  // the end, and keeps the whole name
  // in its tooltip, the accessible names and the property; a larger scale
  // cuts the same caption no sooner than the account grows.
  // The focused side button wears a frame of at least 2 px in the highlight
  // colour, thicker at a larger scale; without the focus, none.
  void focusFrame_data() {
    QTest::addColumn<double>("scale");
    QTest::newRow("100 %") << 1.0;
    QTest::newRow("300 %") << 3.0;
  }
  void focusFrame() {
    QFETCH(double, scale);
    Hosted h(Project1::ClassName_usrAnalitickyUcet,
             QSize(qRound(188 * scale), qRound(150 * scale)));
    h.control->let(U::Meritko, Variant::fromDouble(scale));
    QVERIFY(QTest::qWaitForWindowExposed(&h.form));
    auto* md = h.child<QPushButton>("cmdMD");
    auto* d = h.child<QPushButton>("cmdD");
    h.form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&h.form));
    md->setFocus();
    QTRY_VERIFY(md->hasFocus());
    const QColor zvyrazneni = md->palette().color(QPalette::Active, QPalette::Highlight);
    const QImage ramec = md->grab().toImage();
    const int tloustka = std::max(2, md->height() / 10);
    QVERIFY(tloustka >= 2);
    for (int i = 0; i < tloustka; ++i) {
      QCOMPARE(ramec.pixelColor(i, md->height() / 2), zvyrazneni);
      QCOMPARE(ramec.pixelColor(md->width() / 2, md->height() - 1 - i), zvyrazneni);
    }
    const QImage bez = d->grab().toImage();
    QVERIFY(bez.pixelColor(0, d->height() / 2) != zvyrazneni ||
            bez.pixelColor(1, d->height() / 2) != zvyrazneni);
    // A side area that has the keyboard wears one too.
    QPlainTextEdit* area = h.area(true);
    area->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(area->hasFocus());
    const QImage oblast = area->viewport()->grab().toImage();
    for (int i = 0; i < 2; ++i) {
      QCOMPARE(oblast.pixelColor(i, oblast.height() / 2), zvyrazneni);
      QCOMPARE(oblast.pixelColor(oblast.width() / 2, oblast.height() - 1 - i), zvyrazneni);
    }
  }

  // More entries than a side shows: the newest is in view after each
  // posting, at every scale, and the scroll bar grows with the scale.
  void newestEntryInView_data() {
    QTest::addColumn<double>("scale");
    QTest::newRow("100 %") << 1.0;
    QTest::newRow("200 %") << 2.0;
    QTest::newRow("300 %") << 3.0;
  }
  void newestEntryInView() {
    QFETCH(double, scale);
    Hosted h(Project1::ClassName_usrAnalitickyUcet,
             QSize(qRound(188 * scale), qRound(150 * scale)));
    h.control->let(U::Meritko, Variant::fromDouble(scale));
    QPlainTextEdit* area = h.area(true);
    for (int i = 1; i <= 8; ++i) {
      h.post(true, QString::number(i * 1000));
      QTextCursor c(area->document());
      c.movePosition(QTextCursor::End);
      const QRect r = area->cursorRect(c);
      QVERIFY2(r.top() >= 0 && r.bottom() <= area->viewport()->height(),
               qPrintable(QString::number(i)));
    }
    QScrollBar* bar = area->verticalScrollBar();
    QTRY_VERIFY(bar->isVisible());  // the area shows it once events run
    QCOMPARE(bar->value(), bar->maximum());
    Hosted design(Project1::ClassName_usrAnalitickyUcet, QSize(188, 150));
    const int navrh = design.area(true)->verticalScrollBar()->sizeHint().width();
    QVERIFY2(qAbs(bar->width() - navrh * scale) <= 1,
             qPrintable(QString("%1 of %2").arg(bar->width()).arg(navrh)));
  }

  void longCaptionIsElided_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<double>("scale");
    QTest::addColumn<bool>("elided");
    QTest::newRow("short") << "Pokladna (211)" << 1.0 << false;
    QTest::newRow("long") << "Nerozdělený zisk minulých let (428)" << 1.0 << true;
    QTest::newRow("long at 200 %") << "Nerozdělený zisk minulých let (428)" << 2.0 << true;
    QTest::newRow("very long") << QString(200, QLatin1Char('M')) << 1.0 << true;
  }
  void longCaptionIsElided() {
    QFETCH(QString, caption);
    QFETCH(double, scale);
    QFETCH(bool, elided);
    Hosted h(Project1::ClassName_usrAnalitickyUcet,
             QSize(qRound(188 * scale), qRound(150 * scale)));
    h.control->let(U::Meritko, Variant::fromDouble(scale));
    h.control->let(U::Popisek, S(caption));
    auto* label = h.child<QLabel>("lblPopisek");
    QCOMPARE(label->text().contains(QChar(0x2026)), elided);
    // Cut in the middle of the name: the account's number stays.
    if (caption.endsWith(QLatin1Char(')')))
      QVERIFY2(label->text().endsWith(" (428)") || !elided, qPrintable(label->text()));
    QCOMPARE(label->text() == caption, !elided);
    // Within the stripe, which ends before the label does.
    QVERIFY(label->x() + QFontMetrics(label->font()).horizontalAdvance(label->text()) <=
            h.child("lblProuzek")->geometry().right());
    QCOMPARE(label->toolTip(), elided ? caption : QString());
    QCOMPARE(label->accessibleName(), caption);
    QCOMPARE(h.w()->accessibleName(), caption);
    QCOMPARE(h.control->get(U::Popisek).toString(), caption);
    // Wider, the whole short name fits again.
    h.w()->resize(h.w()->width() * 4, h.w()->height());
    if (caption.size() < 40) QCOMPARE(label->text(), caption);
  }

  // The account says its name, both totals and its balance, on the side its
  // kind grows; kept up to date by postings, Clear and the kind.
  void descriptionFollowsThePostings() {
    Hosted h(Project1::ClassName_usrAnalitickyUcet, QSize(188, 150));
    h.control->let(U::Popisek, S(QStringLiteral("Pokladna (211)")));
    h.control->let(U::Aktiva, Variant::fromBool(true));
    QCOMPARE(h.w()->accessibleDescription(),
             QStringLiteral("Pokladna (211): MD 0, D 0, zůstatek 0"));
    h.post(true, QStringLiteral("30000"));
    h.post(false, QStringLiteral("-8000"));
    const QString text = QStringLiteral("Pokladna (211): MD 30.000, D 8.000, zůstatek 22.000");
    QCOMPARE(h.w()->accessibleDescription(), text);
    QCOMPARE(h.child("cmdMD")->accessibleDescription(), text);
    QCOMPARE(h.child("cmdD")->accessibleDescription(), text);
    // As a liability the balance is D - MD, below zero here.
    h.control->let(U::Aktiva, Variant::fromBool(false));
    QCOMPARE(h.w()->accessibleDescription(),
             QStringLiteral("Pokladna (211): MD 30.000, D 8.000, zůstatek -22.000"));
    h.control->call(U::Clear);
    QCOMPARE(h.w()->accessibleDescription(),
             QStringLiteral("Pokladna (211): MD 0, D 0, zůstatek 0"));
  }

  // The board's marks: the totals become the turnovers (the opening entry
  // left out), the sums stay what VyslednaCastka gives and what a screen
  // reader hears, no element is added (the marks are drawn), the closing
  // balance takes a row of the side areas; Clear takes the opening mark off.
  void marksOfTheBoard() {
    const auto naplneny = [](Hosted& h, bool znacky) {
      h.control->let(U::Popisek, S(QStringLiteral("Bankovní účty (221)")));
      h.control->let(U::Aktiva, Variant::fromBool(true));
      if (znacky) h.control->let(U::Znacky, Variant::fromBool(true));
      h.post(true, QStringLiteral("40000"));
      if (znacky) h.control->let(U::PocatecniStavMD, Variant::fromBool(true));
      h.post(true, QStringLiteral("2000"));
      h.post(false, QStringLiteral("-3000"));
    };
    Hosted bez(Project1::ClassName_usrAnalitickyUcet, QSize(188, 150));
    Hosted se(Project1::ClassName_usrAnalitickyUcet, QSize(188, 150));
    naplneny(bez, false);
    naplneny(se, true);
    QVERIFY(!bez.control->get(U::Znacky).toBool());
    QVERIFY(se.control->get(U::Znacky).toBool());
    QVERIFY(se.control->get(U::PocatecniStavMD).toBool());
    QVERIFY(!se.control->get(U::PocatecniStavD).toBool());
    QCOMPARE(bez.total(true)->text(), QStringLiteral("42.000"));
    QCOMPARE(se.total(true)->text(), QStringLiteral("2.000"));
    QCOMPARE(se.total(false)->text(), QStringLiteral("3.000"));
    for (Hosted* h : {&bez, &se}) {
      QCOMPARE(h->value(U::VyslednaCastkaMD), 42000);
      QCOMPARE(h->value(U::VyslednaCastkaD), 3000);
      QCOMPARE(h->value(U::UcetCountMD), 2);
      QCOMPARE(h->area(true)->toPlainText().split('\n').size(), 2);
    }
    QCOMPARE(se.w()->accessibleDescription(), bez.w()->accessibleDescription());
    QCOMPARE(se.w()->accessibleDescription(),
             QStringLiteral("Bankovní účty (221): MD 42.000, D 3.000, zůstatek 39.000"));
    QStringList prvkyBez, prvkySe;
    for (QObject* o : bez.w()->findChildren<QWidget*>()) prvkyBez << o->objectName();
    for (QObject* o : se.w()->findChildren<QWidget*>()) prvkySe << o->objectName();
    QCOMPARE(prvkySe, prvkyBez);
    // A row fewer of entries; the buttons where they were.
    QCOMPARE(se.area(true)->height(), bez.area(true)->height() - se.total(true)->height());
    QCOMPARE(se.child("cmdMD")->geometry(), bez.child("cmdMD")->geometry());
    // The marks off: the totals are the sums again.
    se.control->let(U::Znacky, Variant::fromBool(false));
    QCOMPARE(se.total(true)->text(), QStringLiteral("42.000"));
    QCOMPARE(se.area(true)->height(), bez.area(true)->height());
    se.control->let(U::Znacky, Variant::fromBool(true));
    QCOMPARE(se.total(true)->text(), QStringLiteral("2.000"));
    se.control->call(U::Clear);
    QVERIFY(!se.control->get(U::PocatecniStavMD).toBool());
    QCOMPARE(se.value(U::VyslednaCastkaMD), 0);
    se.post(true, QStringLiteral("500"));
    QCOMPARE(se.total(true)->text(), QStringLiteral("500"));
  }

  // The marks are drawn: the board's picture differs where they stand.
  void marksAreDrawn() {
    Hosted h(Project1::ClassName_usrAnalitickyUcet, QSize(188, 150));
    h.control->let(U::Popisek, S(QStringLiteral("Pokladna (211)")));
    h.control->let(U::Aktiva, Variant::fromBool(true));
    h.post(true, QStringLiteral("5000"));
    const QImage bez = h.w()->grab().toImage();
    h.control->let(U::Znacky, Variant::fromBool(true));
    const QImage radek = h.w()->grab().toImage();
    h.control->let(U::PocatecniStavMD, Variant::fromBool(true));
    const QImage ps = h.w()->grab().toImage();
    QVERIFY(radek != bez);
    QVERIFY(ps != radek);
  }

  void sideButtonsRaiseClick_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("stranaMD");
    QTest::newRow("+ MD by Space") << "cmdMD" << int(Qt::Key_Space) << true;
    QTest::newRow("+ MD by Enter") << "cmdMD" << int(Qt::Key_Return) << true;
    QTest::newRow("+ D by keypad Enter") << "cmdD" << int(Qt::Key_Enter) << false;
    QTest::newRow("+ D by Space") << "cmdD" << int(Qt::Key_Space) << false;
  }
  void sideButtonsRaiseClick() {
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(bool, stranaMD);
    Hosted h(Project1::ClassName_usrAnalitickyUcet, QSize(188, 150));
    h.control->let(U::JmenoUctu, S(QStringLiteral("Materiál")));
    std::vector<Args> events;
    h.control->onEvent = [&](int32_t id, Args& args) {
      QCOMPARE(id, int32_t(U::Click));
      events.push_back(args);
    };
    QApplication::setActiveWindow(&h.form);
    QVERIFY(QTest::qWaitForWindowActive(&h.form));
    auto* b = h.w()->findChild<QPushButton*>(button);
    b->setFocus();
    QVERIFY(b->hasFocus());
    QTest::keyClick(b, Qt::Key(key));
    QCOMPARE(events.size(), size_t(1));
    QCOMPARE(events[0][0].toString(), QStringLiteral("Materiál"));
    QCOMPARE(events[0][1].type(), VarType::Bool);
    QCOMPARE(events[0][1].toBool(), stranaMD);
    QCOMPARE(h.value(U::UcetCountMD), 0);  // the control judges nothing, posts nothing
  }

  void tabMovesBetweenTheSideButtons() {
    Hosted h(Project1::ClassName_usrAnalitickyUcet, QSize(188, 150));
    auto* md = h.child("cmdMD");
    md->setFocus();
    QCOMPARE(md->nextInFocusChain(), h.child("cmdD"));
    // The side areas take the keyboard to walk the entries, never to type.
    for (bool side : {true, false}) {
      QVERIFY(h.area(side)->focusPolicy() & Qt::TabFocus);
      QVERIFY(h.area(side)->isReadOnly());
      QCOMPARE(h.area(side)->textInteractionFlags(), Qt::TextSelectableByKeyboard);
    }
  }

  void accessibleNames() {
    Hosted h(Project1::ClassName_usrAnalitickyUcet, QSize(188, 150));
    h.control->let(U::Popisek, S(QStringLiteral("Pokladna (211)")));
    QCOMPARE(h.w()->accessibleName(), QStringLiteral("Pokladna (211)"));
    QCOMPARE(h.area(true)->accessibleName(), QStringLiteral("MD"));
    QCOMPARE(h.area(false)->accessibleName(), QStringLiteral("D"));
    QCOMPARE(h.child<QPushButton>("cmdD")->text(), QStringLiteral("+ D"));
  }

  // ---- Stored settings ------------------------------------------------------------

  void storedSettings_data() {
    QTest::addColumn<QString>("className");
    QTest::addColumn<int>("setId");
    QTest::addColumn<Variant>("setValue");
    QTest::addColumn<QStringList>("stored");
    QTest::newRow("usrRava placed new stores its button face")
        << Project1::ClassName_usrRava << 0 << Variant() << QStringList{"BackColor"};
    QTest::newRow("usrRava in light grey stores nothing")
        << Project1::ClassName_usrRava << int(Project1::usrRava::BackColor)
        << Variant::fromColor(0xC0C0C0) << QStringList{};
    QTest::newRow("usrRava disabled, no redraw")
        << Project1::ClassName_usrRava << int(Project1::usrRava::Enabled)
        << Variant::fromBool(false) << QStringList{"BackColor", "Enabled"};
    QTest::newRow("usrAktivniRava Window stores no caption")
        << Project1::ClassName_usrAktivniRava << 0 << Variant() << QStringList{};
    QTest::newRow("usrAktivniRava caption")
        << Project1::ClassName_usrAktivniRava << int(Project1::usrAktivniRava::Popisek)
        << S(QStringLiteral("Aktiva")) << QStringList{"Popisek"};
    QTest::newRow("usrAnalitickyUcet new: caption, MD text, totals")
        << Project1::ClassName_usrAnalitickyUcet << 0 << Variant()
        << QStringList{"Popisek", "AddItemMD"};
    QTest::newRow("usrAnalitickyUcet after Clear")
        << Project1::ClassName_usrAnalitickyUcet << int(U::Clear) << Variant()
        << QStringList{"Popisek", "AddItemMD", "VyslednaCastkaMD", "VyslednaCastkaD"};
  }
  void storedSettings() {
    QFETCH(QString, className);
    QFETCH(int, setId);
    QFETCH(Variant, setValue);
    QFETCH(QStringList, stored);
    QWidget form;
    auto* c = HostedControl::create(className, &form, QStringLiteral("x"));  // placed new
    if (setId == int(U::Clear) && className.endsWith(QLatin1String("Ucet")))
      c->call(U::Clear);
    else if (setId)
      c->let(setId, setValue);
    MemoryPropertyBag bag;
    c->save(bag);
    QCOMPARE(bag.keys(), stored);
    // Loaded back, the control is as it was saved.
    auto* back = HostedControl::create(className, &form, QStringLiteral("y"), &bag);
    MemoryPropertyBag again;
    back->save(again);
    QCOMPARE(again.keys(), stored);
    for (const QString& key : stored)
      QCOMPARE(again.value(key).toString(), bag.value(key).toString());
  }

  void panelSettingsLoaded() {
    MemoryPropertyBag settings{{QStringLiteral("backcolor"), Variant::fromColor(0x8000000F)},
                               {QStringLiteral("AUTOREDRAW"), Variant::fromBool(false)}};
    QWidget form;
    auto* c = HostedControl::create(QString::fromLatin1(Project1::ClassName_usrRava), &form,
                                    QStringLiteral("p"), &settings);
    QCOMPARE(c->get(Project1::usrRava::BackColor).toColor(), 0x8000000Fu);
    QCOMPARE(c->get(Project1::usrRava::AutoRedraw).toBool(), false);
    QCOMPARE(c->get(Project1::usrRava::Enabled).toBool(), true);
    MemoryPropertyBag empty;
    auto* d = HostedControl::create(QString::fromLatin1(Project1::ClassName_usrRava), &form,
                                    QStringLiteral("q"), &empty);
    QCOMPARE(d->get(Project1::usrRava::BackColor).toColor(),
             0x00C0C0C0u);  // a missing key: light grey
  }

  // ---- Panels on screen -------------------------------------------------------------

  void ravaFrameAt100x50() {
    Hosted h(Project1::ClassName_usrRava, QSize(100, 50));
    h.control->let(Project1::usrRava::BackColor, Variant::fromColor(0x00C0C0C0));
    const QImage img = h.w()->grab().toImage();
    const QColor grey(0x80, 0x80, 0x80), light = toQColor(0x80000005), back(0xC0, 0xC0, 0xC0);
    QCOMPARE(img.pixel(50, 0), light.rgb());  // top
    QCOMPARE(img.pixelColor(98, 25), grey);   // right edge at W - 2
    QCOMPARE(img.pixelColor(50, 49), grey);   // bottom at H - 1
    QCOMPARE(img.pixelColor(0, 25), QColor(Qt::white));
    QCOMPARE(img.pixelColor(99, 25), back);  // right of the frame: background
    QCOMPARE(img.pixelColor(50, 25), back);
    // A new colour repaints the background; disabling leaves frame and colours.
    h.control->let(Project1::usrRava::BackColor, Variant::fromColor(0x000000FF));
    h.control->let(Project1::usrRava::Enabled, Variant::fromBool(false));
    const QImage after = h.w()->grab().toImage();
    QCOMPARE(after.pixelColor(50, 25), QColor(Qt::red));
    QCOMPARE(after.pixelColor(98, 25), grey);
  }

  void aktivniRavaDrawsForItsSizeOnly() {
    Hosted h(Project1::ClassName_usrAktivniRava, QSize(200, 100));
    QImage img = h.w()->grab().toImage();
    QCOMPARE(img.pixelColor(100, 12), QColor(0, 0, 0x80));  // stripe
    QCOMPARE(img.pixel(198, 50), toQColor(0x8000000C).rgb());
    h.w()->resize(260, 140);
    QCOMPARE(h.child("lblPopisek")->width(), 260);
    img = h.w()->grab().toImage();
    QCOMPARE(img.pixelColor(198, 50), QColor(0xC0, 0xC0, 0xC0));  // the earlier edge is gone
    QCOMPARE(img.pixel(258, 50), toQColor(0x8000000C).rgb());
    QCOMPARE(img.pixelColor(250, 12), QColor(0, 0, 0x80));
  }

  // ---- Picture ------------------------------------------------------------------------

  // Set KONTIRA_SCREENSHOTS to a folder to keep pictures of the controls.
  void screenshots_data() {
    QTest::addColumn<QString>("className");
    QTest::addColumn<QSize>("size");
    const QString ucet = QString::fromLatin1(Project1::ClassName_usrAnalitickyUcet);
    QTest::newRow("T account 188x150") << ucet << QSize(188, 150);
    QTest::newRow("T account 376x300") << ucet << QSize(376, 300);
    QTest::newRow("usrRava") << QString::fromLatin1(Project1::ClassName_usrRava) << QSize(172, 111);
    QTest::newRow("usrAktivniRava")
        << QString::fromLatin1(Project1::ClassName_usrAktivniRava) << QSize(320, 240);
  }
  void screenshots() {
    QFETCH(QString, className);
    QFETCH(QSize, size);
    Hosted h(className.toLatin1().constData(), size);
    const bool ucet = className == QLatin1String(Project1::ClassName_usrAnalitickyUcet);
    if (ucet) {
      h.control->let(U::Popisek, S(QStringLiteral("Bankovní účty (221)")));
      for (const char* a : {"150000", "-25000", "3500"}) h.post(true, QString::fromLatin1(a));
      for (const char* a : {"40000", "1200", "-800"}) h.post(false, QString::fromLatin1(a));
    }
    const QImage img = h.w()->grab().toImage();
    QCOMPARE(img.size(), size);
    if (ucet) QCOMPARE(img.pixelColor(size.width() / 2, 39), QColor(Qt::black));  // the T's bar
    const QString folder = qEnvironmentVariable("KONTIRA_SCREENSHOTS");
    if (!folder.isEmpty()) {
      QDir().mkpath(folder);
      const QString name = QStringLiteral("%1-%2x%3.png")
                               .arg(className.section(QLatin1Char('.'), 1))
                               .arg(size.width())
                               .arg(size.height());
      QVERIFY(img.save(QDir(folder).filePath(name)));
    }
  }
};

QTEST_MAIN(TestRavaControls)
#include "tst_rava_controls.moc"
