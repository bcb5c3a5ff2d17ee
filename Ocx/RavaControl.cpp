#include "RavaControl.h"

namespace rava {

using automation::AutomationError;
using automation::Variant;

std::atomic<int> liveObjects{0};

QFont sansSerif(double pointSize, bool bold) {
  QFont font;
  font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                    QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")});
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(pointSize);
  font.setBold(bold);
  return font;
}

void fail(int number) { throw AutomationError(number, automation::errorText(number)); }

ControlBase::ControlBase() { ++liveObjects; }

ControlBase::~ControlBase() { --liveObjects; }

int ControlBase::Invoke(int32_t dispId, automation::InvokeKind kind, automation::Args& args,
                        Variant* result, automation::ExcepInfo* error) {
  // Nothing may be thrown across the library's boundary.
  int number = automation::NoError;
  QString description;
  try {
    if (!widget_) fail(automation::ErrObjectGone);
    Variant value = invokeMember(dispId, kind, args);
    if (result) *result = value;
    return automation::NoError;
  } catch (const AutomationError& e) {
    number = e.number();
    description = e.message();
  } catch (...) {
    number = automation::ErrAutomation;
    description = automation::errorText(number);
  }
  if (error) {
    error->number = number;
    error->description = description;
  }
  return number;
}

void ControlBase::InitNew() {
  try {
    if (widget_) initNew();
  } catch (...) {
  }
}

void ControlBase::Load(automation::IPropertyBag& bag) {
  try {
    if (widget_) load(bag);
  } catch (...) {
  }
}

void ControlBase::Save(automation::IPropertyBag& bag) {
  try {
    if (widget_) save(bag);
  } catch (...) {
  }
}

void ControlBase::Release() {
  // Qt may already have destroyed the widget with its parent form.
  delete widget_.data();
  delete this;
}

void ControlBase::propertyChanged(const QString& name) {
  if (site_) site_->OnPropertyChanged(name);
}

const Variant& ControlBase::newValue(const automation::Args& args) {
  if (args.empty()) fail(automation::ErrArgumentNotOptional);
  return args.back();
}

const Variant& ControlBase::argument(const automation::Args& args, size_t index) {
  if (index >= args.size() || args[index].isEmpty()) fail(automation::ErrArgumentNotOptional);
  return args[index];
}

}  // namespace rava
