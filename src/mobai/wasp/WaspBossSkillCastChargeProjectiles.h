#pragma once
#include <memory>

#include "engine/Ref.h"
#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace mobskills {
class WaspBossChargeProjectiles;
}

namespace mobai {

// Dashes the wasp boss at its target and runs until the dash's recovery is over; without the skill,
// or off the master, it fails, so a tree authored for another mob moves on.
class WaspBossSkillCastChargeProjectiles : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  void OnAwake() override;
  void OnStart() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::Ref<mobskills::WaspBossChargeProjectiles> skill_;
  engine::bt::SharedObject target_;
  // Shared with the dash's callback, which may come after this task has gone.
  std::shared_ptr<bool> done_;
};

}  // namespace mobai
