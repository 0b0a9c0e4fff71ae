#pragma once
#include <vector>

#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace player {
class MobHealth;
}

namespace mobai {

// Targets the nearest other living mob pets may attack; holds the tree, with no target, while there
// is none. The mob itself is never its own target.
class WaitForNearestMob : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  std::vector<player::MobHealth*> mobs_;  // reused by every search
  engine::bt::SharedObject target_;
};

}  // namespace mobai
