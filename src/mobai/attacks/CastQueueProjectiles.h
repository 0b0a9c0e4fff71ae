#pragma once
#include <memory>

#include "engine/Ref.h"
#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace mobskills {
class MobSkillCastQueueProjectiles;
}

namespace mobai {

// Casts the mob's queue of single projectiles, turning to target with rotateAfterTarget, and runs
// until the queue is over; without the skill it fails, so a tree authored for another mob moves on.
class CastQueueProjectiles : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  void OnAwake() override;
  void OnStart() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::Ref<mobskills::MobSkillCastQueueProjectiles> skill_;
  engine::bt::SharedObject target_;
  engine::bt::SharedInt damage_;
  bool rotateAfterTarget_ = false;
  // Shared with the cast's callback, which may come after this task has gone.
  std::shared_ptr<bool> done_;
};

}  // namespace mobai
