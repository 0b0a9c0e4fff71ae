#pragma once
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace player {
class Health;
class PlayerPerks;
}

namespace mobai {

// Keeps movingPoint on the target for movingTime seconds in the background, until the target is
// gone or the mob dies or is controlled; succeeds while that follower runs, running while none does.
class GoToTarget : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  void OnStart() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::Routine Follow();
  engine::Ref<player::Health> health_;
  engine::Ref<player::PlayerPerks> perks_;
  bool following_ = false;
  engine::bt::SharedObject target_;
  engine::bt::SharedFloat movingTime_;
  engine::bt::SharedVector3 movingPoint_;
};

}  // namespace mobai
