#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class HorizontalLayoutGroup;
class RectTransform;
class WidgetTable;
}  // namespace engine

namespace eventmodes::miner {

// The row of level reward slots, laid out left to right by its layout group, wider than the
// screen and moved sideways to keep the current slot in view.
class RewardsLine final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  // Width = (spacing + slotWidth) * slotsCount + left padding; the height stays.
  void SetLineWidth(float slotWidth, int slotsCount);
  // Moves the line so that slot n and what follows it show, or slot n stands about mid-screen.
  void ScrollToSlot(int n);
  engine::RectTransform& Transform() const { return *rectTransform_; }

 private:
  float Spacing() const;
  float Padding() const;

  engine::Ref<engine::RectTransform> rectTransform_;
  engine::Ref<engine::HorizontalLayoutGroup> horizontalLayoutGroup_;
  float slotWidth_ = 0;
  int slotsCount_ = 0;
};

}  // namespace eventmodes::miner
