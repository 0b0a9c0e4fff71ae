#pragma once
#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace mobai {

// An action despite its name: writes isBoss = the mob has a boss number; always succeeds.
class IsBossMob : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  void OnStart() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::bt::SharedBool isBoss_;
};

}  // namespace mobai
