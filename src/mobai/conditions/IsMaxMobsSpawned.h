#pragma once
#include "engine/Ref.h"
#include "engine/bt/ConditionTask.h"
#include "engine/bt/Shared.h"

namespace mobs {
class SpawnedMobsCountController;
}

namespace mobai {

// The mob's living summons number maxMobsCount or more.
class IsMaxMobsSpawned : public engine::bt::ConditionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  void OnAwake() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::bt::SharedInt maxMobsCount_;
  engine::Ref<mobs::SpawnedMobsCountController> counter_;
};

}  // namespace mobai
