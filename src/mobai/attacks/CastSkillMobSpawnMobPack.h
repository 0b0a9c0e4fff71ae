#pragma once
#include "engine/Ref.h"
#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace mobskills {
class MobSkillSpawnMobPack;
}

namespace mobai {

// Calls the boss's pack to the tree's point and succeeds at once; without the skill it fails, so a
// tree authored for another mob moves on.
class CastSkillMobSpawnMobPack : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  void OnAwake() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::Ref<mobskills::MobSkillSpawnMobPack> skill_;
  engine::bt::SharedVector3 point_;
};

}  // namespace mobai
