#pragma once
#include "src/core/events/Subscriptions.h"
#include "src/skills/passive/PassiveSkill.h"

namespace core {
struct PlayerGetDamageEventArgs;
}

namespace skills {

class AdaptationSkillDescription;

// A chance of a buff on the hero at every hit it takes.
class AdaptationSkill final : public PassiveSkill {
 public:
  void SetDescription(const SkillDescription* description) override;
  void OnSkillEnable(engine::GameObject& player) override;
  // The running buff ends by itself.
  void OnSkillDisable(engine::GameObject& player) override;

 private:
  void OnPlayerGetDamage(core::PlayerGetDamageEventArgs* const& args);

  const AdaptationSkillDescription* myDescription_ = nullptr;
  const effects::BuffBase* buff_ = nullptr;
  core::Subscriptions subs_;
};

}  // namespace skills
