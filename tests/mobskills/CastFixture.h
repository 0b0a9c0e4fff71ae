#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Value.h"
#include "tests/mobskills/BossRoomFixture.h"

namespace engine {
class GameObject;
}
namespace mobs {
class MobController;
}

namespace mobskills_tests {

// What a client sees of one of a caster's projectiles in flight.
struct Flight {
  float yaw = 0;
  float lifetimeOffset = 0;
  float velocityOffset = 0;
  int damage = 0;
  engine::Vector3 start{0};
};

// The boss room's two clients with pooled "Bolt" projectiles and casters that carry the skills.
class CastFixture : public BossRoomFixture {
 protected:
  CastFixture();

  // A mob kind firing "Bolt" with these skills, on both clients.
  void Caster(const char* kind, std::function<void(engine::GameObject&)> skills);
  // The master creates one, which both clients then hold.
  std::int32_t SpawnCaster(engine::ValueArray data = {}, const char* kind = "Caster");
  mobs::MobController& Caster(int client, std::int32_t id);
  // The ids of this caster's projectiles in flight on a client, in order.
  std::vector<std::int32_t> Flying(int client, std::int32_t caster);
  std::map<std::int32_t, Flight> Flights(int client, std::int32_t caster);
};

}  // namespace mobskills_tests
