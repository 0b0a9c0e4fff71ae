#pragma once
#include <vector>

#include "engine/Ref.h"

namespace engine {
class GameObject;
}

namespace skills {

// One of the hero's models and that model's time-shift effects.
struct TimeShiftModel {
  engine::Ref<engine::GameObject> model;
  std::vector<engine::Ref<engine::GameObject>> fxGOs;
};

}  // namespace skills
