#include "app/PointerAccelerationWin32.h"

#include <windows.h>

void SwitchOffPointerAcceleration() {
  int mouse[3] = {0, 0, 0};
  if (!SystemParametersInfoW(SPI_GETMOUSE, 0, mouse, 0)) mouse[0] = mouse[1] = 0;
  mouse[2] = 0;
  SystemParametersInfoW(SPI_SETMOUSE, 0, mouse, 0);
}
