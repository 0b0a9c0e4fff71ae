#pragma once
#include <cstdint>
#include <functional>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "src/core/events/Subscriptions.h"

namespace player {

class Health;

// The hero's interaction gate: the zone the hero stands in hangs its handlers here, and the local
// player's "Interact" action runs them: the start actions once per press, the revive stop on release.
class PlayerInteractController final : public engine::Component {
 public:
  static constexpr const char* kInteractAction = "Interact";

  engine::Signal<> onInteractStart;
  engine::Signal<> onInterzctStop;
  engine::Signal<> onStartResurectPlayer;
  engine::Signal<> onStopResurectPlayer;

  bool canInteract() const { return canInteract_; }
  void set_canInteract(bool value) { canInteract_ = value; }

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void ForceStopInteract();
  // The use action of the hold-together point the hero stands in; empty clears it.
  void set_portalUse(std::function<void()> use) { portalUse_ = std::move(use); }

 private:
  bool IsLocalHero() const;
  void OnDie(Health* health, engine::Vector3 push);
  void OnSceneChange();

  std::function<void()> portalUse_;
  bool canInteract_ = false;
  engine::Ref<Health> health_;
  std::uint64_t dieSubscription_ = 0;
  core::Subscriptions subs_;
};

}  // namespace player
