// Registers (or with /u unregisters) the classes of a control library in the
// class registry beside it, as a control library's build does.
#include "automation.h"

#include <QCoreApplication>
#include <QLibrary>
#include <cstdio>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QStringList args = app.arguments().mid(1);
  const bool unregister = !args.isEmpty() && (args.first() == QLatin1String("/u") ||
                                              args.first() == QLatin1String("-u"));
  if (unregister) args.removeFirst();
  if (args.size() != 1) {
    std::fprintf(stderr, "usage: kontira_regsvr [/u] LIBRARY\n");
    return 2;
  }
  QLibrary lib(args.first());
  if (!lib.load()) {
    std::fprintf(stderr, "kontira_regsvr: %s\n", qPrintable(lib.errorString()));
    return 1;
  }
  const char* name = unregister ? "DllUnregisterServer" : "DllRegisterServer";
  auto fn = reinterpret_cast<automation::DllRegisterServerFn>(lib.resolve(name));
  if (!fn) {
    std::fprintf(stderr, "kontira_regsvr: %s has no %s\n", qPrintable(args.first()), name);
    return 1;
  }
  const int hr = fn();
  if (hr != automation::S_Ok) {
    std::fprintf(stderr, "kontira_regsvr: %s failed (%d)\n", name, hr);
    return 1;
  }
  return 0;
}
