#pragma once
#include <optional>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class Text;
class WidgetTable;
}  // namespace engine
namespace ui {
class WindowUIAnimation;
}

namespace progression {

// The pass screen's confirmation of a tier skip: the crystal price of the next tier, which falls
// with the tokens already banked towards it. Confirming pays, drops the banked tokens and lets the
// pass add the tier; it never opens, nor pays, without a price the rule finds.
class SkipTierPanel final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void OnDestroy() override;

  void OnTierSkipButtonClick();
  void OnApplyClick();
  void OnCloseClick() { Hide(); }
  void Show();
  void Hide();

  int price() const { return price_; }
  bool isShown() const { return shown_; }
  const engine::Text* priceText() const { return priceText_.get(); }

 private:
  // The price rule over the pass's next tier now; none at the last tier, without a pass, or
  // when the rule finds none.
  static std::optional<int> CurrentPrice();
  void WritePrice(int price);

  engine::Ref<engine::Text> priceText_;
  engine::Ref<ui::WindowUIAnimation> windowAnimation_;
  int price_ = 0;
  bool shown_ = false;
  core::Subscriptions subs_;
};

}  // namespace progression
