#pragma once
#include <cstdint>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace skills {

class Projectile;

// Swings its projectile's speed like a sine: from the speed it has just after launch, the total
// speed runs start × (1 + sin(angle × scaleCoef)), angle growing by speedCoef a second; so it swings
// between 0 and twice the start speed.
class ProjectileSinSpeed final : public engine::Component {
 public:
  void Set(float speedCoef, float scaleCoef) {
    speedCoef_ = speedCoef;
    scaleCoef_ = scaleCoef;
  }
  float speedCoef() const { return speedCoef_; }
  float scaleCoef() const { return scaleCoef_; }

  void Awake() override;
  void OnDestroy() override;

 private:
  void Run();
  engine::Routine ChangeSpeed();

  float speedCoef_ = 1;
  float scaleCoef_ = 1;
  float angle_ = 0;
  engine::Ref<Projectile> projectile_;
  std::uint64_t runListener_ = 0;
  engine::Coroutine routine_;
};

}  // namespace skills
