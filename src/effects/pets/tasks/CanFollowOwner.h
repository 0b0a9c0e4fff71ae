#pragma once
#include "engine/bt/ConditionTask.h"
#include "engine/bt/Shared.h"

namespace effects {

// Succeeds while the pet stands farther than range from player.
class CanFollowOwner final : public engine::bt::ConditionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::bt::SharedObject player_;
  engine::bt::SharedFloat range_;
};

}  // namespace effects
