// The library's four exports: registration in the class registry beside the
// library, the class factory, and whether the library may be unloaded.

#include "Project1_tlb.h"
#include "RavaControl.h"
#include "registry.h"
#include "usrAnalitickyUcet.h"
#include "usrRava.h"

#include <dlfcn.h>
#include <QApplication>
#include <QFileInfo>

#define RAVA_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

using namespace automation;

enum class Kind { Rava, AktivniRava, AnalitickyUcet };

class ClassFactory final : public IClassFactory {
 public:
  explicit ClassFactory(Kind kind) : kind_(kind) { ++rava::liveObjects; }
  ~ClassFactory() { --rava::liveObjects; }

  int CreateInstance(IControl** control) override {
    if (!control) return E_Fail;
    *control = nullptr;
    try {
      // Controls are widgets: they need the host's application object.
      if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return E_Fail;
      switch (kind_) {
        case Kind::Rava: *control = new rava::usrRava; break;
        case Kind::AktivniRava: *control = new rava::usrAktivniRava; break;
        case Kind::AnalitickyUcet: *control = new rava::usrAnalitickyUcet; break;
      }
      return S_Ok;
    } catch (...) {
      return E_Fail;
    }
  }
  void Release() override { delete this; }

 private:
  Kind kind_;
};

std::vector<ClassEntry> classes(const QString& library) {
  return {{QString::fromLatin1(Project1::ClassName_usrRava), Project1::CLSID_usrRava, library},
          {QString::fromLatin1(Project1::ClassName_usrAktivniRava), Project1::CLSID_usrAktivniRava,
           library},
          {QString::fromLatin1(Project1::ClassName_usrAnalitickyUcet),
           Project1::CLSID_usrAnalitickyUcet, library}};
}

// This library's own file, wherever it was loaded from.
bool ownFile(QFileInfo* out) {
  Dl_info info{};
  if (!dladdr(reinterpret_cast<void*>(&classes), &info) || !info.dli_fname) return false;
  *out = QFileInfo(QString::fromLocal8Bit(info.dli_fname));
  return true;
}

}  // namespace

RAVA_EXPORT int DllRegisterServer() {
  try {
    QFileInfo file;
    if (!ownFile(&file)) return E_Fail;
    QString error;
    return registerClasses(file.absolutePath(), classes(file.fileName()), &error) ? S_Ok : E_Fail;
  } catch (...) {
    return E_Fail;
  }
}

RAVA_EXPORT int DllUnregisterServer() {
  try {
    QFileInfo file;
    if (!ownFile(&file)) return E_Fail;
    QString error;
    return unregisterClasses(file.absolutePath(), file.fileName(), &error) ? S_Ok : E_Fail;
  } catch (...) {
    return E_Fail;
  }
}

RAVA_EXPORT int DllGetClassObject(const Guid* clsid, const Guid* iid, void** out) {
  try {
    if (!clsid || !iid || !out) return E_Fail;
    *out = nullptr;
    if (!(*iid == Project1::IID_IClassFactory)) return E_NoInterface;
    Kind kind;
    if (*clsid == Project1::CLSID_usrRava)
      kind = Kind::Rava;
    else if (*clsid == Project1::CLSID_usrAktivniRava)
      kind = Kind::AktivniRava;
    else if (*clsid == Project1::CLSID_usrAnalitickyUcet)
      kind = Kind::AnalitickyUcet;
    else
      return E_ClassNotAvailable;
    *out = static_cast<IClassFactory*>(new ClassFactory(kind));
    return S_Ok;
  } catch (...) {
    return E_Fail;
  }
}

RAVA_EXPORT int DllCanUnloadNow() { return rava::liveObjects.load() == 0 ? S_Ok : S_False; }
