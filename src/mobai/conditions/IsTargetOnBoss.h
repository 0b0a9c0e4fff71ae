#pragma once
#include "engine/Ref.h"
#include "engine/bt/ConditionTask.h"
#include "engine/bt/Shared.h"

namespace mobs {
class MobController;
}

namespace mobai {

// An ordinary mob (not a boss, not on an arena) whose target stands on a boss arena.
class IsTargetOnBoss : public engine::bt::ConditionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  void OnAwake() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::Ref<mobs::MobController> controller_;
  engine::bt::SharedObject target_;
  engine::bt::SharedBool isBoss_;
};

}  // namespace mobai
