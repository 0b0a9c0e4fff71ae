#pragma once
#include <vector>

#include "engine/Ref.h"
#include "engine/bt/ActionTask.h"

namespace mobskills {
class MobSkillMultiProjectilesCircleRandom;
}

namespace mobai {

// Casts the mob's seeded bursts, one round each of its world yaws, and succeeds at once; without
// the skill it fails, so a tree authored for another mob moves on.
class CastSkillMobMultiProjectilesCircleRandom : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  void OnAwake() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::Ref<mobskills::MobSkillMultiProjectilesCircleRandom> skill_;
  std::vector<float> angles_;
};

}  // namespace mobai
