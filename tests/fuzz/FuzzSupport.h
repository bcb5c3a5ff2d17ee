#pragma once
// What the fuzz targets share: a check whose failure is a finding, and the Qt
// application object, made once before the first input.

#include <QApplication>
#include <QCoreApplication>
#include <QString>
#include <cstdio>
#include <cstdlib>

// Leaks inside system libraries that keep their caches for the whole process
// (fontconfig, as Qt uses it) are theirs, not ours.
extern "C" __attribute__((used)) inline const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}

namespace fuzzsupport {

// A broken invariant ends the run like a crash, so libFuzzer keeps the input.
[[noreturn]] inline void finding(const char* condition, const QString& detail = {}) {
  std::fprintf(stderr, "==FINDING: %s%s%s\n", condition, detail.isEmpty() ? "" : " -- ",
               qPrintable(detail));
  std::fflush(stderr);
  std::abort();
}

// The detail is built only when the check fails.
#define FUZZ_CHECK(condition, ...)                                                   \
  do {                                                                               \
    if (!(condition)) ::fuzzsupport::finding(#condition __VA_OPT__(, ) __VA_ARGS__); \
  } while (0)

// The application object for targets that need one: widgets on the offscreen
// platform, or a core application. libFuzzer's own arguments are not Qt's.
inline void makeApplication(char* programName, bool widgets) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char* argv[] = {programName, nullptr};
  if (widgets)
    new QApplication(argc, argv);
  else
    new QCoreApplication(argc, argv);
}

}  // namespace fuzzsupport
