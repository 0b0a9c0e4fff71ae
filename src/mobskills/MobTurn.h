#pragma once
#include "engine/Math.h"
#include "engine/Routine.h"

namespace engine {
class Transform;
}

namespace mobskills {

// The turn before a rush or a dash: while the caster faces more than kFacingTolerance degrees away
// from the point (level with it, aimed afresh each frame), it turns towards it by frame time ×
// kTurnRate of the way; then it faces it exactly. The transform must outlive the routine, as the
// caster's own does for the routines it starts.
class MobTurn {
 public:
  static constexpr float kTurnRate = 9.0f;
  static constexpr float kFacingTolerance = 10.0f;

  static engine::Routine TurnTo(engine::Transform& caster, engine::Vector3 point);
};

}  // namespace mobskills
