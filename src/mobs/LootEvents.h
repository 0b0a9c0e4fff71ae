#pragma once
#include <tuple>
#include <vector>

#include "src/core/events/GlobalEvent.h"

namespace engine {
class GameObject;
}
namespace player {
class MobHealth;
}

namespace mobs {

// (bots that hit the mob, experience for them, the mob's level, elite or miniboss).
using MobBotsLoot = std::tuple<const std::vector<engine::GameObject*>*, int, int, bool>;
struct OnMobBotsLootEvent final : core::GlobalEvent<MobBotsLoot> {};
// A kill the local player looted.
struct OnMobLootedEvent final : core::GlobalEvent<player::MobHealth*> {};

}  // namespace mobs
