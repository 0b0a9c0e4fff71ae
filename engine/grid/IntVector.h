#pragma once
#include <glm/glm.hpp>

namespace engine::grid {

// A grid position or size: x and z span the floor, y is the height.
using IntVector = glm::ivec3;

}  // namespace engine::grid
