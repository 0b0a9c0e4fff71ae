#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Signal.h"

namespace engine {
class Collider;
class GameObject;
class SphereCollider;
}  // namespace engine

namespace run {

// A pooled level pick-up: when this client's hero walks into its sphere it applies its game
// effects to that hero and goes back to its pool. Each client picks up its own copies. It stays
// closed (collider off) from each enabling until its wait ends: by default until the local player
// is out of combat.
class PickUp final : public engine::Component {
 public:
  static constexpr float kDefaultColliderSize = 1.0f;

  // Adds the trigger sphere and the pick-up with those effects, the way every pick-up template does;
  // the object goes on the layer queries pass over, so that its sphere blocks no ray, sweep or
  // floor test.
  static PickUp& AddTo(engine::GameObject& go, std::vector<std::string> effects);

  // Names of game effects, applied in order.
  void SetEffects(std::vector<std::string> effects) { pickupEffects_ = std::move(effects); }
  const std::vector<std::string>& effects() const { return pickupEffects_; }
  bool waitEndBattle() const { return waitEndBattle_; }
  void set_waitEndBattle(bool wait) { waitEndBattle_ = wait; }
  // The sphere's radius, in world units, set when the pick-up starts.
  void set_colliderSize(float size) { colliderSize_ = size; }
  // Also kept closed for that many seconds of game time from now.
  void HoldFor(float seconds);
  // Whether the hero may take it now.
  bool isOpen() const;
  // Told after the effects, before the object goes back to its pool.
  engine::Signal<>& pickUpAction() { return pickUpAction_; }

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  engine::Routine WaitToOpen();

  std::vector<std::string> pickupEffects_;
  bool waitEndBattle_ = true;
  float colliderSize_ = kDefaultColliderSize;
  engine::Signal<> pickUpAction_;
  engine::Ref<engine::SphereCollider> sphereCollider_;
  float heldUntil_ = 0;
};

}  // namespace run
