#pragma once
#include <cstdint>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/mobs/MobSkillValues.h"

namespace engine {
class MethodTable;
}
namespace mobs {
class MobController;
}
namespace player {
class Health;
}

namespace mobskills {

// A boss's charged spray: sweeps of projectiles across a fan along the yaw the master sent, each
// sweep turned 28.8° further, until its cast time is spent, the master stops it or the boss dies.
// One call carries a block of kReservedIds ids; a spray never launches beyond them.
class CoboldSkillCastChargeProjectiles final : public engine::Component {
 public:
  static constexpr int kReservedIds = 200;
  static constexpr float kSweepTurn = 28.8f;
  static constexpr float kSweepPause = 0.1f;

  static void BindMethods(engine::MethodTable& t);

  void SetValues(const mobs::MobSkillValues& values) { values_ = values; }

  void Awake() override;
  void OnDestroy() override;

  // Master only: the tree's cast task starts the spray with its damage and stops it when it ends.
  void StartCast(int damage);
  void StopCast();
  // Receivers; the caster's yaw is packed.
  void CastCoboldChargeProjectilesRPC(std::int32_t damage, std::int32_t projectileID, std::int32_t yRot);
  void StopCastCoboldSProjectilesRPC();

 private:
  engine::Routine StartAttack(int damage, std::int32_t firstID, std::int32_t yRot);
  void StopSpray();

  mobs::MobSkillValues values_;
  engine::Ref<mobs::MobController> mobController_;
  engine::Ref<player::Health> ownerHealth_;
  std::uint64_t deathListener_ = 0;
  // The spray started last; an earlier one runs to its own end.
  engine::Coroutine spray_;
};

}  // namespace mobskills
