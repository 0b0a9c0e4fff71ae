#pragma once
#include "src/core/events/GlobalEvent.h"

namespace engine {
class GameObject;
}

namespace mobskills {

// A boss room's boss died; the payload is the number of its boss spawner.
struct OnKillBossEvent final : core::GlobalEvent<int> {};
// The player used a boss summon trigger; the payload is the trigger's object (valid for the call).
struct OnSpawnBossClickEvent final : core::GlobalEvent<engine::GameObject*> {};

}  // namespace mobskills

namespace core {

// These keep the core:: names that the rest of the game reaches them by.
// Scene objects in payloads are valid for the call only (hold a Ref beyond it).
struct BossAppearEvent final : GlobalEvent<engine::GameObject*> {};
struct BossStartAppearEvent final : GlobalEvent<engine::GameObject*> {};
struct DestroyAllBossChestsEvent final : GlobalEvent<> {};

}  // namespace core
