#pragma once
#include <string>

#include "engine/Math.h"
#include "src/core/events/GlobalEvent.h"

namespace engine {
class GameObject;
}

namespace mobskills {

// A boss room's boss died; the payload is the number of its boss spawner.
struct OnKillBossEvent final : core::GlobalEvent<int> {};
// The player used a boss summon trigger; the payload is the trigger's object (valid for the call).
struct OnSpawnBossClickEvent final : core::GlobalEvent<engine::GameObject*> {};
// A boss arena is known on this client, for the map: its summon point, spawner number and boss
// template (empty while the choice has not arrived). Made by the publisher for one publication.
struct OnBossPlaceAppearEventArgs {
  engine::Vector3 position{0};
  int number = 0;
  const std::string* boss = nullptr;
};
struct OnBossPlaceAppearEvent final : core::GlobalEvent<OnBossPlaceAppearEventArgs*> {};
// The master begins creating a boss.
struct OnBossSummonedEvent final : core::GlobalEvent<> {};
// The local hero was counted into a boss fight, and on its client that fight ended.
struct OnBossFightStartEvent final : core::GlobalEvent<> {};
struct OnBossFightEndEvent final : core::GlobalEvent<> {};
// On every client when a boss fight ends; the payload is the spawner number.
struct OnBotsKillBossEvent final : core::GlobalEvent<int> {};
struct OnBotsDefeatBossEvent final : core::GlobalEvent<int> {};

}  // namespace mobskills

namespace core {

// These keep the core:: names that the rest of the game reaches them by.
// Scene objects in payloads are valid for the call only (hold a Ref beyond it).
struct BossAppearEvent final : GlobalEvent<engine::GameObject*> {};
struct BossStartAppearEvent final : GlobalEvent<engine::GameObject*> {};
struct DestroyAllBossChestsEvent final : GlobalEvent<> {};

}  // namespace core
