#pragma once
#include <cstdint>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/mobs/MobSkillValues.h"

namespace engine {
class MethodTable;
class Rng;
}  // namespace engine
namespace player {
class MobHealth;
}

namespace mobskills {

// A portal hop: the master picks the destination (a boss: around its arena's centre, between
// minDistance and maxDistance of it; any other mob: where it stands) and sends one call; every
// client shows a portal at both ends and moves its copy there teleportDelay later, unless it died.
class MobSkillTeleport final : public engine::Component {
 public:
  static constexpr float kFxHeight = 2.5f;

  static void BindMethods(engine::MethodTable& t);

  // prefab: the portal effect; teleportDelay: seconds from the portals to the move.
  void SetValues(const mobs::MobSkillValues& values) { values_ = values; }
  const mobs::MobSkillValues& values() const { return values_; }

  void Awake() override;

  // Master only.
  void Run();
  // Receiver; the point is packed. Not held back in the pause delay.
  void RunTeleport(std::int32_t x, std::int32_t z);

  // A boss's destination: centre plus a flat direction of two draws in [-1, 1] (none when they
  // nearly cancel) times a draw in [minDistance, maxDistance].
  static engine::Vector3 AroundCenter(engine::Rng& rng, engine::Vector3 center, float minDistance, float maxDistance);

 private:
  void ShowPortal(engine::Vector3 at);
  engine::Routine MoveLater(engine::Vector3 destination);

  mobs::MobSkillValues values_;
  engine::Ref<player::MobHealth> mobHealth_;
};

}  // namespace mobskills
