#pragma once
#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace mobai {

// Writes the game time now plus addValue into timeVar; nothing when timeVar is unbound. Succeeds.
class SetCurrentTime : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::bt::SharedFloat timeVar_;
  float addValue_ = 0;
};

}  // namespace mobai
