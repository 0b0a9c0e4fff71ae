#pragma once
#include <vector>

#include "engine/Ref.h"
#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace mobs {
class MobController;
}
namespace player {
class MobHealth;
}

namespace mobai {

// A shield giver's choice: while it keeps at most one shield on others, targets the living mob
// within kReach with the least health that carries no shield from another mob (the first on ties);
// clears the target and fails without one.
class GetLessHealthlyMob : public engine::bt::ActionTask {
 public:
  // Mobs farther off are another fight's.
  static constexpr float kReach = 30.0f;

  void Load(engine::bt::TaskReader& reader) override;
  void OnStart() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  std::vector<player::MobHealth*> mobs_;  // reused by every search
  engine::bt::SharedObject target_;
  engine::Ref<mobs::MobController> controller_;
};

}  // namespace mobai
