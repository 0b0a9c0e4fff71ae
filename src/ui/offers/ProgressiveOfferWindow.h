#pragma once
#include <array>

#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"
#include "src/ui/offers/OfferWindowPlacement.h"

namespace engine {
class RectTransform;
class Text;
class WidgetTable;
}  // namespace engine
namespace offers {
struct ProgressiveOfferState;
struct ProgressiveOfferTaken;
}  // namespace offers

namespace ui {

class OfferPackPanel;
class WindowUIAnimation;

// The progressive offer in the main menu: its four packs in unlocking order, its countdown and
// its offer button; a taken pack's rewards play out on its panel, then the next pack opens.
class ProgressiveOfferWindow final : public engine::Component {
 public:
  static constexpr std::size_t kPacks = 4;

  static void BindWidgets(engine::WidgetTable& t);

  void Start() override;
  void OnDestroy() override;

  bool isShown() const { return placement_.isShown(); }
  OfferPackPanel* pack(std::size_t i) const { return packs_[i].get(); }
  engine::Text* timerText() const { return timerText_.get(); }

  void OnCloseClick();

 private:
  void OnReady(const offers::ProgressiveOfferState* const& state);
  void UpdatePacks();
  void OnFirstShow();
  void ShowFromButton();
  void OnTaken(const offers::ProgressiveOfferTaken& taken);
  void OnEnd();
  engine::Routine Countdown(engine::DateTime endTime);
  engine::Routine PlayOut(offers::ProgressiveOfferTaken taken);

  engine::Ref<WindowUIAnimation> window_;
  engine::Ref<engine::RectTransform> body_;
  engine::Ref<engine::Text> timerText_;
  engine::Ref<engine::GameObject> closeButton_;
  std::array<engine::Ref<OfferPackPanel>, kPacks> packs_;
  const offers::ProgressiveOfferState* state_ = nullptr;
  OfferWindowPlacement placement_;
  engine::Coroutine countdown_;
  core::Subscriptions subs_;
};

}  // namespace ui
