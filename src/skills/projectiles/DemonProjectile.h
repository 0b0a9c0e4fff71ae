#pragma once
#include <cstdint>
#include <vector>

#include "engine/Ref.h"
#include "engine/Rng.h"
#include "src/skills/projectiles/Projectile.h"

namespace engine {
class Collider;
}

namespace skills {

class ProjectileSpeedController;

// A demon's slow shot of varying life and speed that bursts on the first hero it touches: each client
// hurts its own hero and asks the master, whose copy decides, to explode the shot once.
class DemonProjectile final : public Projectile {
 public:
  // Any player asks; the master's copies are found by id and owner as with the other shot events.
  static constexpr std::uint8_t kExplodeAskEvent = 19;

  struct Range {
    float speedCoef = 0.1f;
    float minLifeTime = 8;
    float maxLifeTime = 12;
  };
  void SetRange(Range range) { range_ = range; }

  void Awake() override;
  void Run() override;
  void Update() override;
  void OnDisable() override;
  void OnEvent(std::uint8_t code, const engine::Value& content, std::int32_t sender) override;

  bool checking() const { return checking_; }

 private:
  void CheckContact();
  // The master: explodes its copy of that shot when it still flies.
  void ExplodeRPC();

  Range range_;
  engine::Ref<ProjectileSpeedController> projectileSpeedController_;
  // Per-client draws: the copies may differ.
  engine::Rng rng_;
  bool checking_ = false;
  std::vector<engine::Collider*> touching_;
};

}  // namespace skills
