// The control library as a host meets it: loaded with QLibrary and reached
// only through its four exports, never through the classes linked in.

#include "Project1_tlb.h"
#include "automation.h"
#include "host.h"
#include "registry.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace automation;

namespace {

struct Call {
  int32_t dispId = 0;
  InvokeKind kind = InvokeKind::Method;
  Args args;
};
using Calls = QList<Call>;

Call get(int32_t id, Args args = {}) { return {id, InvokeKind::PropertyGet, std::move(args)}; }
Call let(int32_t id, Variant value) { return {id, InvokeKind::PropertyPut, {std::move(value)}}; }
Call method(int32_t id) { return {id, InvokeKind::Method, {}}; }
Variant S(const char* text) { return Variant::fromString(QString::fromUtf8(text)); }
Variant I2(int16_t v) { return Variant::fromI2(v); }
Variant I4(int32_t v) { return Variant::fromI4(v); }
Variant B(bool v) { return Variant::fromBool(v); }
Variant C(uint32_t v) { return Variant::fromColor(v); }

struct Exports {
  DllRegisterServerFn registerServer = nullptr;
  DllUnregisterServerFn unregisterServer = nullptr;
  DllGetClassObjectFn getClassObject = nullptr;
  DllCanUnloadNowFn canUnloadNow = nullptr;

  bool resolve(QLibrary& lib) {
    registerServer = reinterpret_cast<DllRegisterServerFn>(lib.resolve("DllRegisterServer"));
    unregisterServer = reinterpret_cast<DllUnregisterServerFn>(lib.resolve("DllUnregisterServer"));
    getClassObject = reinterpret_cast<DllGetClassObjectFn>(lib.resolve("DllGetClassObject"));
    canUnloadNow = reinterpret_cast<DllCanUnloadNowFn>(lib.resolve("DllCanUnloadNow"));
    return registerServer && unregisterServer && getClassObject && canUnloadNow;
  }
};

const Guid* clsidOf(const QString& className) {
  if (className == QLatin1String("usrRava")) return &Project1::CLSID_usrRava;
  if (className == QLatin1String("usrAktivniRava")) return &Project1::CLSID_usrAktivniRava;
  return &Project1::CLSID_usrAnalitickyUcet;
}

QString describe(const Variant& v) {
  static const char* names[] = {"Empty", "Bool", "I2", "I4", "Double", "String", "Color"};
  return QStringLiteral("%1(%2)").arg(QLatin1String(names[int(v.type())]), v.toString());
}

}  // namespace

Q_DECLARE_METATYPE(Call)
Q_DECLARE_METATYPE(Calls)
Q_DECLARE_METATYPE(automation::Variant)

class TestRavaExports : public QObject {
  Q_OBJECT

  QLibrary lib_;
  Exports dll_;

  IControl* create(const QString& className) {
    void* out = nullptr;
    if (dll_.getClassObject(clsidOf(className), &Project1::IID_IClassFactory, &out) != S_Ok)
      return nullptr;
    auto* factory = static_cast<IClassFactory*>(out);
    IControl* control = nullptr;
    const int hr = factory->CreateInstance(&control);
    factory->Release();
    return hr == S_Ok ? control : nullptr;
  }

 private slots:
  void initTestCase() {
    lib_.setFileName(qEnvironmentVariable("KONTIRA_BIN_DIR") + QStringLiteral("/libRava.so"));
    lib_.setLoadHints(QLibrary::PreventUnloadHint);
    QVERIFY2(lib_.load(), qPrintable(lib_.errorString()));
    QVERIFY(dll_.resolve(lib_));
    QCOMPARE(dll_.canUnloadNow(), S_Ok);
  }

  // The library shows the host its four exports and nothing else: not the
  // amount text it shares with the program, nor anything of the toolkit.
  void exportsExactlyItsFourFunctions() {
    if (QStandardPaths::findExecutable(QStringLiteral("nm")).isEmpty())
      QSKIP("nm is not installed");
    QProcess nm;
    nm.start(QStringLiteral("nm"),
             {QStringLiteral("-D"), QStringLiteral("--defined-only"), lib_.fileName()});
    QVERIFY(nm.waitForFinished(60000));
    QCOMPARE(nm.exitCode(), 0);
    QStringList functions;
    for (const QString& line : QString::fromLatin1(nm.readAllStandardOutput()).split(u'\n')) {
      const QStringList fields = line.split(u' ', Qt::SkipEmptyParts);
      if (fields.size() == 3 && fields[1].compare(QStringLiteral("T"), Qt::CaseInsensitive) == 0)
        functions << fields[2];
    }
    functions.sort();
    QCOMPARE(functions, (QStringList{"DllCanUnloadNow", "DllGetClassObject", "DllRegisterServer",
                                     "DllUnregisterServer"}));
  }

  // For each member of the three controls: (dispatch id, kind, arguments)
  // after some earlier calls -> result, or the automation error's number.
  void members_data() {
    QTest::addColumn<QString>("className");
    QTest::addColumn<Calls>("before");
    QTest::addColumn<Call>("call");
    QTest::addColumn<Variant>("result");
    QTest::addColumn<int>("error");

    {
      namespace R = Project1::usrRava;
      const QString c = QStringLiteral("usrRava");
      QTest::newRow("usrRava Refresh") << c << Calls{} << method(R::Refresh) << Variant() << 0;
      QTest::newRow("usrRava AutoRedraw") << c << Calls{} << get(R::AutoRedraw) << B(true) << 0;
      QTest::newRow("usrRava AutoRedraw let")
          << c << Calls{let(R::AutoRedraw, B(false))} << get(R::AutoRedraw) << B(false) << 0;
      QTest::newRow("usrRava Enabled") << c << Calls{} << get(R::Enabled) << B(true) << 0;
      QTest::newRow("usrRava Enabled let")
          << c << Calls{let(R::Enabled, I2(0))} << get(R::Enabled) << B(false) << 0;
      QTest::newRow("usrRava BackColor of a new panel")
          << c << Calls{} << get(R::BackColor) << C(0x8000000F) << 0;
      QTest::newRow("usrRava BackColor let")
          << c << Calls{let(R::BackColor, I4(0xFF))} << get(R::BackColor) << C(0xFF) << 0;
      QTest::newRow("usrRava BackColor not a colour")
          << c << Calls{} << let(R::BackColor, S("modrá")) << Variant() << int(ErrTypeMismatch);
      QTest::newRow("usrRava Refresh is no property")
          << c << Calls{} << get(R::Refresh) << Variant() << int(ErrMemberNotFound);
      QTest::newRow("usrRava unknown id")
          << c << Calls{} << get(0x68030009) << Variant() << int(ErrMemberNotFound);
      QTest::newRow("usrRava let without value")
          << c << Calls{} << Call{R::Enabled, InvokeKind::PropertyPut, {}} << Variant()
          << int(ErrArgumentNotOptional);
    }
    {
      namespace A = Project1::usrAktivniRava;
      const QString c = QStringLiteral("usrAktivniRava");
      QTest::newRow("usrAktivniRava Refresh")
          << c << Calls{} << method(A::Refresh) << Variant() << 0;
      QTest::newRow("usrAktivniRava AutoRedraw let")
          << c << Calls{let(A::AutoRedraw, B(false))} << get(A::AutoRedraw) << B(false) << 0;
      QTest::newRow("usrAktivniRava Enabled let")
          << c << Calls{let(A::Enabled, B(false))} << get(A::Enabled) << B(false) << 0;
      QTest::newRow("usrAktivniRava Popisek")
          << c << Calls{} << get(A::Popisek) << S("Window") << 0;
      QTest::newRow("usrAktivniRava Popisek let")
          << c << Calls{let(A::Popisek, S("Účty"))} << get(A::Popisek) << S("Účty") << 0;
      QTest::newRow("usrAktivniRava BackColor")
          << c << Calls{} << get(A::BackColor) << C(0x00C0C0C0) << 0;
      QTest::newRow("usrAktivniRava BackColor let") << c << Calls{let(A::BackColor, C(0x8000000F))}
                                                    << get(A::BackColor) << C(0x8000000F) << 0;
      QTest::newRow("usrAktivniRava usrRava's Refresh id")
          << c << Calls{} << method(0x60030003) << Variant() << int(ErrMemberNotFound);
    }
    {
      namespace U = Project1::usrAnalitickyUcet;
      const QString c = QStringLiteral("usrAnalitickyUcet");
      const Call postMD = let(U::AddItemMD, S("150000"));
      const Call postD = let(U::AddItemD, S("-5000"));
      QTest::newRow("Aktiva") << c << Calls{} << get(U::Aktiva) << B(false) << 0;
      QTest::newRow("Aktiva let") << c << Calls{let(U::Aktiva, B(true))} << get(U::Aktiva)
                                  << B(true) << 0;
      QTest::newRow("UcetCountMD new") << c << Calls{} << get(U::UcetCountMD) << I2(0) << 0;
      QTest::newRow("UcetCountMD after a posting")
          << c << Calls{postMD} << get(U::UcetCountMD) << I2(1) << 0;
      QTest::newRow("UcetCountD after a posting")
          << c << Calls{postD, postD} << get(U::UcetCountD) << I2(2) << 0;
      QTest::newRow("UcetCountMD is read-only")
          << c << Calls{} << let(U::UcetCountMD, I2(3)) << Variant() << int(ErrMemberNotFound);
      QTest::newRow("UcetMD(1) before any posting")
          << c << Calls{} << get(U::UcetMD, {I2(1)}) << Variant() << int(ErrSubscriptOutOfRange);
      QTest::newRow("UcetMD(0) before any posting")
          << c << Calls{} << get(U::UcetMD, {I2(0)}) << Variant() << int(ErrSubscriptOutOfRange);
      QTest::newRow("UcetMD(1)") << c << Calls{postMD} << get(U::UcetMD, {I2(1)}) << I4(150000)
                                 << 0;
      QTest::newRow("UcetMD(0) after a posting")
          << c << Calls{postMD} << get(U::UcetMD, {I2(0)}) << I4(0) << 0;
      QTest::newRow("UcetMD past the count") << c << Calls{postMD} << get(U::UcetMD, {I2(2)})
                                             << Variant() << int(ErrSubscriptOutOfRange);
      QTest::newRow("UcetMD(-1)") << c << Calls{postMD} << get(U::UcetMD, {I2(-1)}) << Variant()
                                  << int(ErrSubscriptOutOfRange);
      QTest::newRow("UcetMD index as text")
          << c << Calls{postMD} << get(U::UcetMD, {S("1")}) << I4(150000) << 0;
      QTest::newRow("UcetMD index not a number")
          << c << Calls{postMD} << get(U::UcetMD, {S("x")}) << Variant() << int(ErrTypeMismatch);
      QTest::newRow("UcetMD without index")
          << c << Calls{postMD} << get(U::UcetMD) << Variant() << int(ErrArgumentNotOptional);
      QTest::newRow("UcetD keeps the sign")
          << c << Calls{postD} << get(U::UcetD, {I2(1)}) << I4(-5000) << 0;
      QTest::newRow("VyslednaCastkaMD new")
          << c << Calls{} << get(U::VyslednaCastkaMD) << I4(0) << 0;
      QTest::newRow("VyslednaCastkaMD")
          << c << Calls{postMD, postMD} << get(U::VyslednaCastkaMD) << I4(300000) << 0;
      QTest::newRow("VyslednaCastkaD sums absolute values")
          << c << Calls{postD, postD} << get(U::VyslednaCastkaD) << I4(10000) << 0;
      QTest::newRow("Clear") << c << Calls{postMD} << method(U::Clear) << Variant() << 0;
      QTest::newRow("VyslednaCastkaMD after Clear")
          << c << Calls{postMD, method(U::Clear)} << get(U::VyslednaCastkaMD) << I4(0) << 0;
      QTest::newRow("Refresh") << c << Calls{} << method(U::Refresh) << Variant() << 0;
      QTest::newRow("AutoRedraw") << c << Calls{} << get(U::AutoRedraw) << B(true) << 0;
      QTest::newRow("AutoRedraw let")
          << c << Calls{let(U::AutoRedraw, B(false))} << get(U::AutoRedraw) << B(false) << 0;
      QTest::newRow("Popisek of a new control")
          << c << Calls{} << get(U::Popisek) << S("Investiční majetek (041)") << 0;
      QTest::newRow("Popisek let")
          << c << Calls{let(U::Popisek, S("Pokladna"))} << get(U::Popisek) << S("Pokladna") << 0;
      QTest::newRow("JmenoUctu") << c << Calls{} << get(U::JmenoUctu) << S("") << 0;
      QTest::newRow("JmenoUctu let")
          << c << Calls{let(U::JmenoUctu, S("Banka"))} << get(U::JmenoUctu) << S("Banka") << 0;
      QTest::newRow("AddItemMD not a number")
          << c << Calls{} << let(U::AddItemMD, S("sto")) << Variant() << int(ErrTypeMismatch);
      QTest::newRow("AddItemMD beyond 32 bits")
          << c << Calls{} << let(U::AddItemMD, S("3000000000")) << Variant() << int(ErrOverflow);
      QTest::newRow("AddItemMD Empty")
          << c << Calls{} << let(U::AddItemMD, Variant()) << Variant() << int(ErrTypeMismatch);
      QTest::newRow("AddItemD Boolean")
          << c << Calls{} << let(U::AddItemD, B(true)) << Variant() << int(ErrTypeMismatch);
      QTest::newRow("AddItemD smallest amount")
          << c << Calls{} << let(U::AddItemD, S("-2147483648")) << Variant() << int(ErrOverflow);
      QTest::newRow("AddItemMD total beyond 32 bits")
          << c << Calls{let(U::AddItemMD, I4(2147483647))} << let(U::AddItemMD, S("1")) << Variant()
          << int(ErrOverflow);
      QTest::newRow("AddItemMD as a number")
          << c << Calls{let(U::AddItemMD, Variant::fromDouble(-5000))} << get(U::UcetMD, {I2(1)})
          << I4(-5000) << 0;
      QTest::newRow("AddItemMD read after one posting")
          << c << Calls{postMD} << get(U::AddItemMD) << S("150000") << 0;
      QTest::newRow("AddItemMD read after two")
          << c << Calls{postMD, postMD} << get(U::AddItemMD) << Variant() << int(ErrTypeMismatch);
      QTest::newRow("AddItemMD read of a new control")
          << c << Calls{} << get(U::AddItemMD) << Variant() << int(ErrTypeMismatch);
      // The side area shows the entry without its sign.
      QTest::newRow("AddItemD read after one posting")
          << c << Calls{postD} << get(U::AddItemD) << S("5000") << 0;
      QTest::newRow("AddItemD is no method")
          << c << Calls{} << method(U::AddItemD) << Variant() << int(ErrMemberNotFound);
    }
  }
  void members() {
    QFETCH(QString, className);
    QFETCH(Calls, before);
    QFETCH(Call, call);
    QFETCH(Variant, result);
    QFETCH(int, error);
    IControl* control = create(className);
    QVERIFY(control);
    control->InitNew();
    for (Call& b : before) {
      ExcepInfo info;
      Variant ignored;
      QCOMPARE(control->Invoke(b.dispId, b.kind, b.args, &ignored, &info), int(NoError));
    }
    Variant actual;
    ExcepInfo info;
    const int hr = control->Invoke(call.dispId, call.kind, call.args, &actual, &info);
    control->Release();
    QCOMPARE(hr, error);
    if (error) {
      QCOMPARE(info.number, error);
      QVERIFY(!info.description.isEmpty());
      return;
    }
    QCOMPARE(describe(actual), describe(result));
  }

  void classFactoryAndUnloading() {
    QCOMPARE(dll_.canUnloadNow(), S_Ok);
    void* out = nullptr;
    QCOMPARE(dll_.getClassObject(&Project1::CLSID_usrRava, &Project1::IID_usrRava, &out),
             E_NoInterface);
    QCOMPARE(out, nullptr);
    QCOMPARE(dll_.getClassObject(&Project1::IID_usrRava, &Project1::IID_IClassFactory, &out),
             E_ClassNotAvailable);
    QCOMPARE(dll_.getClassObject(nullptr, &Project1::IID_IClassFactory, &out), E_Fail);

    QCOMPARE(
        dll_.getClassObject(&Project1::CLSID_usrAnalitickyUcet, &Project1::IID_IClassFactory, &out),
        S_Ok);
    auto* factory = static_cast<IClassFactory*>(out);
    QCOMPARE(dll_.canUnloadNow(), S_False);  // the factory lives
    IControl* first = nullptr;
    IControl* second = nullptr;
    QCOMPARE(factory->CreateInstance(&first), S_Ok);
    QCOMPARE(factory->CreateInstance(&second), S_Ok);
    factory->Release();
    QCOMPARE(dll_.canUnloadNow(), S_False);  // two controls live
    first->Release();
    QCOMPARE(dll_.canUnloadNow(), S_False);
    second->Release();
    QCOMPARE(dll_.canUnloadNow(), S_Ok);
  }

  // The form is destroyed with the control in it: the control is released
  // once, with its widget, through the host layer.
  void hostedControlIsReleasedWithItsForm() {
    setLibraryFolder(qEnvironmentVariable("KONTIRA_BIN_DIR"));
    auto* form = new QWidget;
    for (const char* name : {Project1::ClassName_usrRava, Project1::ClassName_usrAktivniRava,
                             Project1::ClassName_usrAnalitickyUcet})
      HostedControl::create(QString::fromLatin1(name), form, QString::fromLatin1(name));
    QCOMPARE(dll_.canUnloadNow(), S_False);
    delete form;
    QCOMPARE(dll_.canUnloadNow(), S_Ok);
  }

  // Registration writes the registry beside the library's own file.
  void registersBesideItself() {
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("libRava.so"));
    QVERIFY(QFile::copy(lib_.fileName(), copy));
    QLibrary other(copy);
    other.setLoadHints(QLibrary::PreventUnloadHint);
    QVERIFY2(other.load(), qPrintable(other.errorString()));
    Exports dll;
    QVERIFY(dll.resolve(other));
    QVERIFY(dll.registerServer != dll_.registerServer);

    QCOMPARE(dll.registerServer(), S_Ok);
    QFile registry(registryPath(dir.path()));
    QVERIFY(registry.open(QIODevice::ReadOnly));
    const QByteArray first = registry.readAll();
    registry.close();
    QString error;
    for (const char* name : {Project1::ClassName_usrRava, Project1::ClassName_usrAktivniRava,
                             Project1::ClassName_usrAnalitickyUcet}) {
      const auto entry = lookupClass(dir.path(), QString::fromLatin1(name), &error);
      QVERIFY(entry);
      QCOMPARE(entry->library, QStringLiteral("libRava.so"));
    }
    QCOMPARE(dll.registerServer(), S_Ok);  // twice changes nothing
    QVERIFY(registry.open(QIODevice::ReadOnly));
    QCOMPARE(registry.readAll(), first);
    registry.close();

    QCOMPARE(dll.unregisterServer(), S_Ok);
    QVERIFY(!lookupClass(dir.path(), QString::fromLatin1(Project1::ClassName_usrRava), &error));
  }
};

QTEST_MAIN(TestRavaExports)
#include "tst_rava_exports.moc"
