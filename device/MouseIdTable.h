// The mice this program configures: the two USB identities of the mouse
// and the window of controller versions it knows. Both front ends (the
// window program and the command-line tool) find the mouse by this table.
#pragma once

#include <array>
#include <cstdint>

#include "device/UsbId.h"

inline constexpr std::array<SUsbId, 2> kMouseIds = {{{0x3E71, 0x0A24}, {0x5D93, 0x46B8}}};
inline constexpr std::uint16_t kMinMouseVersion = 0x0704;
inline constexpr std::uint16_t kMaxMouseVersion = 0x0711;
