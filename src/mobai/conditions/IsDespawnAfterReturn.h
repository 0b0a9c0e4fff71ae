#pragma once
#include "engine/Ref.h"
#include "engine/bt/ConditionTask.h"

namespace mobs {
class MobController;
}

namespace mobai {

// The mob despawns when no hero is near.
class IsDespawnAfterReturn : public engine::bt::ConditionTask {
 public:
  void OnStart() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::Ref<mobs::MobController> controller_;
};

}  // namespace mobai
