#pragma once
#include <memory>

#include "engine/Ref.h"
#include "engine/bt/ActionTask.h"

namespace mobskills {
class MobCastMultiprojectilesQueue;
}

namespace mobai {

// Casts the mob's queue of projectile fans and runs until its last wave is over; without the skill
// it fails, so a tree authored for another mob moves on.
class CastSkillMobMultiprojectileQueue : public engine::bt::ActionTask {
 public:
  void OnAwake() override;
  void OnStart() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::Ref<mobskills::MobCastMultiprojectilesQueue> skill_;
  // Shared with the cast's callback, which may come after this task has gone.
  std::shared_ptr<bool> done_;
};

}  // namespace mobai
