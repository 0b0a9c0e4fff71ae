/*
 * Computes the signed sideways shift from flight time alone, keeping no state.
 */
#include "src/skills/projectiles/ProjectileSinTraectory.h"

#include <cmath>

namespace skills {

float ProjectileSinTraectory::Offset(float seconds) const { return std::sin(seconds * frequency_ + angleOffset_) * amplitude_; }

}  // namespace skills
