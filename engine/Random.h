#pragma once
#include <cstdint>

#include "engine/Math.h"
#include "engine/Rng.h"

namespace engine {

// The engine's shared generator of the current context, seeded from its options().randomSeed.
// Each context draws from its own, so clients never disturb each other's sequences.
class Random {
 public:
  static void InitState(std::uint32_t seed);
  static int Range(int minInclusive, int maxExclusive);
  static float Range(float minInclusive, float maxInclusive);
  static float value();
  static Vector2 insideUnitCircle();
  static Vector3 insideUnitSphere();
  static Vector3 onUnitSphere();
  static Rng::State state();
  static void set_state(const Rng::State& state);
};

}  // namespace engine
