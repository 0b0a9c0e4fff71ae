#pragma once
#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace mobai {

// Adds agro to go in the mob's threat table (under the table's own guards). Succeeds.
class AddAgroToObject : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::bt::SharedObject go_;
  engine::bt::SharedInt agro_;
};

}  // namespace mobai
