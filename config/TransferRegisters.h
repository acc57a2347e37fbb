// The registers the program's transfers to the mouse write: the loaded
// settings (button functions, sensitivity, option and profile registers),
// the whole button block and the sensitivity registers a profile file
// carries, every register a factory restore sets, and the macro areas and
// scripts. A write journal naming any other register was not written by a
// transfer: it is damaged or foreign, and none of it is to be trusted.
#pragma once

bool IsTransferRegister(int reg);
