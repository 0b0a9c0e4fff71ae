#pragma once
#include "src/core/events/Subscriptions.h"
#include "src/skills/passive/PassiveSkill.h"

namespace core {
struct PlayerGetDamageEventArgs;
}

namespace skills {

class ApplyEffectSkillWhenDamagedDescription;

// A chance of an effect on the hero at every hit it takes; the effect is told the damage beyond
// what was blocked.
class ApplyEffectWhenDamagedSkill final : public PassiveSkill {
 public:
  void SetDescription(const SkillDescription* description) override;
  void OnSkillEnable(engine::GameObject& player) override;
  void OnSkillDisable(engine::GameObject& player) override;

 private:
  void OnPlayerGetDamage(core::PlayerGetDamageEventArgs* const& args);

  const ApplyEffectSkillWhenDamagedDescription* myDescription_ = nullptr;
  const effects::GameEffect* gameEffect_ = nullptr;
  core::Subscriptions subs_;
};

}  // namespace skills
