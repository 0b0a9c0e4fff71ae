#pragma once
#include "engine/Ref.h"
#include "engine/bt/ActionTask.h"

namespace mobs {
class MobController;
}

namespace mobai {

// Takes the mob out of combat, which clears its aggro. Succeeds.
class SetNotInCombat : public engine::bt::ActionTask {
 public:
  void OnStart() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::Ref<mobs::MobController> mobController_;
};

}  // namespace mobai
