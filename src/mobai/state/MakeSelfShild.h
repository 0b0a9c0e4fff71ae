#pragma once
#include "engine/Ref.h"
#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace mobs {
class MobController;
}
namespace player {
class PlayerAnimator;
}

namespace mobai {

// The mob braces ("Explode") and 0.6 s later asks the master for a shield of shildAmount on
// itself. Runs until asked, then succeeds.
class MakeSelfShild : public engine::bt::ActionTask {
 public:
  static constexpr float kWindUp = 0.6f;

  void Load(engine::bt::TaskReader& reader) override;
  void OnAwake() override;
  void OnStart() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::bt::SharedInt shildAmount_;
  engine::Ref<mobs::MobController> controller_;
  engine::Ref<player::PlayerAnimator> animator_;
  float startedAt_ = 0;
};

}  // namespace mobai
