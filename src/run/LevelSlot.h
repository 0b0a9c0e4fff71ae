#pragma once
#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace run {

// The slot objects of one branch of the level map, in order.
struct LevelSlot {
  std::vector<engine::Ref<engine::GameObject>> levelSlots;
};

}  // namespace run
