#pragma once
#include "engine/Component.h"
#include "src/core/events/Subscriptions.h"

namespace events {

// The chest event across scenes. No chest event is configured on this client yet, so every pass of
// the menu's entry sequence finds its introduction over and lets the pop-up offers queue up.
class GameEventChestController final : public engine::Component {
 public:
  void Awake() override;

 private:
  void OnFinishPanelCheck();

  core::Subscriptions subs_;
};

}  // namespace events
