#pragma once
// What the library's controls share: the automation side of a control (site,
// event sink, release), the live-object count and the library's font.

#include "automation.h"

#include <QFont>
#include <QPointer>
#include <QWidget>
#include <atomic>

namespace rava {

// Objects alive in the library (controls and class factories); the library
// may be unloaded only when this is 0.
extern std::atomic<int> liveObjects;

// "MS Sans Serif" with a fallback to the system's sans-serif.
QFont sansSerif(double pointSize, bool bold = false);

// Throws the automation error of a number with its standard text.
[[noreturn]] void fail(int number);

// A control object. Its state lives here and in its widget's elements; the
// widget may be destroyed by Qt before the host releases the control, so every
// member call first checks that it still exists.
class ControlBase : public automation::IControl {
 public:
  ControlBase();
  virtual ~ControlBase();
  ControlBase(const ControlBase&) = delete;
  ControlBase& operator=(const ControlBase&) = delete;

  QWidget* Widget() override { return widget_; }
  QWidget* Container() override { return widget_; }
  void SetSite(automation::IControlSite* site) override { site_ = site; }
  void Advise(automation::IEventSink* sink) override { sink_ = sink; }
  int Invoke(int32_t dispId, automation::InvokeKind kind, automation::Args& args,
             automation::Variant* result, automation::ExcepInfo* error) override;
  void InitNew() override;
  void Load(automation::IPropertyBag& bag) override;
  void Save(automation::IPropertyBag& bag) override;
  void Release() override;

 protected:
  // Members by dispatch id; throw AutomationError.
  virtual automation::Variant invokeMember(int32_t dispId, automation::InvokeKind kind,
                                           automation::Args& args) = 0;
  virtual void initNew() = 0;
  virtual void load(automation::IPropertyBag& bag) = 0;
  virtual void save(automation::IPropertyBag& bag) = 0;

  void propertyChanged(const QString& name);
  automation::IEventSink* sink() const { return sink_; }

  // The new value of a property let: the last argument.
  static const automation::Variant& newValue(const automation::Args& args);
  static const automation::Variant& argument(const automation::Args& args, size_t index);
  // Reads a stored setting; one that does not convert gives its default.
  template <typename Convert>
  static auto readSetting(automation::IPropertyBag& bag, const QString& key,
                          const automation::Variant& defaultValue, Convert convert) {
    try {
      return convert(bag.Read(key, defaultValue));
    } catch (const automation::AutomationError&) {
      return convert(defaultValue);
    }
  }

  QPointer<QWidget> widget_;

 private:
  automation::IControlSite* site_ = nullptr;
  automation::IEventSink* sink_ = nullptr;
};

}  // namespace rava
