#pragma once
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"
#include "src/skills/passive/PassiveSkill.h"

namespace core {
struct OnHitTargetEventArgs;
}
namespace effects {
class CurrentBuffs;
}

namespace skills {

class ApplyEffectSkillDescription;

// A chance that a hit of the hero's main-slot projectiles frightens the target, on every client.
class ApplyEffectSkill final : public PassiveSkill {
 public:
  void SetDescription(const SkillDescription* description) override;
  void OnSkillEnable(engine::GameObject& player) override;
  void OnSkillDisable(engine::GameObject& player) override;

 private:
  void OnHitTarget(core::OnHitTargetEventArgs* const& args);

  const ApplyEffectSkillDescription* myDescription_ = nullptr;
  engine::Ref<effects::CurrentBuffs> buffs_;
  core::Subscriptions subs_;
};

}  // namespace skills
