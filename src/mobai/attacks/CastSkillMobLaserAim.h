#pragma once
#include <memory>

#include "engine/Ref.h"
#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace mobskills {
class MobSkillLaserAim;
}

namespace mobai {

// Marks the tree's target with the boss's warning beam and runs until the aim is over; without the
// skill it fails, so a tree authored for another mob moves on.
class CastSkillMobLaserAim : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  void OnAwake() override;
  void OnStart() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::Ref<mobskills::MobSkillLaserAim> skill_;
  engine::bt::SharedObject target_;
  // Shared with the aim's callback, which may come after this task has gone.
  std::shared_ptr<bool> isRun_;
};

}  // namespace mobai
