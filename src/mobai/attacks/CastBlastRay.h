#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace mobskills {
class BlastRayController;
}

namespace mobai {

// Fires a blast ray from castPoint (else 3 above the mob) along the mob's facing (or rotation) to
// the first wall or floor within reach, else to reach's end, turning the mob toward its end while
// it waits (with waitForRayCastEnd) for the ray to be over. Writes lastTimeCast.
class CastBlastRay : public engine::bt::ActionTask {
 public:
  static constexpr float kReach = 1000.0f;
  static constexpr float kStartHeight = 3.0f;
  static constexpr float kTurnDegreesPerSecond = 45.0f;

  void Load(engine::bt::TaskReader& reader) override;
  void OnStart() override;
  engine::bt::TaskStatus OnUpdate() override;

  // The damage the mob's ray carries: a boss's is mode-adjusted and grows with the heroes it fights.
  static int RayDamage(engine::GameObject& mob, int base);

 private:
  void TurnToward();

  bool waitForRayCastEnd_ = true;
  bool useOwnRotation_ = true;
  std::string blastingRay_;
  engine::bt::SharedFloat lastTimeCast_;
  engine::bt::SharedObject castPoint_;
  engine::bt::SharedInt rayDamage_;
  engine::bt::SharedQuaternion rotation_;
  engine::Vector3 hitPoint_{0};
  // Cleared by the ray's end, which may come after this task has gone.
  std::shared_ptr<bool> isRun_;
};

}  // namespace mobai
