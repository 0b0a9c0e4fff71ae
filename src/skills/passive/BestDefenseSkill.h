#pragma once
#include "src/core/events/Subscriptions.h"
#include "src/skills/passive/PassiveSkill.h"

namespace core {
struct OnHitTargetEventArgs;
}

namespace skills {

class BestDefenseSkillDescription;

// A chance of a buff on the hero at every critical hit of its projectiles on a mob.
class BestDefenseSkill final : public PassiveSkill {
 public:
  void SetDescription(const SkillDescription* description) override;
  void OnSkillEnable(engine::GameObject& player) override;
  void OnSkillDisable(engine::GameObject& player) override;

 private:
  void OnHitTarget(core::OnHitTargetEventArgs* const& args);

  const BestDefenseSkillDescription* myDescription_ = nullptr;
  const effects::BuffBase* buff_ = nullptr;
  core::Subscriptions subs_;
};

}  // namespace skills
