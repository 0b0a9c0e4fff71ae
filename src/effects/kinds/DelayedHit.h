#pragma once
#include <cstdint>
#include <string>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
}
namespace player {
class Health;
}

namespace effects {

// The actor number of the player whose view the owner is, -1 without one.
std::int32_t DamagingPlayer(const engine::GameObject* owner);

// The damage effects' hit: after delay seconds the target takes amount (never critical, never a hero
// skill), then fx plays at it for 1 s when set. A target gone or pooled meanwhile takes nothing.
// Run on the game director, so it ends with the scene.
engine::Routine DelayedHit(engine::Ref<player::Health> target, engine::Ref<engine::GameObject> owner, int amount,
                           std::int32_t playerId, engine::Vector3 force, float delay, std::string fx);

}  // namespace effects
