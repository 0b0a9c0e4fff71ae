#pragma once
#include "engine/Ref.h"
#include "engine/bt/ActionTask.h"

namespace mobs {
class MobController;
}

namespace mobai {

// Holds the tree until the mob is spawned.
class WaitForSpawn : public engine::bt::ActionTask {
 public:
  void OnStart() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::Ref<mobs::MobController> controller_;
};

}  // namespace mobai
