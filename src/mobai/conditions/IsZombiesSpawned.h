#pragma once
#include "engine/bt/ConditionTask.h"

namespace mobai {

// A one-shot gate: fails the first time it is asked after its tree loaded, succeeds ever after, so
// the branch behind its failure (the mummy's zombies) runs once.
class IsZombiesSpawned : public engine::bt::ConditionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  bool spawned_ = false;
};

}  // namespace mobai
