#pragma once
#include "engine/Component.h"
#include "src/core/events/Subscriptions.h"

// Has the served chest events read as running from yesterday for three more days, now and after
// every later read of the served configuration, so that the menu's entry sequence introduces them
// (the shipped one starts days after the other events).
class ChestEventToday final : public engine::Component {
 public:
  void Awake() override;

 private:
  void Read();
  void OnEventsRead();

  bool reading_ = false;
  core::Subscriptions subs_;
};
