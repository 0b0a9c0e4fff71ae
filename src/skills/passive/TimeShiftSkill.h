#pragma once
#include "src/core/events/Subscriptions.h"
#include "src/skills/passive/PassiveSkill.h"

namespace core {
struct OnHitTargetEventArgs;
}

namespace skills {

class RechargeSkillDescription;

// A chance that a hit of the hero's triggerSpellSlot projectiles on a mob gives the hero its
// cast-changing buff, which shows the time-shift visual itself.
class TimeShiftSkill final : public PassiveSkill {
 public:
  void SetDescription(const SkillDescription* description) override;
  void OnSkillEnable(engine::GameObject& player) override;
  void OnSkillDisable(engine::GameObject& player) override;

 private:
  void OnHitTarget(core::OnHitTargetEventArgs* const& args);

  const RechargeSkillDescription* myDescription_ = nullptr;
  const effects::BuffBase* buff_ = nullptr;
  core::Subscriptions subs_;
};

}  // namespace skills
