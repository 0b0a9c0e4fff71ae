#pragma once
#include <cstdint>
#include <string>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace effects {
class CurrentBuffs;
}
namespace mobs {
class MobController;
}
namespace mobskills {
class AlertZoneChargeController;
}
namespace player {
class MobHealth;
class PlayerController;
class PlayerParams;
class PlayerPerks;
}  // namespace player

namespace mobai {

// A kamikaze's last run: deaf to control, it marks its path and turns for castChargeDelay toward
// where its target will be, then rushes straight on at chargeSpeed and blows itself up on the
// first thing of hitLayers it meets, hurting it when it is a hero (through the mob's attack call,
// so the hero's own client applies it). Without a target it blows up where it stands. Runs while
// the charge does.
class CastFinalCharge : public engine::bt::ActionTask {
 public:
  static constexpr float kTurnRate = 9.0f;
  static constexpr float kDeathPush = -5000.0f;

  void Load(engine::bt::TaskReader& reader) override;
  void OnAwake() override;
  void OnStart() override;
  engine::bt::TaskStatus OnUpdate() override;

  bool isRun() const { return isRun_; }

 private:
  engine::Routine Charge();
  // Where the target will be: its position led by its speed along its heading.
  engine::Vector3 LeadPoint(const engine::GameObject& target) const;
  // Looks for a hit this frame; true when the charge ends here.
  bool Strike(float step, engine::Vector3& hitPoint);
  void Explode(engine::Vector3 at);
  void IgnoreControl(bool ignore);
  bool IsDead() const;

  engine::bt::SharedObject target_;
  int damage_ = 0;
  float chargeSpeed_ = 1;
  float castChargeDelay_ = 3;
  float preemptivePointOffset_ = 1;
  float hitRadius_ = 0.3f;
  std::string chargeSound_;
  std::string hitFx_;
  std::int32_t hitLayers_ = 0;

  engine::Ref<mobskills::AlertZoneChargeController> alertZone_;
  engine::Ref<mobs::MobController> controller_;
  engine::Ref<player::PlayerPerks> perks_;
  engine::Ref<effects::CurrentBuffs> buffs_;
  engine::Ref<player::PlayerParams> params_;
  engine::Ref<player::MobHealth> health_;
  engine::Ref<player::PlayerParams> targetParams_;
  engine::Ref<player::PlayerController> targetController_;
  bool isRun_ = false;
};

}  // namespace mobai
