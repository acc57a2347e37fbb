// Windows pointer acceleration, switched off while a gaming mouse is in
// use: the mouse's own sensitivity levels are meant to act unscaled.
#pragma once

// Reads the two acceleration thresholds and the acceleration, writes them
// back with the acceleration 0 (all three 0 when they cannot be read).
// Nothing is saved to the user's profile, so Windows brings the user's
// acceleration back when it reloads the settings.
void SwitchOffPointerAcceleration();
