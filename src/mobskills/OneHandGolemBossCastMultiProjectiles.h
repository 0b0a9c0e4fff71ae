#pragma once
#include <cstdint>
#include <functional>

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

// The one-hand golem's sweeping volleys: castsCount fans along the yaw the master sent, each centred
// kSweepStep further to one side through the first half of the cast and back through the second.
class OneHandGolemBossCastMultiProjectiles final : public engine::Component {
 public:
  static constexpr float kSweepStep = 3.6f;

  static void BindMethods(engine::MethodTable& t);

  void SetValues(const mobs::MobSkillValues& values) { values_ = values; }

  void Awake() override;
  void OnDestroy() override;

  // Master only: onComplete runs once the last volley's wait is over, or when the golem dies.
  void StartCast(std::function<void()> onComplete);
  // Receiver; the golem's yaw is packed.
  void CastOneHandBossProjectilesRPC(std::int32_t projectileID, std::int32_t yRot);

 private:
  engine::Routine Cast(std::int32_t firstID, std::int32_t yRot);
  void Complete();
  int ProjectileCount() const;

  mobs::MobSkillValues values_;
  engine::Ref<mobs::MobController> mobController_;
  engine::Ref<player::Health> ownerHealth_;
  std::uint64_t deathListener_ = 0;
  engine::Coroutine cast_;
  std::function<void()> onComplete_;
};

}  // namespace mobskills
