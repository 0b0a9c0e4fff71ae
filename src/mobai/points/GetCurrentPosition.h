#pragma once
#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace mobai {

// Writes the mob's position. Succeeds.
class GetCurrentPosition : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::bt::SharedVector3 position_;
};

}  // namespace mobai
