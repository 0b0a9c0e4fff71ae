#pragma once
#include <cstdint>

#include "engine/Ref.h"

namespace engine {
class GameObject;
}

namespace mobs {

// One hero's threat against a mob.
struct AgroPlayer {
  engine::Ref<engine::GameObject> player;
  std::int32_t agro = 0;
};

}  // namespace mobs
