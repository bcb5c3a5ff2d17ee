#pragma once
// The colours the forms and the controls are painted in, as automation
// colour numbers: 0x00BBGGRR, or 0x800000nn for a colour of the system's
// palette (automation::toQColor maps them).

#include <cstdint>

namespace barvy {

inline constexpr uint32_t Cervena = 0x000000FF;
inline constexpr uint32_t Navy = 0x00800000;
inline constexpr uint32_t White = 0x00FFFFFF;
inline constexpr uint32_t Grey = 0x00808080;
inline constexpr uint32_t LightGrey = 0x00C0C0C0;
inline constexpr uint32_t Menu = 0x80000004;
inline constexpr uint32_t WindowBackground = 0x80000005;
inline constexpr uint32_t WindowText = 0x80000008;
inline constexpr uint32_t AppWorkspace = 0x8000000C;
inline constexpr uint32_t ButtonFace = 0x8000000F;
inline constexpr uint32_t HighlightText3D = 0x80000014;

}  // namespace barvy
