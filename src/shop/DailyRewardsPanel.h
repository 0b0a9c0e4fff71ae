#pragma once
#include "engine/Component.h"
#include "src/core/events/Subscriptions.h"

namespace shop {

// The week of daily rewards' window in the main menu. Of the menu's entry sequence it follows the
// progressive offer's check and hands over to the battle pass; while the week has no window to
// open there is nothing to show, so the check is over at once.
class DailyRewardsPanel final : public engine::Component {
 public:
  void Awake() override;

 private:
  void OnProgressiveOfferChecked();

  core::Subscriptions subs_;
};

}  // namespace shop
