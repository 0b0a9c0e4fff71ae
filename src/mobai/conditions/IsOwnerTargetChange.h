#pragma once
#include "engine/Ref.h"
#include "engine/bt/ConditionTask.h"
#include "engine/bt/Shared.h"

namespace skills {
class CastProjectileSkill;
}

namespace mobai {

// The local hero's projectile skill now aims at something other than target; fails while the hero
// has no such skill.
class IsOwnerTargetChange : public engine::bt::ConditionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  void OnStart() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::bt::SharedObject target_;
  engine::Ref<skills::CastProjectileSkill> skill_;
};

}  // namespace mobai
