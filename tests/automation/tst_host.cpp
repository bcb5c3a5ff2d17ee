// Hosting controls through the automation layer: creation by class name from
// the registry beside the library, the errors that name what is missing,
// member calls, events through a control array, and lifetime.

#include "Project1_tlb.h"
#include "host.h"
#include "registry.h"

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace automation;
namespace U = Project1::usrAnalitickyUcet;

// Each test builds its own form, and the hosted controls are children of that form.
class TestHost : public QObject {
  Q_OBJECT

 private slots:
  // Runs before every test function. Some tests point the library folder at a temporary directory
  // that is deleted at their end, so without this reset the next test would search a folder that
  // no longer exists.
  void init() { setLibraryFolder(qEnvironmentVariable("KONTIRA_BIN_DIR")); }

  void createsRegisteredClasses_data() {
    QTest::addColumn<QString>("className");
    QTest::newRow("usrRava") << QString::fromLatin1(Project1::ClassName_usrRava);
    QTest::newRow("usrAktivniRava") << QString::fromLatin1(Project1::ClassName_usrAktivniRava);
    QTest::newRow("usrAnalitickyUcet")
        << QString::fromLatin1(Project1::ClassName_usrAnalitickyUcet);
    // Class names are matched without regard to letter case.
    QTest::newRow("any letter case") << QStringLiteral("project1.USRRAVA");
  }
  void createsRegisteredClasses() {
    QFETCH(QString, className);
    QWidget form;
    // The control object and its widget are both parented to the form, and the widget takes the
    // given object name. For these classes the container is the widget itself.
    HostedControl* c = HostedControl::create(className, &form, QStringLiteral("picPanel"));
    QVERIFY(c->widget());
    QCOMPARE(c->widget()->parentWidget(), &form);
    QCOMPARE(c->widget()->objectName(), QStringLiteral("picPanel"));
    QCOMPARE(c->container(), c->widget());
    QCOMPARE(c->parent(), &form);
    form.show();
    // Once the form is shown the hosted widget is visible too, so creation must not leave it
    // hidden.
    QVERIFY(c->widget()->isVisible());
  }

  void hostWidgetsGoInsideAContainer() {
    QWidget form;
    auto* panel = HostedControl::create(QString::fromLatin1(Project1::ClassName_usrRava), &form,
                                        QStringLiteral("picHlavicka"));
    // Child widgets go into container(). The widget at (30, 40) plus the label at (5, 6) puts the
    // label at (35, 46) on the form.
    auto* label = new QLabel(QStringLiteral("Úkol"), panel->container());
    panel->widget()->move(30, 40);
    label->move(5, 6);
    form.show();
    QCOMPARE(label->mapTo(&form, QPoint(0, 0)), QPoint(35, 46));
    // Disabling the control through its Enabled property also disables the widgets placed inside
    // its container.
    panel->let(Project1::usrRava::Enabled, Variant::fromBool(false));
    QVERIFY(!label->isEnabled());
  }

  void unregisteredClassIsNamed() {
    QWidget form;
    try {
      HostedControl::create(QStringLiteral("Project1.usrNeznamy"), &form, QStringLiteral("x"));
      QFAIL("no error");
    } catch (const AutomationError& e) {
      QCOMPARE(e.number(), int(ErrClassNotRegistered));
      QVERIFY2(
          e.message().startsWith(QStringLiteral("Třída Project1.usrNeznamy není registrována")),
          qPrintable(e.message()));
    }
    // A failed creation must leave no child objects on the form.
    QVERIFY(form.children().isEmpty());
  }

  void registryMissingMeansNotRegistered() {
    QTemporaryDir dir;
    // An empty folder has no registry at all, and that case is reported as an unregistered class
    // rather than as some other error.
    setLibraryFolder(dir.path());
    QWidget form;
    try {
      HostedControl::create(QString::fromLatin1(Project1::ClassName_usrRava), &form,
                            QStringLiteral("x"));
      QFAIL("no error");
    } catch (const AutomationError& e) {
      QCOMPARE(e.number(), int(ErrClassNotRegistered));
      QVERIFY(e.message().contains(QStringLiteral("Project1.usrRava")));
    }
  }

  void libraryThatCannotBeLoadedIsNamed_data() {
    QTest::addColumn<QByteArray>("content");  // empty: no file at all
    QTest::newRow("missing file") << QByteArray();
    QTest::newRow("not a library") << QByteArray("this is not a shared object\n");
  }
  void libraryThatCannotBeLoadedIsNamed() {
    QFETCH(QByteArray, content);
    QTemporaryDir dir;
    // For the "missing file" row nothing is written, so the registry names a library that is not
    // on disk.
    if (!content.isEmpty()) {
      QFile f(dir.filePath(QStringLiteral("libPoskozena.so")));
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write(content);
    }
    QString error;
    // The class is registered under its real CLSID but points at the broken library.
    QVERIFY(registerClasses(dir.path(),
                            {{QStringLiteral("Project1.usrRava"), Project1::CLSID_usrRava,
                              QStringLiteral("libPoskozena.so")}},
                            &error));
    setLibraryFolder(dir.path());
    QWidget form;
    try {
      HostedControl::create(QStringLiteral("Project1.usrRava"), &form, QStringLiteral("x"));
      QFAIL("no error");
    } catch (const AutomationError& e) {
      // The message must start with "Knihovnu ", name the library file, and contain "nelze načíst:
      // ".
      QCOMPARE(e.number(), int(ErrLibraryNotLoaded));
      QVERIFY2(e.message().startsWith(QStringLiteral("Knihovnu ")), qPrintable(e.message()));
      QVERIFY2(e.message().contains(QStringLiteral("libPoskozena.so")), qPrintable(e.message()));
      QVERIFY2(e.message().contains(QStringLiteral("nelze načíst: ")), qPrintable(e.message()));
    }
  }

  void memberErrorsArriveAsAutomationErrors_data() {
    QTest::addColumn<int>("dispId");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("number");
    // An unknown dispatch id and a Let of a read-only property both give ErrMemberNotFound.
    // Reading element 1 of UcetMD before anything is posted is out of range.
    QTest::newRow("unknown member")
        << 0x12345 << int(InvokeKind::PropertyGet) << int(ErrMemberNotFound);
    QTest::newRow("let of a read-only property")
        << int(U::UcetCountMD) << int(InvokeKind::PropertyPut) << int(ErrMemberNotFound);
    QTest::newRow("element before any posting")
        << int(U::UcetMD) << int(InvokeKind::PropertyGet) << int(ErrSubscriptOutOfRange);
  }
  void memberErrorsArriveAsAutomationErrors() {
    QFETCH(int, dispId);
    QFETCH(int, kind);
    QFETCH(int, number);
    QWidget form;
    auto* c = HostedControl::create(QString::fromLatin1(Project1::ClassName_usrAnalitickyUcet),
                                    &form, QStringLiteral("Ucet(1)"));
    // Every row passes the same single I2 argument of 1.
    Args args{Variant::fromI2(1)};
    try {
      c->invoke(dispId, InvokeKind(kind), args);
      QFAIL("no error");
    } catch (const AutomationError& e) {
      QCOMPARE(e.number(), number);
      QVERIFY(!e.message().isEmpty());
    }
  }

  void controlArrayPutsTheIndexFirst() {
    QWidget form;
    ControlArray ucet;
    // Creates Ucet(1) and Ucet(2), captioned "Účet 1" and "Účet 2", and adds each to the array
    // under its own index.
    for (int i = 1; i <= 2; ++i) {
      auto* c = HostedControl::create(QString::fromLatin1(Project1::ClassName_usrAnalitickyUcet),
                                      &form, QStringLiteral("Ucet(%1)").arg(i));
      c->let(U::JmenoUctu, Variant::fromString(QStringLiteral("Účet %1").arg(i)));
      ucet.add(i, c);
    }
    // The bounds are the lowest and highest index that were added.
    QCOMPARE(ucet.lowerBound(), 1);
    QCOMPARE(ucet.upperBound(), 2);
    std::vector<Args> events;
    ucet.onEvent = [&](int32_t id, Args& args) {
      QCOMPARE(id, int32_t(U::Click));
      events.push_back(args);
      args[1] = Variant::fromString(QStringLiteral("přepsáno"));  // ignored by the control
    };
    form.show();
    // One click on cmdD of control 2, then two clicks on cmdMD of control 1.
    auto* cmdD = ucet[2]->widget()->findChild<QPushButton*>(QStringLiteral("cmdD"));
    QTest::mouseClick(cmdD, Qt::LeftButton);
    auto* cmdMD = ucet[1]->widget()->findChild<QPushButton*>(QStringLiteral("cmdMD"));
    QTest::mouseClick(cmdMD, Qt::LeftButton);
    QTest::mouseClick(cmdMD, Qt::LeftButton);
    // Each event arrives with three arguments: the array index as I2 (put first by the array), the
    // account name, and a Bool.
    QCOMPARE(events.size(), size_t(3));
    QCOMPARE(events[0].size(), size_t(3));
    QCOMPARE(events[0][0].type(), VarType::I2);
    QCOMPARE(events[0][0].toInt32(), 2);
    QCOMPARE(events[0][1].toString(), QStringLiteral("Účet 2"));
    QCOMPARE(events[0][2].type(), VarType::Bool);
    // The cmdD click carries False, and the last cmdMD click carries True.
    QCOMPARE(events[0][2].toInt32(), int(VariantFalse));
    QCOMPARE(events[1][0].toInt32(), 1);
    // The third event still carries "Účet 1", so overwriting args[1] in the earlier events did not
    // change the name the control sends.
    QCOMPARE(events[2][1].toString(), QStringLiteral("Účet 1"));
    QCOMPARE(events[2][2].toInt32(), int(VariantTrue));
  }

  // Qt destroys a form's children in its own order; the control must be
  // released exactly once whichever goes first.
  void lifetime_data() {
    QTest::addColumn<QString>("order");
    QTest::newRow("form destroys both") << "form";
    QTest::newRow("widget destroyed first") << "widget";
    QTest::newRow("host control destroyed first") << "host";
    QTest::newRow("click handler closes the form") << "click";
  }
  void lifetime() {
    QFETCH(QString, order);
    auto* form = new QWidget;
    // QPointer becomes null when its object is destroyed, which lets the test check what was
    // deleted.
    QPointer<HostedControl> c =
        HostedControl::create(QString::fromLatin1(Project1::ClassName_usrAnalitickyUcet), form,
                              QStringLiteral("Ucet(1)"));
    QPointer<QWidget> w = c->widget();
    if (order == QLatin1String("widget")) {
      // When the widget goes first, the host control survives, but any member call on it then
      // throws ErrObjectGone.
      delete w.data();
      QVERIFY(c);
      try {
        c->get(U::UcetCountMD);
        QFAIL("no error");
      } catch (const AutomationError& e) {
        QCOMPARE(e.number(), int(ErrObjectGone));
      }
    } else if (order == QLatin1String("host")) {
      // Deleting the host control also destroys its widget.
      delete c.data();
      QVERIFY(!w);
    } else if (order == QLatin1String("click")) {
      // The handler deletes the whole form while the control's own click is still being handled,
      // then nulls form so that the later delete does nothing.
      c->onEvent = [&form](int32_t, Args&) {
        delete form;
        form = nullptr;
      };
      form->show();
      QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("cmdMD")), Qt::LeftButton);
      QVERIFY(!form);
    }
    // In the "form" row this deletes everything; in the other rows it removes what is left.
    delete form;
    // Whatever the order, neither the control nor its widget outlives the form.
    QVERIFY(!c);
    QVERIFY(!w);
  }

  void systemAndFixedColours() {
    QCOMPARE(toQColor(0x00C0C0C0), QColor(0xC0, 0xC0, 0xC0));
    // The low three bytes are in the order blue, green, red, so 0x800000 is blue 0x80 and 0xFF is
    // red.
    QCOMPARE(toQColor(0x00800000), QColor(0, 0, 0x80));  // &H00bbggrr: navy
    QCOMPARE(toQColor(0x000000FF), QColor(0xFF, 0, 0));
    // With the high bit set, the low byte selects a palette role: 0x0F Button, 0x05 Base, 0x08
    // WindowText, 0x14 Light.
    QCOMPARE(toQColor(0x8000000F), QGuiApplication::palette().color(QPalette::Button));
    QCOMPARE(toQColor(0x80000005), QGuiApplication::palette().color(QPalette::Base));
    QCOMPARE(toQColor(0x80000008), QGuiApplication::palette().color(QPalette::WindowText));
    QCOMPARE(toQColor(0x80000014), QGuiApplication::palette().color(QPalette::Light));
  }
};

// A full GUI application is needed here, because these tests show widgets and send mouse clicks.
QTEST_MAIN(TestHost)
#include "tst_host.moc"
