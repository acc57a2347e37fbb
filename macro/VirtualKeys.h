// The Windows virtual-key codes the portable key handling looks for by
// name: the modifiers, whose side it resolves, and the keys it treats
// apart. Portable code has no <windows.h>, so they are spelled out here.
#pragma once

inline constexpr int kVkShift = 0x10;
inline constexpr int kVkControl = 0x11;
inline constexpr int kVkAlt = 0x12;
inline constexpr int kVkPrintScreen = 0x2C;
inline constexpr int kVkApps = 0x5D;
inline constexpr int kVkLeftShift = 0xA0;
inline constexpr int kVkLeftControl = 0xA2;
inline constexpr int kVkLeftAlt = 0xA4;
