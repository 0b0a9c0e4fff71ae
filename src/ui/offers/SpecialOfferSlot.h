#pragma once
#include <memory>
#include <vector>

#include "engine/Routine.h"
#include "src/core/events/GlobalEvent.h"
#include "src/shop/SpecialOfferTransaction.h"
#include "src/ui/offers/SpecialOfferSlotBase.h"

namespace engine {
class WidgetTable;
}  // namespace engine

namespace ui {

class SpecialOfferSlot;
// A bought offer's slot played its last reward: the panel removes it.
struct OnSpecialOfferRewardsAnimationEndEvent final : core::GlobalEvent<SpecialOfferSlot*> {};

// One special offer in the shop. Bought, it plays what it granted in order and then asks the panel
// to remove it.
class SpecialOfferSlot final : public SpecialOfferSlotBase {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  SpecialOfferSlot();
  ~SpecialOfferSlot() override;

  void OnBuyClick() override;

 private:
  void OnTransactionSuccsess(const std::vector<shop::SpecialRewardData>& rewards);
  void OnTransactionFail();
  engine::Routine PlayRewards(std::vector<shop::SpecialRewardData> rewards);

  bool buying_ = false;
  std::unique_ptr<shop::SpecialOfferTransaction> transaction_;
};

}  // namespace ui
