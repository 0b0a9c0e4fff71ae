#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class MethodTable;
}

namespace mobskills {

// One pooled falling meteor every client drops alike: from 50 units straight above its end point
// onto it, then it blasts its own client's hero within the radius (the master's bots too), takes
// its alert zone away and goes back to its pool 3 s later.
class MobMeteor final : public engine::Component {
 public:
  static constexpr float kFallHeight = 50.0f;
  static constexpr float kAfterImpact = 3.0f;

  static void BindMethods(engine::MethodTable& t);

  // Template values: the impact effect.
  void SetExplosionFx(std::string fx) { explosionFxPrefab_ = std::move(fx); }
  // Speed in units per second; alertZone (may be null) goes back to its pool at the impact.
  void RunMeteor(engine::Vector3 endPoint, float speed, float damageRadius, int damage, engine::GameObject* damager,
                 engine::GameObject* alertZone);

  bool hasLanded() const { return landed_; }

  void OnDespawned();

 private:
  engine::Routine Falling(engine::Vector3 endPoint, float speed, float damageRadius, int damage);

  std::string explosionFxPrefab_;
  engine::Ref<engine::GameObject> damager_;
  engine::Ref<engine::GameObject> alertZone_;
  bool landed_ = false;
};

}  // namespace mobskills
