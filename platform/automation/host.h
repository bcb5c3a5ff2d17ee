#pragma once
// The host side of the automation layer: load a control library, create a
// control by class name, call its members by dispatch id, receive its events.

#include "automation.h"

#include <QColor>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <functional>
#include <map>
#include <memory>

class QWidget;

namespace automation {

// In-memory property bag: the stored settings a form keeps for a control.
class MemoryPropertyBag : public IPropertyBag {
 public:
  MemoryPropertyBag() = default;
  // Settings given by the form, keys in any letter case.
  MemoryPropertyBag(std::initializer_list<std::pair<QString, Variant>> values);
  Variant Read(const QString& key, const Variant& defaultValue) override;
  void Write(const QString& key, const Variant& value, const Variant& defaultValue) override;
  bool contains(const QString& key) const;
  Variant value(const QString& key) const;  // Empty when missing
  QStringList keys() const;                 // in writing order

 private:
  std::vector<std::pair<QString, Variant>> values_;
};

// The folder where the host finds its control libraries and their registry;
// the program's folder unless set (tests point it at the build's bin folder).
void setLibraryFolder(const QString& folder);
QString libraryFolder();

// One control placed on a host form. Destroyed with the form (it is a QObject
// child of the parent widget); releases the control then.
class HostedControl : public QObject, private IControlSite, private IEventSink {
  Q_OBJECT
 public:
  // Creates the control of a registered class, places its widget in parent
  // and hands it stored settings (InitNew when settings is null).
  // Throws AutomationError naming the class or the library when that fails.
  static HostedControl* create(const QString& className, QWidget* parent, const QString& objectName,
                               IPropertyBag* settings = nullptr);
  ~HostedControl() override;

  QWidget* widget() const;     // the control's widget (objectName set)
  QWidget* container() const;  // where host widgets go

  // Member calls by dispatch id; throw AutomationError on failure.
  Variant get(int32_t dispId, Args args = {});
  void let(int32_t dispId, const Variant& value, Args args = {});
  Variant call(int32_t dispId, Args args = {});
  // Raw call: arguments by reference.
  Variant invoke(int32_t dispId, InvokeKind kind, Args& args);

  void save(IPropertyBag& bag);

  std::function<void(int32_t eventId, Args& args)> onEvent;
  std::function<void(const QString& property)> onPropertyChanged;

 private:
  HostedControl(IControl* control, QWidget* parent);
  void OnPropertyChanged(const QString& propertyName) override;
  void FireEvent(int32_t eventId, Args& args) override;

  IControl* control_;
  QPointer<QWidget> widget_;
};

// A control array: elements by index; events arrive with the index in front.
class ControlArray {
 public:
  void add(int index, HostedControl* control);
  HostedControl* operator[](int index) const;  // nullptr when absent
  int count() const { return static_cast<int>(elements_.size()); }
  int lowerBound() const;
  int upperBound() const;
  // Arguments: the element's index (I2) first, then the event's own.
  std::function<void(int32_t eventId, Args& args)> onEvent;

 private:
  std::map<int, QPointer<HostedControl>> elements_;
};

// OLE colour (&H00bbggrr or &H800000nn system colour) to a colour on screen.
QColor toQColor(uint32_t oleColor);

}  // namespace automation
