#pragma once
#include <cstdint>

#include "src/core/events/GlobalEvent.h"
#include "src/hud/map/MapChestController.h"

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

// A room's chest mark changes its state on the map.
struct OnChestStateChangeArgs {
  std::int32_t roomId = 0;
  hud::MapChestController::State state = hud::MapChestController::State::unknown;
};
struct OnChestStateChange final : GlobalEvent<OnChestStateChangeArgs*> {};

}  // namespace core
