#pragma once
#include "src/core/events/GlobalEvent.h"

namespace engine {
class GameObject;
}

namespace core {

// Holders are made by the publisher for one publication; handlers read them during their call only.
// Scene objects in payloads are valid for the call only (hold a Ref beyond it).
struct NetworkPlayerDestroyedEventArgs {
  NetworkPlayerDestroyedEventArgs(engine::GameObject* player_)
      : player(player_) {}
  engine::GameObject* player;
};
struct NetworkPlayerDestroyedEvent final : GlobalEvent<NetworkPlayerDestroyedEventArgs*> {};

}  // namespace core
