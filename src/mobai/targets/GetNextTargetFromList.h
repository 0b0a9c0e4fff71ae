#pragma once
#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace mobai {

// Walks playersTargets: writes the element at curIndex into target and steps on; past the end it leaves both. Succeeds.
class GetNextTargetFromList : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::bt::SharedObjectList list_;
  engine::bt::SharedInt curIndex_;
  engine::bt::SharedObject target_;
};

}  // namespace mobai
