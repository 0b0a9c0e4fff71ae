#pragma once
#include <cstdint>
#include <utility>

#include "engine/Mathf.h"
#include "engine/Random.h"
#include "engine/Rng.h"

namespace core {

// In-place shuffles of any indexable list.
struct IListExtensions {
  // Fisher-Yates from the engine's shared generator: differs per player.
  template <class List>
  static void Shuffle(List& list) {
    using std::swap;
    const int count = static_cast<int>(list.size());
    for (int i = 0; i < count; ++i) {
      const int j = engine::Random::Range(i, count);
      swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
    }
  }

  // The same order on every device from the same seed. The generator is made anew at every
  // step, so every step uses the same first draw u.
  template <class List>
  static void Shuffle(List& list, std::int32_t seed) {
    using std::swap;
    const int n = static_cast<int>(list.size());
    for (int i = 0; i < n; ++i) {
      engine::Rng rng(static_cast<std::uint32_t>(seed));
      const float u = static_cast<float>(rng.NextDouble());
      const int j = engine::Mathf::RoundToInt(static_cast<float>(i) + static_cast<float>(n - 1 - i) * u);
      swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
    }
  }
};

}  // namespace core
