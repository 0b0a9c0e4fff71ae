#pragma once
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/events/GlobalEvent.h"
#include "src/offers/SpecialOfferConfig.h"
#include "src/shop/SpecialOfferTransaction.h"

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
class WidgetTable;
}  // namespace engine

namespace ui {

class SpecialOfferSlot;
// A bought offer's slot played its last reward: the panel removes it.
struct OnSpecialOfferRewardsAnimationEndEvent final : core::GlobalEvent<SpecialOfferSlot*> {};

// One special offer in the shop: its rewards (one big reward, or two rows of small ones), the
// time left until the next choice, its price and crossed-out old price. Bought, it plays what it
// granted in order and then asks the panel to remove it.
class SpecialOfferSlot final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  SpecialOfferSlot();
  ~SpecialOfferSlot() override;

  void ApplyConfigToSlot(const offers::SpecialOfferConfig& config);
  // Rewrites the timer and the translated names.
  void OnLanguageChange();
  void OnBuyClick();

  const offers::SpecialOfferConfig& config() const { return config_; }
  engine::Text* timerText() const { return timerText_.get(); }
  engine::Text* priceText() const { return priceText_.get(); }
  engine::Text* oldPriceText() const { return oldPriceText_.get(); }
  bool isOneReward() const;
  // The reward cells in reward order.
  const std::vector<engine::Ref<engine::GameObject>>& cells() const { return cells_; }

 private:
  void SetOneReward();
  void SetMultiReward();
  void FillCell(engine::GameObject& cell, const offers::SpecialOfferReward& reward, bool withName) const;
  void UpdateTimerText();
  void OnTransactionSuccsess(const std::vector<shop::SpecialRewardData>& rewards);
  void OnTransactionFail();
  engine::Routine PlayRewards(std::vector<shop::SpecialRewardData> rewards);

  engine::Ref<engine::GameObject> oneReward_;
  engine::Ref<engine::GameObject> multiReward_;
  engine::Ref<engine::Transform> rowOne_;
  engine::Ref<engine::Transform> rowTwo_;
  engine::Ref<engine::Text> timerText_;
  engine::Ref<engine::Text> priceText_;
  engine::Ref<engine::Text> oldPriceText_;
  engine::Ref<engine::Button> buyButton_;
  std::vector<engine::Ref<engine::GameObject>> cells_;
  offers::SpecialOfferConfig config_;
  bool buying_ = false;
  std::unique_ptr<shop::SpecialOfferTransaction> transaction_;
};

}  // namespace ui
