#pragma once
#include "engine/Ref.h"
#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace player {
class PlayerPerks;
}

namespace mobai {

// Writes the object taunting the mob into tauntObject; clears it and fails when not taunted.
class GetTauntObject : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  void OnAwake() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::Ref<player::PlayerPerks> perks_;
  engine::bt::SharedObject tauntObject_;
};

}  // namespace mobai
