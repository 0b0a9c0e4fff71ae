#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Signal.h"

namespace effects {
class ColliderTriggerWrapper;
}
namespace hud {
class InteractImage;
}

namespace dungeon {

// An area the local hero uses by standing in it: its ring fills while the hero stays and the use
// fires once when it is full; the area then idles until its owner re-arms it. Each client's own:
// only this player's hero fills it and nothing goes over the network.
class InteractObject final : public engine::Component {
 public:
  static constexpr float kDefaultFillSpeed = 0.5f;

  struct Links {
    effects::ColliderTriggerWrapper* trigger = nullptr;
    hud::InteractImage* interactImage = nullptr;
  };
  // Hangs the area's handlers on the trigger (taking them off a previous one).
  void Setup(const Links& links, float fillSpeed = kDefaultFillSpeed);

  void OnDestroy() override;
  void Update() override;

  // Re-arms the area after it fired.
  void SetActive() { isActive_ = true; }

  engine::Signal<>& onInteractFinish() { return onInteractFinish_; }
  engine::Signal<>& onInteractExit() { return onInteractExit_; }

  float fillSpeed() const { return fillSpeed_; }
  float curProgress() const { return curProgress_; }
  bool isPlayerInside() const { return isPlayerInside_; }
  bool isActive() const { return isActive_; }
  hud::InteractImage* interactImage() const { return interactImage_.get(); }

 private:
  static bool IsLocalHero(const engine::GameObject& go);
  void OnEnter(engine::Collider& other);
  void OnExit(engine::Collider& other);
  void ShowProgress();

  engine::Ref<effects::ColliderTriggerWrapper> trigger_;
  engine::Ref<hud::InteractImage> interactImage_;
  float fillSpeed_ = kDefaultFillSpeed;
  float curProgress_ = 0;
  bool isPlayerInside_ = false;
  bool isActive_ = true;
  engine::Signal<> onInteractFinish_;
  engine::Signal<> onInteractExit_;
};

}  // namespace dungeon
