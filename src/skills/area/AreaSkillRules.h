#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Math.h"

namespace engine {
class GameObject;
}
namespace effects {
class GameEffect;
}

namespace realtime {
class NetworkView;
}

namespace skills {

class SkillDescription;

// What the hero skills that strike an area share.
struct AreaSkillRules {
  // damage + the truncated product of damageCoef and the hero's skill power.
  static std::int32_t Damage(std::int32_t damage, float damageCoef, const engine::GameObject& hero);
  // The hero's forward direction times 8000 plus straight up times 5000.
  static engine::Vector3 PushForce(const engine::GameObject& hero);
  // The effect of that name; null when none is named, and logged when the catalogue lacks it.
  static const effects::GameEffect* Effect(const std::string& name, std::string_view skill);
  // A pooled visual at the point for that many seconds, when one is named.
  static void SpawnFx(const std::string& fx, engine::Vector3 position, engine::Quaternion rotation, float seconds);
  // The burst's destruction of the level's props at the point, with the description's numbers; on
  // the client that owns the hero's view only, so that each prop breaks once.
  static void DestroyLevel(const SkillDescription& description, engine::Vector3 position, const realtime::NetworkView* hero);
};

}  // namespace skills
