#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "realtime/RealtimeCallbacks.h"

namespace effects {
class GameEffect;
}
namespace dungeon {
class VendorInteract;
class VendorTrigger;
}

namespace run {

// A well each player drinks from once: the drink heals that player's own hero and empties the
// well on that player's screen only.
class WellController final : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  struct Links {
    dungeon::VendorTrigger* useTrigger = nullptr;
    dungeon::VendorInteract* interactObject = nullptr;
    // Shown while the well is full.
    engine::GameObject* water = nullptr;
  };
  void Setup(const Links& links, const effects::GameEffect* gameEffect);
  bool isUsed() const { return isUsed_; }
  bool isEmpty() const { return water_ && !water_->activeSelf(); }

  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;
  void OnWellUse();
  // Back to its pool or destroyed: the drink is unhooked.
  void OnDespawned();
  void OnDestroy() override;

 private:
  void SetEmpty(bool empty);

  engine::Ref<dungeon::VendorTrigger> useTrigger_;
  engine::Ref<dungeon::VendorInteract> interactObject_;
  engine::Ref<engine::GameObject> water_;
  const effects::GameEffect* gameEffect_ = nullptr;
  bool isUsed_ = false;
  bool hooked_ = false;
};

}  // namespace run
