#pragma once
#include <memory>

#include "engine/Ref.h"
#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace mobskills {
class MobSkillSpiderBossJump;
}

namespace mobai {

// Leaps the spider boss at its target and runs until it lands or dies; a jump with no target (or
// one gone or dead) ends at once. Fails on a client that is not the master, or without the skill.
class SpiderBossJump : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  void OnAwake() override;
  void OnStart() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::Ref<mobskills::MobSkillSpiderBossJump> skill_;
  engine::bt::SharedObject target_;
  // Shared with the jump's callback, which may come after this task has gone.
  std::shared_ptr<bool> done_;
};

}  // namespace mobai
