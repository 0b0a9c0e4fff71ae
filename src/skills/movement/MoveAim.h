#pragma once
#include "engine/Math.h"

namespace engine {
class GameObject;
}

namespace skills {

// Where a hero's dash or leap goes: its joystick direction while it moves, else the unit
// direction towards its look point (zero when that point is on the hero).
engine::Vector3 MoveAim(const engine::GameObject& hero);

}  // namespace skills
