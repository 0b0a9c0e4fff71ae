#pragma once
#include <memory>

#include "engine/Ref.h"
#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace mobskills {
class MobCharge;
}

namespace mobai {

// Rushes the mob at its target (or to the point, with chargeAtPoint) and runs until the rush's
// recovery is over; without the skill it fails, so a tree authored for another mob moves on.
class CastSkillMobCharge : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  void OnAwake() override;
  void OnStart() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::Ref<mobskills::MobCharge> skill_;
  engine::bt::SharedObject target_;
  engine::bt::SharedVector3 point_;
  bool chargeAtPoint_ = false;
  // Shared with the rush's callback, which may come after this task has gone.
  std::shared_ptr<bool> done_;
};

}  // namespace mobai
