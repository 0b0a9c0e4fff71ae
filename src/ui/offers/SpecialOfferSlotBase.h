#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/offers/SpecialOfferConfig.h"

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
class WidgetTable;
}  // namespace engine

namespace ui {

// The look of a special offer, in the shop and in the event shop alike: its rewards (one big
// reward view, or small views in two rows, odd rewards in the first), the time left until the
// next daily choice, its price and crossed-out old price. What buying does is the slot's own.
class SpecialOfferSlotBase : public engine::Component {
 public:
  // The widgets of the slot's layout; each slot's BindWidgets calls it.
  static void BindLayout(engine::WidgetTable& t);

  void ApplyConfigToSlot(const offers::SpecialOfferConfig& config);
  // Rewrites the timer and the translated names.
  void OnLanguageChange();
  virtual void OnBuyClick() = 0;

  const offers::SpecialOfferConfig& config() const { return config_; }
  engine::Text* timerText() const { return timerText_.get(); }
  engine::Text* priceText() const { return priceText_.get(); }
  engine::Text* oldPriceText() const { return oldPriceText_.get(); }
  engine::Button* buyButton() const { return buyButton_.get(); }
  bool isOneReward() const;
  // The reward views in reward order.
  const std::vector<engine::Ref<engine::GameObject>>& cells() const { return cells_; }
  // Where a reward of the offer's kind starts its flight: its small view in the several-rewards
  // layout, else the slot itself.
  engine::Transform& FlightStart(offers::SpecialOfferRewardType kind);

 protected:
  offers::SpecialOfferConfig config_;

 private:
  void SetOneReward();
  void SetMultiReward();
  void UpdateTimerText();

  engine::Ref<engine::GameObject> oneReward_;
  engine::Ref<engine::GameObject> multiReward_;
  engine::Ref<engine::Transform> rowOne_;
  engine::Ref<engine::Transform> rowTwo_;
  engine::Ref<engine::Text> timerText_;
  engine::Ref<engine::Text> priceText_;
  engine::Ref<engine::Text> oldPriceText_;
  engine::Ref<engine::Button> buyButton_;
  std::vector<engine::Ref<engine::GameObject>> cells_;
};

}  // namespace ui
