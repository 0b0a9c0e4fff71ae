#pragma once
#include <vector>
#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace player {
class MobHealth;
}

namespace effects {

// The nearest living mob within range becomes target (the first listed of equally near ones);
// none clears it. Always succeeds.
class GetNearestMobInRange final : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  std::vector<player::MobHealth*> mobs_;  // reused by every search
  engine::bt::SharedFloat range_;
  engine::bt::SharedObject target_;
};

}  // namespace effects
