#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"
#include "src/progression/battlepass/PassPurchase.h"

namespace engine {
class Text;
class WidgetTable;
}  // namespace engine
namespace offers::ExplorerPass {
class RewardSlot;
}
namespace ui {
class WindowUIAnimation;
}

namespace progression {

// Shown when the explorer pass's track is used up without its premium: sums up the premium track
// and offers to buy the pass (its premium rewards become claimable) or to skip it for the season.
class ExplorerPassFinishWindow final : public engine::Component {
 public:
  static constexpr const char* kGoldSprite = "GoldIcon";

  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;

  bool isShown() const { return shown_; }
  engine::Text* price() const { return price_.get(); }
  // The authored summary slots, in order; a slot with no entry hides.
  const std::vector<engine::Ref<offers::ExplorerPass::RewardSlot>>& slots() const { return slots_; }

  void OnFinished();
  void OnBuyClick();
  void OnSkipClick();

 private:
  engine::Ref<ui::WindowUIAnimation> windowAnimation_;
  engine::Ref<engine::Text> price_;
  engine::Ref<engine::Transform> slotsParent_;
  std::vector<engine::Ref<offers::ExplorerPass::RewardSlot>> slots_;
  PassPurchase purchase_;
  bool shown_ = false;
  core::Subscriptions subs_;
};

}  // namespace progression
