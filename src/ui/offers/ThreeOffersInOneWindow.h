#pragma once
#include <array>
#include <map>
#include <vector>

#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"
#include "src/shop/RewardData.h"
#include "src/ui/offers/OfferWindowPlacement.h"

namespace engine {
class RectTransform;
class Text;
class WidgetTable;
}  // namespace engine
namespace offers {
struct ThreeInOneOfferState;
}

namespace ui {

class OfferPackPanel;
class WindowUIAnimation;

// The three-in-one offer in the main menu: three packs, each with its buy button, a buy-all
// button, the countdown and the offer button; the bought packs play out panel by panel.
class ThreeOffersInOneWindow final : public engine::Component {
 public:
  static constexpr std::size_t kPacks = 3;

  static void BindWidgets(engine::WidgetTable& t);

  void Start() override;
  void OnDestroy() override;

  bool isShown() const { return placement_.isShown(); }
  OfferPackPanel* pack(std::size_t i) const { return packs_[i].get(); }
  engine::Text* allPrice() const { return allPrice_.get(); }

  void OnCloseClick();
  void OnBuyAllClick();

 private:
  void OnReady(const offers::ThreeInOneOfferState* const& state);
  void OnFirstShow();
  void ShowFromButton();
  void OnBought(const std::map<int, std::vector<shop::RewardData>>& packs);
  void OnEnd();
  engine::Routine Countdown(engine::DateTime endTime);
  engine::Routine PlayOut(std::map<int, std::vector<shop::RewardData>> packs);

  engine::Ref<WindowUIAnimation> window_;
  engine::Ref<engine::RectTransform> body_;
  engine::Ref<engine::Text> timerText_;
  engine::Ref<engine::Text> allPrice_;
  engine::Ref<engine::GameObject> closeButton_;
  engine::Ref<engine::GameObject> buyAllButton_;
  std::array<engine::Ref<OfferPackPanel>, kPacks> packs_;
  OfferWindowPlacement placement_;
  engine::Coroutine countdown_;
  core::Subscriptions subs_;
};

}  // namespace ui
