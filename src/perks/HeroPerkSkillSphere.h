#pragma once
#include <functional>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
}

namespace perks {

// A pooled sphere a perk drops beside its hero: only that hero takes it, by walking within
// pickUpDistance once the delay is over; left alone it vanishes at destroyTime.
class HeroPerkSkillSphere final : public engine::Component {
 public:
  static constexpr float kPickUpDelay = 1.0f;
  float pickUpDistance = 3.0f;

  // Arms a placed sphere for owner until destroyTime (game time); onPickUp runs at most once.
  void Run(engine::GameObject& owner, float destroyTime, std::function<void()> onPickUp);
  bool isWaiting() const { return static_cast<bool>(onPickUp_); }
  void Update() override;
  // Back in its pool the sphere forgets its hero.
  void OnDisable() override;

 private:
  void Despawn();

  engine::Ref<engine::GameObject> owner_;
  float destroyTime_ = 0.0f;
  float pickUpDelay_ = 0.0f;
  std::function<void()> onPickUp_;
};

}  // namespace perks
