#pragma once
#include "src/core/events/GlobalEvent.h"

namespace engine {
class GameObject;
}

namespace hud {

// The full map is shown.
struct OnMapOpenEvent final : core::GlobalEvent<> {};
// The full map is closed back to the mini-map.
struct OnMapCloseEvent final : core::GlobalEvent<> {};

}  // namespace hud

namespace core {

// These keep the core:: names that the rest of the game reaches them by.
// Holders are made by the publisher for one publication; handlers read them during their call only.
// Scene objects in payloads are valid for the call only (hold a Ref beyond it).
struct MapChangeStateEvent final : GlobalEvent<bool> {};

struct MiniMapGeneratedEventArgs {
  MiniMapGeneratedEventArgs(engine::GameObject* player_)
      : player(player_) {}
  engine::GameObject* player;
};
struct MiniMapGeneratedEvent final : GlobalEvent<MiniMapGeneratedEventArgs*> {};

struct PlayerMapTelportEvent final : GlobalEvent<> {};

}  // namespace core
