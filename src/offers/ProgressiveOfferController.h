#pragma once
#include "engine/Component.h"
#include "src/core/events/Subscriptions.h"

namespace offers {

// The timed row of packs that unlock one after another. Kept across scenes. Of the menu's entry
// sequence it follows the gold offer's first show; while the offer has no packs and no window its
// state is never set, so its first show has nothing to show and the sequence goes straight on.
class ProgressiveOfferController final : public engine::Component {
 public:
  void Awake() override;

 private:
  void OnFirstShowStep();

  core::Subscriptions subs_;
};

}  // namespace offers
