#include "engine/animation/AnimatorController.h"

#include <algorithm>

namespace engine {

const AnimatorController::State* AnimatorController::FindState(std::string_view stateName, int layer) const {
  for (const State& s : states) {
    if (s.name == stateName && (layer < 0 || s.layer == layer)) return &s;
  }
  return nullptr;
}

int AnimatorController::LayerCount() const {
  int count = 0;
  for (const State& s : states) count = std::max(count, s.layer + 1);
  return count;
}

}  // namespace engine
