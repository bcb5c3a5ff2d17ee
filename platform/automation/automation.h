#pragma once
// A small automation layer in place of COM: variants, dispatch by id,
// events, property bags, a class factory and a class registry. Nothing here
// throws across the boundary of a loaded library: calls into a control return
// an error number, and the host side (host.h) turns it into AutomationError.

#include <QString>
#include <cstdint>
#include <stdexcept>
#include <vector>

class QWidget;

namespace automation {

// Automation error numbers.
enum ErrorNumber : int {
  NoError = 0,
  ErrOverflow = 6,
  ErrSubscriptOutOfRange = 9,
  ErrTypeMismatch = 13,
  ErrObjectGone = 91,           // the control's widget no longer exists
  ErrClassNotRegistered = 429,  // "can't create object"
  ErrMemberNotFound = 438,
  ErrLibraryNotLoaded = 48,
  ErrAutomation = 440,  // an unexpected failure inside a control
  ErrArgumentNotOptional = 449,
};

// The standard Czech text of an error number ("Přetečení", …).
QString errorText(int number);

class AutomationError : public std::runtime_error {
 public:
  AutomationError(int number, const QString& message)
      : std::runtime_error(message.toStdString()), number_(number), message_(message) {}
  int number() const { return number_; }
  const QString& message() const { return message_; }

 private:
  int number_;
  QString message_;
};

enum class VarType { Empty, Bool, I2, I4, Double, String, Color };

// 16-bit automation Booleans.
constexpr int16_t VariantTrue = -1;
constexpr int16_t VariantFalse = 0;

// A tagged value; conversions follow automation's rules and throw
// AutomationError (13 type mismatch, 6 overflow) where those would fail.
class Variant {
 public:
  Variant() = default;
  static Variant fromBool(bool value);
  static Variant fromI2(int16_t value);
  static Variant fromI4(int32_t value);
  static Variant fromDouble(double value);
  static Variant fromString(const QString& value);
  static Variant fromColor(uint32_t oleColor);

  VarType type() const { return type_; }
  bool isEmpty() const { return type_ == VarType::Empty; }

  // Strings convert when they hold a number (blanks around allowed); doubles
  // round half to even; Bool gives -1 or 0; Empty gives 0 or "".
  int32_t toInt32() const;
  int16_t toInt16() const;
  double toDouble() const;
  bool toBool() const;  // non-zero is true; "True"/"False" and numeric texts convert
  uint32_t toColor() const;
  QString toString() const;  // numbers as decimal text, Bool as "True"/"False"

  // Equality of values as stored settings need it: numbers (Bool, I2, I4,
  // Double, Color) compare numerically; a text compares with a number by its
  // text ("0" equals 0); Empty equals only Empty.
  bool operator==(const Variant& other) const;
  bool operator!=(const Variant& other) const { return !(*this == other); }

 private:
  VarType type_ = VarType::Empty;
  int64_t int_ = 0;  // Bool (-1/0), I2, I4, Color
  double double_ = 0;
  QString string_;
};

// Arguments travel by reference: a callee may write back into them. For a
// property let the new value is the last argument, after any indices.
using Args = std::vector<Variant>;

enum class InvokeKind { Method, PropertyGet, PropertyPut };

struct ExcepInfo {
  int number = NoError;
  QString description;
};

class IDispatch {
 public:
  // Returns NoError or an error number (with a description in *error).
  virtual int Invoke(int32_t dispId, InvokeKind kind, Args& args, Variant* result,
                     ExcepInfo* error) = 0;

 protected:
  ~IDispatch() = default;
};

// Where a control raises its events; the host's control array puts the
// element's index in front of the event's own arguments.
class IEventSink {
 public:
  virtual void FireEvent(int32_t eventId, Args& args) = 0;

 protected:
  ~IEventSink() = default;
};

// The host side of a control: property-changed notification.
class IControlSite {
 public:
  virtual void OnPropertyChanged(const QString& propertyName) = 0;

 protected:
  ~IControlSite() = default;
};

// Stored settings. Keys compare without regard to letter case; a value equal
// to its default is not stored.
class IPropertyBag {
 public:
  virtual Variant Read(const QString& key, const Variant& defaultValue) = 0;
  virtual void Write(const QString& key, const Variant& value, const Variant& defaultValue) = 0;

 protected:
  ~IPropertyBag() = default;
};

// An ActiveX-like control as the host sees it.
class IControl : public IDispatch {
 public:
  // The control's own widget; the host reparents and sizes it.
  virtual QWidget* Widget() = 0;
  // Where the host places its own widgets inside a container control.
  virtual QWidget* Container() = 0;
  virtual void SetSite(IControlSite* site) = 0;
  virtual void Advise(IEventSink* sink) = 0;
  virtual void InitNew() = 0;
  virtual void Load(IPropertyBag& bag) = 0;
  virtual void Save(IPropertyBag& bag) = 0;
  // Destroys the control (and its widget, if Qt has not already).
  virtual void Release() = 0;

 protected:
  ~IControl() = default;
};

struct Guid {
  uint32_t data1;
  uint16_t data2;
  uint16_t data3;
  uint8_t data4[8];
  bool operator==(const Guid& o) const;
  QString toString() const;  // {XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}
  static bool fromString(const QString& text, Guid* out);
};

class IClassFactory {
 public:
  virtual int CreateInstance(IControl** control) = 0;
  virtual void Release() = 0;

 protected:
  ~IClassFactory() = default;
};

// Result codes of the four exports.
constexpr int S_Ok = 0;
constexpr int S_False = 1;
constexpr int E_Fail = -1;
constexpr int E_ClassNotAvailable = -2;
constexpr int E_NoInterface = -3;

// The four exports of a control library, with C linkage.
using DllRegisterServerFn = int (*)();
using DllUnregisterServerFn = int (*)();
using DllGetClassObjectFn = int (*)(const Guid* clsid, const Guid* iid, void** out);
using DllCanUnloadNowFn = int (*)();

}  // namespace automation
