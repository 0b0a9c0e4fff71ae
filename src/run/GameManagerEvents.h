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
