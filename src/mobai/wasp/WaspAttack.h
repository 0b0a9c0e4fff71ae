#pragma once
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace mobs {
class MobController;
}
namespace player {
class Health;
class PlayerAnimator;
class PlayerController;
class PlayerParams;
class PlayerPerks;
}

namespace mobai {

// The wasp boss's burst: projectileCount shots shootDelay apart at its target, each hitting for
// its skill power + attackDamage; optionally turning after the target, or after where it heads.
// A stun or a health below 1 cuts the burst short; the task succeeds 0.35 s after it.
class WaspAttack : public engine::bt::ActionTask {
 public:
  static constexpr float kWindUp = 0.65f;
  static constexpr float kFastAnimation = 3.5f;
  static constexpr float kSettle = 0.35f;
  static constexpr float kFollowRate = 10;

  void Load(engine::bt::TaskReader& reader) override;
  void OnAwake() override;
  void OnStart() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  enum class Phase { WindUp, Shooting, Settling, Done };

  void Follow();
  void Shoot();
  bool BurstCut() const;
  void EndBurst(float now);
  engine::Vector3 LeadPoint() const;

  engine::bt::SharedObject target_;
  engine::bt::SharedInt attackDamage_;
  engine::bt::SharedInt projectileCount_;
  engine::bt::SharedFloat shootDelay_;
  bool useCurAnimation_ = true;
  bool isFollowTheTarget_ = false;
  bool isUsePreemptivePoint_ = false;
  float preemptivePointOffset_ = 1;

  engine::Ref<player::PlayerAnimator> animator_;
  engine::Ref<mobs::MobController> controller_;
  engine::Ref<player::PlayerParams> params_;
  engine::Ref<player::PlayerPerks> perks_;
  engine::Ref<player::Health> health_;
  engine::Ref<player::PlayerParams> targetParams_;
  engine::Ref<player::PlayerController> targetController_;
  Phase phase_ = Phase::Done;
  float nextAt_ = 0;
  int shot_ = 0;
};

}  // namespace mobai
