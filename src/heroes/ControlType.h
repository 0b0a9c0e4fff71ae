#pragma once

namespace heroes {

// How the movement joystick's base follows the finger: creeping after a finger held beyond its rim,
// staying where the finger first touched, or never moving.
enum class ControlType { fullyFlexible = 0, locked = 1, flexible = 2 };

}  // namespace heroes
