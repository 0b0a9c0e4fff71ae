#pragma once
#include <cstdint>

#include "engine/Math.h"
#include "engine/Rng.h"

namespace engine::grid {

// The kit's seeded generator: engine::Rng (xorshift128, seeding as documented there) seeded with
// the dungeon seed, so every client that builds from one seed draws one sequence. The draws:
//   NextFloat()          Rng::value(): (NextUInt() & 0x7FFFFF) / 8388607, in [0, 1], both ends included
//   Range(min, max)      Rng::Range(int, int): min + NextUInt() % (max - min), in [min, max)
//   insideUnitCircle()   Rng::insideUnitCircle(): x then y from 2 * NextFloat() - 1, redrawn until
//                        x * x + y * y <= 1
// All in single precision; no standard-library distribution is involved.
class DungeonRandom {
 public:
  explicit DungeonRandom(std::uint32_t seed) : rng_(seed) {}

  float NextFloat() { return rng_.value(); }
  int Range(int minInclusive, int maxExclusive) { return rng_.Range(minInclusive, maxExclusive); }
  Vector2 insideUnitCircle() { return rng_.insideUnitCircle(); }

 private:
  Rng rng_;
};

}  // namespace engine::grid
