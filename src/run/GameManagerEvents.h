#pragma once
#include "src/core/events/GlobalEvent.h"

namespace engine {
class GameObject;
}
namespace realtime {
class NetworkView;
}

namespace run {

struct OnKickedFromRun final : core::GlobalEvent<> {};
struct OnRejoinEvent final : core::GlobalEvent<> {};
struct OnLevelLoadingFinishedEvent final : core::GlobalEvent<> {};
struct OnPlayerRejoinEvent final : core::GlobalEvent<engine::GameObject*> {};
// A hero announced by "AddCurPlayerRPC" joined the registry.
struct PlayerAppearEvent final : core::GlobalEvent<realtime::NetworkView*> {};

}  // namespace run

namespace core {

// These keep the core:: names that the rest of the game reaches them by.
// Holders are made by the publisher for one publication; handlers read them during their call only.
// Scene objects in payloads are valid for the call only (hold a Ref beyond it).
struct ChangeBattleStateOtherPlayersEvent final : GlobalEvent<bool> {};

struct EndGameEventArgs {};
struct EndGameEvent final : GlobalEvent<EndGameEventArgs*> {};

struct EndLevelEvent final : GlobalEvent<> {};
struct GameDeffiteEveng final : GlobalEvent<> {};

struct PlayerCreateEventArgs {
  PlayerCreateEventArgs(engine::GameObject* player_, bool isNewPlayer_)
      : player(player_), isNewPlayer(isNewPlayer_) {}
  engine::GameObject* player;
  bool isNewPlayer;
};
struct PlayerCreateEvent final : GlobalEvent<PlayerCreateEventArgs*> {};

struct PlayerEndTeleportCitadelOrLevelEvent final : GlobalEvent<> {};
struct PlayerLeftRoomEvent final : GlobalEvent<> {};
struct ReturnToCitadelEvent final : GlobalEvent<> {};
struct SceneChangeEvent final : GlobalEvent<> {};

}  // namespace core
