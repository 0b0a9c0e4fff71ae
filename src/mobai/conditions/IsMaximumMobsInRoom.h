#pragma once
#include "engine/bt/ConditionTask.h"
#include "engine/bt/Shared.h"

namespace mobai {

// The room entered last has had more than maxMobsCount mobs added by its spawners.
class IsMaximumMobsInRoom : public engine::bt::ConditionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::bt::SharedInt maxMobsCount_;
};

}  // namespace mobai
