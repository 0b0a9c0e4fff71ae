#pragma once
#include "src/shop/NotEnoughPanel.h"

namespace shop {

// Opens on every failed crystal purchase; its to-shop button opens the shop on the crystals.
class NotEnoughCrystalsPanel final : public NotEnoughPanelOf<NotEnoughCrystalsPanel> {
 protected:
  void SubscribeFailure(core::Subscriptions& subs) override;
  void PublishToShop() override;
};

}  // namespace shop
