#pragma once
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "realtime/RealtimeCallbacks.h"
#include "src/mobs/MobSkillValues.h"

namespace engine {
class MethodTable;
}
namespace player {
class MobHealth;
}

namespace mobskills {

// The sand wizard's summons: the master sets a bat (prefab) before the arena's wall in each of
// batsCount directions round the boss and names them in one call; every bat then casts its death
// ray at the boss on every client. The bats are followed on every client, so whichever client is
// master counts the living ones; they fall with the boss.
class SandWizardBossBats final : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  static constexpr float kCastHeight = 1.6f;
  static constexpr float kReach = 80.0f;
  static constexpr float kWallGap = 2.0f;
  static constexpr float kAimHeight = 3.0f;
  static constexpr std::int32_t kMaxViewId = 32767;

  static void BindMethods(engine::MethodTable& t);

  void SetValues(const mobs::MobSkillValues& values) { values_ = values; }
  const mobs::MobSkillValues& values() const { return values_; }

  void Awake() override;
  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;
  void OnDestroy() override;
  void OnDespawned();

  // Master only.
  void Cast();
  void CastBatRays(const std::vector<std::int32_t>& viewIDs);
  // The living bats, on the master; 0 elsewhere.
  int GetBatsCount() const;

 private:
  struct Bat {
    engine::Ref<player::MobHealth> health;
    std::uint64_t onDie = 0;
  };
  void Follow(player::MobHealth& bat);
  void Forget(const player::MobHealth* bat);
  void ForgetAll(bool kill);

  mobs::MobSkillValues values_;
  std::vector<Bat> bats_;
  engine::Ref<player::MobHealth> health_;
  std::uint64_t onOwnDeath_ = 0;
};

}  // namespace mobskills
