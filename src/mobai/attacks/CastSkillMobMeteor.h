#pragma once
#include "engine/Ref.h"
#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace mobskills {
class MobSkillMeteor;
}

namespace mobai {

// Calls a meteor down on each of the tree's points and succeeds at once; without the skill it
// fails, so a tree authored for another mob moves on.
class CastSkillMobMeteor : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  void OnAwake() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::Ref<mobskills::MobSkillMeteor> skill_;
  engine::bt::SharedVector3List points_;
};

}  // namespace mobai
