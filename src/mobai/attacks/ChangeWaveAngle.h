#pragma once
#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace mobai {

// Turns waveAngle by changePercent of a full turn; with both useConstraints and invertOnConstraints
// it stops at the bounds and reverses. Succeeds.
class ChangeWaveAngle : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::bt::SharedFloat waveAngle_;
  engine::bt::SharedFloat changePercent_;
  engine::bt::SharedFloat maxAngle_;
  engine::bt::SharedFloat minAngle_;
  bool useConstraints_{false};
  bool invertOnConstraints_{false};
};

}  // namespace mobai
