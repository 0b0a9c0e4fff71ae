#pragma once
#include <memory>

#include "engine/Ref.h"
#include "engine/bt/ActionTask.h"

namespace mobskills {
class MobGhostTeleport;
}

namespace mobai {

// Teleports the ghost boss (to its arena's middle with toCenter) and runs until it has faded back
// in; without the skill, or off the master, it fails, so a tree authored for another mob moves on.
class CastSkillGhostTeleport : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  void OnAwake() override;
  void OnStart() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::Ref<mobskills::MobGhostTeleport> skill_;
  bool toCenter_ = false;
  // Shared with the teleport's callback, which may come after this task has gone.
  std::shared_ptr<bool> done_;
};

}  // namespace mobai
