#pragma once
#include <vector>

#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace player {
class MobHealth;
}

namespace mobai {

// Targets the nearest living mob: of those pets may attack when the owner is a pet, else of the
// room's live mobs; clears the target and fails without one.
class GetNearestMob : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  std::vector<player::MobHealth*> mobs_;  // reused by every search
  engine::bt::SharedObject target_;
};

}  // namespace mobai
