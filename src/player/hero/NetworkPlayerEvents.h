#pragma once
#include "realtime/RoomPlayer.h"
#include "src/core/events/GlobalEvent.h"

namespace engine {
class GameObject;
}
namespace realtime {
class NetworkView;
}

namespace core {

// Holders are made by the publisher for one publication; handlers read them during their call only.
// Scene objects in payloads are valid for the call only (hold a Ref beyond it).
struct NetworkPlayerCreateEventArgs {
  NetworkPlayerCreateEventArgs(engine::GameObject* player_, realtime::NetworkView* view_)
      : player(player_), view(view_) {}
  engine::GameObject* player;
  realtime::NetworkView* view;
};
// A player's hero (not a bot's) was created on this client.
struct NetworkPlayerCreateEvent final : GlobalEvent<NetworkPlayerCreateEventArgs*> {};

struct NetworkPlayerDestroyedEventArgs {
  NetworkPlayerDestroyedEventArgs(engine::GameObject* player_)
      : player(player_) {}
  engine::GameObject* player;
};
struct NetworkPlayerDestroyedEvent final : GlobalEvent<NetworkPlayerDestroyedEventArgs*> {};

}  // namespace core
