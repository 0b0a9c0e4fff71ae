#pragma once
#include "engine/Ref.h"
#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace mobskills {
class MobCastParabolicProjectiles;
}

namespace mobai {

// Lobs the mob's bombs at the target, or arena-wide with randomCast, and succeeds at once; without
// the skill it fails, so a tree authored for another mob moves on.
class CastSkillMobParabolProjectiles : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  void OnAwake() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::Ref<mobskills::MobCastParabolicProjectiles> skill_;
  engine::bt::SharedObject target_;
  bool randomCast_ = false;
};

}  // namespace mobai
