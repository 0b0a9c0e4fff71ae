/*
 * Declares a menu component that moves one offer from announcement through display to purchase by
 * way of private handlers. Whether the window is up is held by the placement object alone, which
 * isShown() passes on. Widgets sit in engine::Ref members and are lent out as raw pointers, so
 * callers own nothing they receive. Work that spans frames is split into two coroutines, one for
 * the countdown and one for the bought rewards.
 */
#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"
#include "src/shop/RewardData.h"
#include "src/ui/offers/FirstPurchaseBonusReward.h"
#include "src/ui/offers/OfferWindowPlacement.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
class Transform;
class WidgetTable;
}  // namespace engine
namespace offers {
struct ProgressPackAnnouncement;
}

namespace ui {

class WindowUIAnimation;

// The progress pack of the day in the main menu: its rewards, price and countdown, its offer
// button, and the rewards flying out once it is bought.
class ProgressPackOfferWindow final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Start() override;

  bool isShown() const { return placement_.isShown(); }
  engine::Text* price() const { return price_.get(); }
  engine::Text* timerText() const { return timerText_.get(); }
  const FirstPurchaseBonusReward::Views& rewards() const { return rewards_; }

  void OnBuyClick();
  void OnCloseClick();

 private:
  void OnReady(const offers::ProgressPackAnnouncement& offer);
  void OnFirstShow();
  void ShowFromButton();
  void OnBought(const std::vector<shop::RewardData>& granted);
  engine::Routine Countdown(engine::DateTime endTime);
  // Takes the list by value, unlike OnBought: the coroutine frame then owns its copy, while a
  // reference could dangle once the routine suspends.
  engine::Routine PlayOut(std::vector<shop::RewardData> granted);

  engine::Ref<WindowUIAnimation> window_;
  engine::Ref<engine::RectTransform> body_;
  engine::Ref<engine::Transform> rewardsContent_;
  engine::Ref<engine::Text> price_;
  engine::Ref<engine::Text> timerText_;
  engine::Ref<engine::GameObject> buyButton_;
  engine::Ref<engine::GameObject> closeButton_;
  FirstPurchaseBonusReward::Views rewards_;
  OfferWindowPlacement placement_;
  engine::Coroutine countdown_;
  core::Subscriptions subs_;
};

}  // namespace ui
