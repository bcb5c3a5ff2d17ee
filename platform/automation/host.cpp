#include "host.h"

#include "registry.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QLibrary>
#include <QWidget>

namespace automation {

// ---- MemoryPropertyBag --------------------------------------------------------

MemoryPropertyBag::MemoryPropertyBag(std::initializer_list<std::pair<QString, Variant>> values) {
  // Not a structured binding: clang before 16 cannot capture one in a lambda.
  for (const auto& entry : values) {
    const QString& key = entry.first;
    auto it = std::find_if(values_.begin(), values_.end(), [&](const auto& kv) {
      return kv.first.compare(key, Qt::CaseInsensitive) == 0;
    });
    if (it != values_.end())
      it->second = entry.second;
    else
      values_.emplace_back(key, entry.second);
  }
}

Variant MemoryPropertyBag::Read(const QString& key, const Variant& defaultValue) {
  for (const auto& [k, v] : values_)
    if (k.compare(key, Qt::CaseInsensitive) == 0) return v;
  return defaultValue;
}

void MemoryPropertyBag::Write(const QString& key, const Variant& value,
                              const Variant& defaultValue) {
  auto it = std::find_if(values_.begin(), values_.end(), [&](const auto& kv) {
    return kv.first.compare(key, Qt::CaseInsensitive) == 0;
  });
  if (value == defaultValue) {
    if (it != values_.end()) values_.erase(it);
    return;
  }
  if (it != values_.end())
    it->second = value;
  else
    values_.emplace_back(key, value);
}

bool MemoryPropertyBag::contains(const QString& key) const {
  for (const auto& kv : values_)
    if (kv.first.compare(key, Qt::CaseInsensitive) == 0) return true;
  return false;
}

Variant MemoryPropertyBag::value(const QString& key) const {
  for (const auto& [k, v] : values_)
    if (k.compare(key, Qt::CaseInsensitive) == 0) return v;
  return {};
}

QStringList MemoryPropertyBag::keys() const {
  QStringList out;
  for (const auto& kv : values_) out << kv.first;
  return out;
}

// ---- Libraries ------------------------------------------------------------------

namespace {

QString& libraryFolderSetting() {
  static QString folder;
  return folder;
}

// Loaded libraries are never unloaded: their widgets may still live. The
// map is deliberately never destroyed, so no QLibrary outlives Qt's own
// library store at exit.
QLibrary* loadLibrary(const QString& path) {
  static auto* libraries = new QHash<QString, QLibrary*>;
  if (QLibrary* lib = libraries->value(path)) return lib;
  auto* lib = new QLibrary(path);
  lib->setLoadHints(QLibrary::PreventUnloadHint);
  if (!lib->load()) {
    const QString why = lib->errorString();
    delete lib;
    throw AutomationError(
        ErrLibraryNotLoaded,
        QStringLiteral("Knihovnu %1 nelze načíst: %2").arg(QDir::toNativeSeparators(path), why));
  }
  libraries->insert(path, lib);
  return lib;
}

}  // namespace

void setLibraryFolder(const QString& folder) { libraryFolderSetting() = folder; }

QString libraryFolder() {
  if (!libraryFolderSetting().isEmpty()) return libraryFolderSetting();
  return QCoreApplication::applicationDirPath();
}

// ---- HostedControl ----------------------------------------------------------------

HostedControl* HostedControl::create(const QString& className, QWidget* parent,
                                     const QString& objectName, IPropertyBag* settings) {
  const QString folder = libraryFolder();
  QString error;
  const std::optional<ClassEntry> entry = lookupClass(folder, className, &error);
  if (!entry) {
    QString text = QStringLiteral("Třída %1 není registrována").arg(className);
    if (!error.isEmpty()) text += QStringLiteral(" (%1)").arg(error);
    throw AutomationError(ErrClassNotRegistered, text);
  }
  const QString path = QDir(folder).filePath(entry->library);
  QLibrary* lib = loadLibrary(path);
  auto getClassObject = reinterpret_cast<DllGetClassObjectFn>(lib->resolve("DllGetClassObject"));
  if (!getClassObject)
    throw AutomationError(ErrLibraryNotLoaded,
                          QStringLiteral("Knihovnu %1 nelze načíst: chybí funkce DllGetClassObject")
                              .arg(QDir::toNativeSeparators(path)));

  // The class factory interface id; every control library answers to it.
  static constexpr Guid iidClassFactory{0x00000001, 0x0000, 0x0000, {0xc0, 0, 0, 0, 0, 0, 0, 0x46}};
  void* out = nullptr;
  int hr = getClassObject(&entry->clsid, &iidClassFactory, &out);
  if (hr != S_Ok || !out)
    throw AutomationError(
        ErrClassNotRegistered,
        QStringLiteral("Třídu %1 nelze vytvořit: knihovna %2 ji nenabízí (kód %3)")
            .arg(className, entry->library)
            .arg(hr));
  auto* factory = static_cast<IClassFactory*>(out);
  IControl* control = nullptr;
  hr = factory->CreateInstance(&control);
  factory->Release();
  if (hr != S_Ok || !control)
    throw AutomationError(
        ErrClassNotRegistered,
        QStringLiteral("Třídu %1 nelze vytvořit (kód %2)").arg(className).arg(hr));

  auto* hosted = new HostedControl(control, parent);
  control->SetSite(hosted);
  control->Advise(hosted);
  if (settings)
    control->Load(*settings);
  else
    control->InitNew();
  if (QWidget* w = hosted->widget_) {
    w->setParent(parent);
    w->setObjectName(objectName);
    w->show();
  }
  return hosted;
}

HostedControl::HostedControl(IControl* control, QWidget* parent)
    : QObject(parent), control_(control), widget_(control->Widget()) {}

HostedControl::~HostedControl() {
  if (control_) {
    // Release destroys the widget only if Qt has not done so already.
    IControl* c = control_;
    control_ = nullptr;
    c->SetSite(nullptr);
    c->Advise(nullptr);
    c->Release();
  }
}

QWidget* HostedControl::widget() const { return widget_; }

QWidget* HostedControl::container() const {
  if (!widget_ || !control_) return nullptr;
  return control_->Container();
}

Variant HostedControl::get(int32_t dispId, Args args) {
  return invoke(dispId, InvokeKind::PropertyGet, args);
}

void HostedControl::let(int32_t dispId, const Variant& value, Args args) {
  args.push_back(value);
  invoke(dispId, InvokeKind::PropertyPut, args);
}

Variant HostedControl::call(int32_t dispId, Args args) {
  return invoke(dispId, InvokeKind::Method, args);
}

Variant HostedControl::invoke(int32_t dispId, InvokeKind kind, Args& args) {
  if (!control_) throw AutomationError(ErrObjectGone, errorText(ErrObjectGone));
  Variant result;
  ExcepInfo info;
  const int hr = control_->Invoke(dispId, kind, args, &result, &info);
  if (hr != NoError)
    throw AutomationError(hr, info.description.isEmpty() ? errorText(hr) : info.description);
  return result;
}

void HostedControl::save(IPropertyBag& bag) {
  if (control_) control_->Save(bag);
}

void HostedControl::OnPropertyChanged(const QString& propertyName) {
  const auto handler = onPropertyChanged;
  if (handler) handler(propertyName);
}

void HostedControl::FireEvent(int32_t eventId, Args& args) {
  // The handler may destroy this object: work from a copy.
  const auto handler = onEvent;
  if (handler) handler(eventId, args);
}

// ---- ControlArray -----------------------------------------------------------------

void ControlArray::add(int index, HostedControl* control) {
  elements_[index] = control;
  if (!control) return;
  control->onEvent = [this, index](int32_t eventId, Args& args) {
    Args withIndex;
    withIndex.reserve(args.size() + 1);
    withIndex.push_back(Variant::fromI2(static_cast<int16_t>(index)));
    withIndex.insert(withIndex.end(), args.begin(), args.end());
    const auto handler = onEvent;  // the handler may destroy the array
    if (handler) handler(eventId, withIndex);
    for (size_t i = 0; i < args.size() && i + 1 < withIndex.size(); ++i) args[i] = withIndex[i + 1];
  };
}

HostedControl* ControlArray::operator[](int index) const {
  auto it = elements_.find(index);
  return it == elements_.end() ? nullptr : it->second.data();
}

int ControlArray::lowerBound() const { return elements_.empty() ? 0 : elements_.begin()->first; }

int ControlArray::upperBound() const { return elements_.empty() ? -1 : elements_.rbegin()->first; }

}  // namespace automation
