#pragma once
#include "engine/Component.h"
#include "src/core/events/Subscriptions.h"

namespace events {

// The main menu's results of finished game events. No finished events are kept on this client
// yet, so its step of the entry sequence ends as soon as it begins.
class GameEventFinishPanel final : public engine::Component {
 public:
  void Awake() override;

 private:
  void OnMainMenuReady();

  core::Subscriptions subs_;
};

}  // namespace events
