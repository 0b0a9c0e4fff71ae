#pragma once
#include <functional>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/shop/chests/TweenList.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class WidgetTable;
}  // namespace engine

namespace shop {

// The level chest panel's pop: the frame, then the slot, grow past full size and settle.
class LevelChestPanelAnimation final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);
  void Awake() override;
  void OnDestroy() override { tweens_.KillAll(); }

  // onEnd runs when the panel is up (takes input) or gone.
  void Appear(std::function<void()> onEnd);
  void Disappear(std::function<void()> onEnd);
  void set_times(float content, float slot) {
    contentTime_ = content;
    slotTime_ = slot;
  }
  float contentTime() const { return contentTime_; }
  float slotTime() const { return slotTime_; }
  bool up() const;

 private:
  engine::Ref<engine::RectTransform> content_;
  engine::Ref<engine::RectTransform> firstSlot_;
  engine::Ref<engine::CanvasGroup> group_;
  float contentTime_ = 0.2f;
  float slotTime_ = 0.15f;
  TweenList tweens_;
};

}  // namespace shop
