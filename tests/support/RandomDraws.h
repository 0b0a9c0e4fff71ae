#pragma once
#include <cstdint>

#include "engine/Random.h"

namespace testing_support {

// Seeds the current client's engine generator so that its next eight draws all fall at or below
// one half (low) or all above it, so that a toss taken among a few unrelated draws comes out as told.
inline void SeedTosses(bool low) {
  for (std::uint32_t seed = 1;; ++seed) {
    engine::Random::InitState(seed);
    bool fits = true;
    for (int i = 0; i < 8 && fits; ++i) {
      const float draw = engine::Random::value();
      fits = low ? draw <= 0.5f : draw > 0.5f;
    }
    if (!fits) continue;
    engine::Random::InitState(seed);
    return;
  }
}

}  // namespace testing_support
