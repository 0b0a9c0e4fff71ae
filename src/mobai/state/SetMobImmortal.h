#pragma once
#include "engine/Ref.h"
#include "engine/bt/ActionTask.h"

namespace mobskills {
class MobSkillImmortal;
}
namespace player {
class MobHealth;
}

namespace mobai {

// Raises or drops the mob's immortality and shield on every client (one call to all). A dead mob,
// or one without the skill, sends nothing and fails.
class SetMobImmortal : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  void OnAwake() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  bool isImmortal_ = false;
  engine::Ref<mobskills::MobSkillImmortal> mobSkillImmortal_;
  engine::Ref<player::MobHealth> mobHealth_;
};

}  // namespace mobai
