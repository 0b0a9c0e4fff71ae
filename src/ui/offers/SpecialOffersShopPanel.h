#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace ui {

class SpecialOfferSlot;

// The shop's special offers: a slot per offer of the day's choice, the last chosen first; a
// bought offer's slot goes once it played its rewards.
class SpecialOffersShopPanel final : public engine::Component {
 public:
  void Awake() override;
  void Start() override;

  // The slots in sibling order.
  std::vector<SpecialOfferSlot*> slots() const;

 private:
  void OnSpecialOffersReady();
  void OnRewardsAnimationEnd(SpecialOfferSlot* slot);
  void OnLanguageChange();
  static void RemoveSlot(SpecialOfferSlot& slot);

  core::Subscriptions subs_;
};

}  // namespace ui
