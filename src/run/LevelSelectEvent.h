#pragma once
#include "src/core/events/GlobalEvent.h"

namespace engine {
class GameObject;
}

namespace core {

// Holders are made by the publisher for one publication; handlers read them during their call only.
// Scene objects in payloads are valid for the call only (hold a Ref beyond it).
struct LevelSelectEventArgs {
  LevelSelectEventArgs(engine::GameObject* selectedSlot_)
      : selectedSlot(selectedSlot_) {}
  engine::GameObject* selectedSlot;
};
struct LevelSelectEvent final : GlobalEvent<LevelSelectEventArgs*> {};

}  // namespace core
