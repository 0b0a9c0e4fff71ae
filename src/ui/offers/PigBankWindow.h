#pragma once
#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"
#include "src/ui/offers/OfferWindowPlacement.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
class WidgetTable;
}  // namespace engine
namespace offers {
struct PigBankData;
}

namespace ui {

class WindowUIAnimation;

// The piggy bank's window in the main menu, opened from its offers-bar button: the crystals held
// against the buyable amount and the cap, the period's countdown, and, from the buyable amount
// on, the price of buying them all.
class PigBankWindow final : public engine::Component {
 public:
  static constexpr float kButtonRemoveDelay = 1.5f;
  static constexpr float kCrystalsSpread = 30;

  static void BindWidgets(engine::WidgetTable& t);

  void Start() override;

  bool isShown() const { return placement_.isShown(); }

  void ShowFromButton();
  void OnBuyClick();
  void OnCloseClick();

 private:
  void OnReady(offers::PigBankData* const& data);
  void OnBought(const int& crystals);
  engine::Routine Countdown(engine::DateTime endTime);
  engine::Routine RemoveButtonLater();

  engine::Ref<WindowUIAnimation> window_;
  engine::Ref<engine::RectTransform> body_;
  engine::Ref<engine::Text> currentCrystalsCount_;
  engine::Ref<engine::Text> crystalsValueFirst_;
  engine::Ref<engine::Text> crystalsValueLast_;
  engine::Ref<engine::Text> timerText_;
  engine::Ref<engine::GameObject> descriptionText_;
  engine::Ref<engine::GameObject> descriptionFirstRewardText_;
  engine::Ref<engine::GameObject> descriptionLastRewardText_;
  engine::Ref<engine::Image> progressBar_;
  engine::Ref<engine::Text> price_;
  engine::Ref<engine::GameObject> closeButton_;
  engine::Ref<engine::GameObject> okButton_;
  engine::Ref<engine::GameObject> buyButton_;
  OfferWindowPlacement placement_;
  engine::Coroutine countdown_;
  core::Subscriptions subs_;
};

}  // namespace ui
