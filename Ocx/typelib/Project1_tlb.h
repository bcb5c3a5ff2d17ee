#pragma once
// The library's type information: class and interface ids, class names and
// dispatch ids. Hosts include this header; they link nothing of the library.

#include "automation.h"

namespace Project1 {

using automation::Guid;

inline constexpr char LibraryName[] = "Rava";  // file libRava.so

inline constexpr char ClassName_usrRava[] = "Project1.usrRava";
inline constexpr char ClassName_usrAktivniRava[] = "Project1.usrAktivniRava";
inline constexpr char ClassName_usrAnalitickyUcet[] = "Project1.usrAnalitickyUcet";

inline constexpr Guid CLSID_usrRava{
    0x6b1a2f10, 0x4c3e, 0x4d1a, {0x9e, 0x51, 0x2a, 0x70, 0x11, 0xb4, 0x01, 0x01}};
inline constexpr Guid CLSID_usrAktivniRava{
    0x6b1a2f10, 0x4c3e, 0x4d1a, {0x9e, 0x51, 0x2a, 0x70, 0x11, 0xb4, 0x01, 0x02}};
inline constexpr Guid CLSID_usrAnalitickyUcet{
    0x6b1a2f10, 0x4c3e, 0x4d1a, {0x9e, 0x51, 0x2a, 0x70, 0x11, 0xb4, 0x01, 0x03}};
inline constexpr Guid IID_usrRava{
    0x6b1a2f10, 0x4c3e, 0x4d1a, {0x9e, 0x51, 0x2a, 0x70, 0x11, 0xb4, 0x02, 0x01}};
inline constexpr Guid IID_usrAktivniRava{
    0x6b1a2f10, 0x4c3e, 0x4d1a, {0x9e, 0x51, 0x2a, 0x70, 0x11, 0xb4, 0x02, 0x02}};
inline constexpr Guid IID_usrAnalitickyUcet{
    0x6b1a2f10, 0x4c3e, 0x4d1a, {0x9e, 0x51, 0x2a, 0x70, 0x11, 0xb4, 0x02, 0x03}};
inline constexpr Guid DIID_usrAnalitickyUcetEvents{
    0x6b1a2f10, 0x4c3e, 0x4d1a, {0x9e, 0x51, 0x2a, 0x70, 0x11, 0xb4, 0x03, 0x03}};
// The class factory interface asked of DllGetClassObject.
inline constexpr Guid IID_IClassFactory{
    0x00000001, 0x0000, 0x0000, {0xc0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

namespace usrRava {
enum DispId : int32_t {
  Refresh = 0x60030003,
  AutoRedraw = 0x68030002,
  Enabled = 0x68030001,
  BackColor = 0x68030000,
};
}

namespace usrAktivniRava {
enum DispId : int32_t {
  Refresh = 0x60030004,
  AutoRedraw = 0x68030003,
  Enabled = 0x68030002,
  Popisek = 0x68030001,
  BackColor = 0x68030000,
};
}

namespace usrAnalitickyUcet {
enum DispId : int32_t {
  Aktiva = 0x6803000B,
  UcetCountMD = 0x6803000A,
  UcetCountD = 0x68030009,
  UcetMD = 0x68030008,
  UcetD = 0x68030007,
  VyslednaCastkaMD = 0x68030006,
  VyslednaCastkaD = 0x68030005,
  Clear = 0x6003000E,
  Refresh = 0x6003000F,
  AutoRedraw = 0x68030004,
  Popisek = 0x68030003,
  JmenoUctu = 0x68030002,
  AddItemMD = 0x68030001,
  AddItemD = 0x68030000,
  // Property get and let, a number (double): the scale at which the control
  // draws its fonts and fixed lengths, 1 as designed, from MeritkoMin to
  // MeritkoMax (else an overflow error; a value that is no number, a type
  // mismatch). A view setting of the host: not stored with the settings. The
  // let runs the layout. Hosts that show the account larger (a zoomed view)
  // size the control by the same factor.
  Meritko = 0x68030010,
};
inline constexpr double MeritkoMin = 0.5;
inline constexpr double MeritkoMax = 4.0;
// Event ids of the event interface.
enum EventId : int32_t { Click = 1 };
}  // namespace usrAnalitickyUcet

}  // namespace Project1
