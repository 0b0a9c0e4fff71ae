#pragma once
#include "src/shop/NotEnoughPanel.h"

namespace shop {

// Opens on every failed gold purchase; its to-shop button opens the shop on the resources.
class NotEnoughResourcesPanel final : public NotEnoughPanelOf<NotEnoughResourcesPanel> {
 protected:
  void SubscribeFailure(core::Subscriptions& subs) override;
  void PublishToShop() override;
};

}  // namespace shop
