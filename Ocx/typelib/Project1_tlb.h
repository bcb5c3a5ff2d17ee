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
  // Property get and let, Boolean: the marks of a board that teaches the
  // figures' names. When true, the small marks "PS" beside the opening
  // entry, "Obrat" beside each side's total and "KZ" beside the closing
  // balance are drawn (not read: a screen reader hears the account as
  // without them); each side's total shows its turnover, the opening entry
  // left out, while VyslednaCastkaMD and VyslednaCastkaD still give the sum
  // of every entry; the closing balance stands on a row of its own between
  // the totals and the buttons, the side areas a row shorter. Not stored.
  Znacky = 0x68030011,
  // Property get and let, Boolean: the side's last entry is its opening
  // balance ("PS"), let True right after posting it; False takes the mark
  // off. Get: whether the side has an opening entry. Not stored; Clear
  // takes it off.
  PocatecniStavMD = 0x68030012,
  PocatecniStavD = 0x68030013,
};
inline constexpr double MeritkoMin = 0.5;
inline constexpr double MeritkoMax = 4.0;
// Event ids of the event interface.
enum EventId : int32_t { Click = 1 };
}  // namespace usrAnalitickyUcet

}  // namespace Project1
