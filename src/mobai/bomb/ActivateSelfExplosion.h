#pragma once
#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace mobai {

// Arms the mob with the bomb named by bombBotExplosion, created over the network where the mob
// stands and owned by this client (trees run it on the master). Succeeds.
class ActivateSelfExplosion : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::bt::SharedString bombBotExplosion_;
};

}  // namespace mobai
