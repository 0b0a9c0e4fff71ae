#pragma once
#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"
#include "src/ui/offers/OfferWindowPlacement.h"

namespace engine {
class RectTransform;
class Text;
class Transform;
class WidgetTable;
}  // namespace engine
namespace offers {
struct GoldOfferAnnouncement;
}

namespace ui {

class WindowUIAnimation;

// The gold offer's window in the main menu: the pack's gold, price and countdown, its offer
// button, and the coins flying from the pack once it is bought.
class GoldOfferWindow final : public engine::Component {
 public:
  static constexpr float kButtonRemoveDelay = 1.5f;

  static void BindWidgets(engine::WidgetTable& t);

  void Start() override;

  bool isShown() const { return placement_.isShown(); }
  engine::Text* goldText() const { return goldText_.get(); }
  engine::Text* timerText() const { return timerText_.get(); }
  engine::Text* price() const { return price_.get(); }

  void ShowFromButton();
  void OnBuyClick();
  void OnCloseClick();

 private:
  void OnReady(const offers::GoldOfferAnnouncement& offer);
  void OnFirstShow();
  void OnBought(const int& gold);
  engine::Routine Countdown(engine::DateTime endTime);
  engine::Routine RemoveButtonLater();

  engine::Ref<WindowUIAnimation> window_;
  engine::Ref<engine::RectTransform> body_;
  engine::Ref<engine::Transform> goldImage_;
  engine::Ref<engine::Text> goldText_;
  engine::Ref<engine::Text> timerText_;
  engine::Ref<engine::Text> price_;
  OfferWindowPlacement placement_;
  engine::Coroutine countdown_;
  core::Subscriptions subs_;
};

}  // namespace ui
