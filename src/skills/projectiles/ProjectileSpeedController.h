#pragma once
#include <cstdint>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace skills {

class Projectile;

// Speeds its projectile up, or slows it down, by speedCoef units per second every second of flight;
// a slowing shot never goes backwards: it stands still once its speed reaches 0.
class ProjectileSpeedController final : public engine::Component {
 public:
  void SetSpeedCoef(float coef) { speedCoef_ = coef; }
  float speedCoef() const { return speedCoef_; }

  void Awake() override;
  void OnDestroy() override;

 private:
  void Run();
  engine::Routine ChangeSpeed();

  float speedCoef_ = 1;
  engine::Ref<Projectile> projectile_;
  std::uint64_t runListener_ = 0;
  engine::Coroutine routine_;
};

}  // namespace skills
