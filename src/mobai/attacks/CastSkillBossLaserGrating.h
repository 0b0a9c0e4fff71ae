#pragma once
#include <memory>

#include "engine/Ref.h"
#include "engine/bt/ActionTask.h"

namespace mobskills {
class BossSkillLaserGrating;
}

namespace mobai {

// Casts the boss's laser grating and runs until its last wave has faded; fails on a client that
// is not the master, or without the skill.
class CastSkillBossLaserGrating : public engine::bt::ActionTask {
 public:
  void OnAwake() override;
  void OnStart() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::Ref<mobskills::BossSkillLaserGrating> skill_;
  // Shared with the cast's callback, which may come after this task has gone.
  std::shared_ptr<bool> done_;
};

}  // namespace mobai
