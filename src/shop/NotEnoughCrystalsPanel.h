#pragma once
#include "engine/Context.h"
#include "src/shop/NotEnoughPanel.h"

namespace shop {

// Opens on every failed crystal purchase; its to-shop button opens the shop on the crystals.
// Windows that wait while it is open ask IsOpen.
class NotEnoughCrystalsPanel final : public NotEnoughPanel {
 public:
  static bool IsOpen() { return engine::ClientStatic<State>().isOpen; }

 protected:
  bool& OpenFlag() const override { return engine::ClientStatic<State>().isOpen; }
  void SubscribeFailure(core::Subscriptions& subs) override;
  void PublishToShop() override;

 private:
  struct State {
    bool isOpen = false;
  };
};

}  // namespace shop
