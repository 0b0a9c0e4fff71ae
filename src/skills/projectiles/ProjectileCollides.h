#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
}

namespace skills {

class Projectile;

// Lets a mob's shot hit heroes by distance alone: a living hero within the shot's radius + 0.6,
// measured flat, is hit. The client deciding the shot's hits tests every hero.
class ProjectileCollides final : public engine::Component {
 public:
  static constexpr float kReach = 0.6f;

  void Awake() override;
  void Update() override;

 private:
  engine::Ref<Projectile> projectile_;
  std::vector<engine::GameObject*> heroes_;
};

}  // namespace skills
