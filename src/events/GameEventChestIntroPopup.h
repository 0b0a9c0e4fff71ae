#pragma once
#include "engine/Component.h"
#include "src/core/events/Subscriptions.h"

namespace events {

// The chest event's introduction pop-up in the main menu. Of the menu's entry sequence it relays
// the end of the first-purchase bonus's step to the finished events' results.
class GameEventChestIntroPopup final : public engine::Component {
 public:
  void Awake() override;

 private:
  void OnFirstPurchaseBonusChecked();

  core::Subscriptions subs_;
};

}  // namespace events
