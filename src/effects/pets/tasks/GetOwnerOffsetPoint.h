#pragma once
#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace effects {

// Directions toward the owner and toward a point beside it, at right angles to the pet-owner line
// on a side drawn each time; always succeeds.
class GetOwnerOffsetPoint final : public engine::bt::ActionTask {
 public:
  static constexpr float kSideShare = 0.8f;

  void Load(engine::bt::TaskReader& reader) override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::bt::SharedObject owner_;
  engine::bt::SharedVector3 directionToOwner_;
  engine::bt::SharedVector3 directionToMove_;
  int leftPoint_ = 1;
  int rightPoint_ = -1;
};

}  // namespace effects
