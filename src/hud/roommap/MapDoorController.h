#pragma once
#include <cstdint>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class CanvasGroup;
class Image;
}

namespace hud {

// How a door travels in the room map's calls.
enum class MapDoorStates : std::int32_t { open = 0, close = 1, blocked = 2 };
enum class MapDoorType : std::int32_t { simple = 0, boss_door = 1 };

// One door's mark on the room map: the bar in the door's state colour, a lock on a closed simple
// door, a skull on a closed boss door.
class MapDoorController final : public engine::Component {
 public:
  std::int32_t doorId = 0;
  engine::Ref<engine::CanvasGroup> doorCanvasGroup;
  engine::Ref<engine::Image> doorImage;
  engine::Ref<engine::Image> doorMark;
  engine::Ref<engine::Image> bossMark;
};

}  // namespace hud
