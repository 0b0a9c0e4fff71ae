#pragma once
#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace mobai {

// Targets what the mob's kamikaze skill was sent after (none without the skill). Succeeds.
class GetKamikadzeTarget : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  void OnStart() override;

 private:
  engine::bt::SharedObject target_;
};

// Targets the run's main target for mobs, which a mode may set; empty otherwise. Succeeds.
class GetMainTarget : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::bt::SharedObject target_;
};

}  // namespace mobai
