#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/data/CastProjectileData.h"

namespace engine {
class GameObject;
}

namespace mobskills {

// A launched hand lodged in a wall: on the master it fires fans of the owner's projectiles back the
// way it came, every coolDown seconds, until stopped.
class HandProjectileShootController final : public engine::Component {
 public:
  struct Values {
    std::string projectile;  // empty: the owner's own
    int damage = 50;
    float firstShootDelay = 2;
    float coolDown = 5;
    int projectileCount = 3;
    float projectileAngle = 15;
    std::string shootSound;
  };

  // The yaw turn of shot k of a fan of count shots step degrees apart, the fan centred.
  static float YawOffset(int k, int count, float step) {
    return -step * static_cast<float>(count - 1) / 2.0f + static_cast<float>(k) * step;
  }

  void Set(Values values, engine::GameObject* firePoint);

  // Master only; elsewhere nothing.
  void StartShoot(engine::GameObject* owner);
  void StopShoot();
  bool isShooting() const { return static_cast<bool>(volleys_); }

 private:
  engine::Routine Volleys();
  void Volley();

  Values values_;
  engine::Ref<engine::GameObject> firePoint_;
  engine::Ref<engine::GameObject> owner_;
  engine::Coroutine volleys_;
  std::vector<core::CastProjectileData> shots_;
};

}  // namespace mobskills
