#pragma once
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"
#include "src/skills/passive/PassiveSkill.h"

namespace core {
struct LearnSkillEventArgs;
}
namespace player {
class PlayerParams;
}

namespace skills {

class DisciplineSkillDescription;

// Every spell the player learns adds spAmount to the hero's skill power for the rest of the run.
class DisciplineSkill final : public PassiveSkill {
 public:
  void SetDescription(const SkillDescription* description) override;
  void OnSkillEnable(engine::GameObject& player) override;
  // The skill power gained stays.
  void OnSkillDisable(engine::GameObject& player) override;

 private:
  void OnLearnSkill(core::LearnSkillEventArgs* const& args);

  const DisciplineSkillDescription* myDescription_ = nullptr;
  engine::Ref<player::PlayerParams> playerParams_;
  core::Subscriptions subs_;
};

}  // namespace skills
