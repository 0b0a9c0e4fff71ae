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

// The mob stops, raises its hands ("CastShield") and 0.6 s later asks the master for a shield of
// shildAmount on the mob in mobGo. Runs until asked, then succeeds.
class MakeOhersShild : public engine::bt::ActionTask {
 public:
  static constexpr float kWindUp = 0.6f;

  void Load(engine::bt::TaskReader& reader) override;
  void OnAwake() override;
  void OnStart() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  void SetCasting(bool casting);

  engine::bt::SharedInt shildAmount_;
  engine::bt::SharedObject mobGo_;
  engine::Ref<mobs::MobController> controller_;
  engine::Ref<player::PlayerAnimator> animator_;
  float startedAt_ = 0;
};

}  // namespace mobai
