#pragma once

namespace heroes {

// The touch layout chosen in the settings: how the movement joystick's base and the attack
// button's image follow the finger. Fully flexible: they follow it; locked and flexible: the
// attack button stays put, and the joystick stays where the finger first touched, or never moves.
enum class ControlType { fullyFlexible = 0, locked = 1, flexible = 2 };

// The device-local "ControlType"; an unknown value logs and reads fully flexible.
ControlType StoredControlType();

}  // namespace heroes
