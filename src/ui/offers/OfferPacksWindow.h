#pragma once
#include <cstddef>
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"
#include "src/offers/PopUpOfferType.h"
#include "src/shop/RewardData.h"
#include "src/ui/offers/OfferWindowPlacement.h"

namespace engine {
class RectTransform;
class Text;
class WidgetTable;
}  // namespace engine
namespace offers {
struct OfferPacksConfig;
}

namespace ui {

class OfferPackPanel;
class WindowUIAnimation;

// What the menu's timed pack offers share: the window with its frame and close button, the pack
// panels (the layout's pack0.. under packs), the countdown and the offer button. The countdown
// runs once a minute, then every second in the last hour; when the time is up the offer ends.
class OfferPacksWindow : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  bool isShown() const { return placement_.isShown(); }
  OfferPackPanel* pack(std::size_t i) const { return packs_[i].get(); }
  engine::Text* timerText() const { return timerText_.get(); }

  virtual void OnCloseClick() = 0;

 protected:
  // Places the window and finds packCount panels; a panel's take button calls onTake with its number.
  void InitPacks(offers::PopUpOfferType offerType, std::size_t packCount, std::function<void(int)> onTake);
  // Shows the configured packs (a panel past them is hidden), counts down to the offer's end and
  // puts its button on the offers bar.
  void ShowOffer(const offers::OfferPacksConfig& config, engine::DateTime startTime, std::function<void()> onButtonClick);
  // The panel of a pack, or nothing past the row.
  OfferPackPanel* PanelOf(int number) const;
  // A pack's rewards fly from its panel's reward slots.
  engine::Routine PlayPackRewards(int number, std::vector<shop::RewardData> rewards);
  // Stops the countdown, closes the window and takes the button off the bar.
  void EndOffer();
  virtual void OnEnd() = 0;
  void OnFirstShow() { placement_.ShowAsPopUp(); }
  void ShowFromButton() { placement_.ShowInFrame(); }

  engine::Ref<engine::GameObject> closeButton_;
  std::vector<engine::Ref<OfferPackPanel>> packs_;
  OfferWindowPlacement placement_;
  core::Subscriptions subs_;

 private:
  engine::Routine Countdown(engine::DateTime endTime);

  engine::Ref<WindowUIAnimation> window_;
  engine::Ref<engine::RectTransform> body_;
  engine::Ref<engine::Text> timerText_;
  offers::PopUpOfferType offerType_ = offers::PopUpOfferType::none;
  engine::Coroutine countdown_;
};

}  // namespace ui
