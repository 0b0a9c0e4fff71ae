#pragma once
#include "engine/Ref.h"
#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace player {
class PlayerParams;
}

namespace mobai {

// Holds the tree until attackCd (scaled by the mob's cooldown rate) has passed since
// lastAttackTime, then writes the current time into lastAttackTime.
class WaitCd : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  void OnAwake() override;
  void OnStart() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  void Complete();

  engine::bt::SharedFloat lastAttackTime_;
  engine::bt::SharedFloat attackCd_;
  engine::Ref<player::PlayerParams> params_;
  float readyAt_ = 0;
  bool isComplete_ = false;
};

}  // namespace mobai
