#pragma once
#include "engine/Ref.h"
#include "engine/bt/ActionTask.h"

namespace mobs {
class MobController;
}

namespace mobai {

// Puts the mob into combat or out of it (leaving clears its aggro). Succeeds.
class SetCombat : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  void OnAwake() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  bool isInCombat_ = false;
  engine::Ref<mobs::MobController> mobController_;
};

}  // namespace mobai
