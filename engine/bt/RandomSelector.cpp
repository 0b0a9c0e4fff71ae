/*
 * Shuffles order() in place from the back, swapping each slot with a randomly chosen one at or
 * before it.
 */
#include "engine/bt/RandomSelector.h"

#include <utility>

#include "engine/Random.h"

namespace engine::bt {

void RandomSelector::OnStart() {
  Selector::OnStart();
  std::vector<std::size_t>& o = order();
  for (std::size_t i = o.size(); i > 1; --i) {
    const auto j = static_cast<std::size_t>(Random::Range(0, static_cast<int>(i)));
    std::swap(o[i - 1], o[j]);
  }
}

}  // namespace engine::bt
