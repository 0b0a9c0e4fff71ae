#pragma once
#include "src/core/events/Subscriptions.h"
#include "src/skills/passive/PassiveSkill.h"

namespace core {
struct PlayerGetDamageEventArgs;
}

namespace skills {

class RetributionSkillDescription;

// The damager of every hit on the hero takes the damage that got past the hero's defences. Every
// client makes the call, as every client applies mob damage.
class RetributionSkill final : public PassiveSkill {
 public:
  void SetDescription(const SkillDescription* description) override;
  void OnSkillEnable(engine::GameObject& player) override;
  void OnSkillDisable(engine::GameObject& player) override;

 private:
  void OnPlayerGetDamage(core::PlayerGetDamageEventArgs* const& args);

  const RetributionSkillDescription* myDescription_ = nullptr;
  core::Subscriptions subs_;
};

}  // namespace skills
