#pragma once
#include "engine/Ref.h"
#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace player {
class MobHealth;
}

namespace mobai {

// Writes the point 10 units straight away from whoever feared the mob. Succeeds.
class GetPointOutPlayer : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  void OnStart() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::Ref<player::MobHealth> health_;
  engine::bt::SharedObject fearOwner_;
  engine::bt::SharedVector3 pointToEscape_;
};

}  // namespace mobai
