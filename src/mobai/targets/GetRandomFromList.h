#pragma once
#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace mobai {

// Writes a random element of gameObectList into its output (empty for an empty list). Succeeds.
class GetRandomFromList : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::bt::SharedObjectList list_;
  engine::bt::SharedObject out_;
};

}  // namespace mobai
