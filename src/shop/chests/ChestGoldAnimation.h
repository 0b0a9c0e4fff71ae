#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "src/shop/chests/TweenList.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class Text;
class WidgetTable;
}  // namespace engine

namespace shop {

// The gold card's reveal: title, slot and the wallet's total slide and fade in one after another.
class ChestGoldAnimation final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void OnDestroy() override { tweens_.KillAll(); }
  void PlayAnimation(int gold);
  // Ends at the final state at once and publishes the same end events.
  void Interrupt();
  bool playing() const { return playing_; }
  void set_times(float title, float slot, float total) {
    titleTime_ = title;
    slotTime_ = slot;
    totalGoldTime_ = total;
  }

 private:
  struct Part {
    engine::Ref<engine::RectTransform> rect;
    engine::Ref<engine::CanvasGroup> group;
    engine::Vector2 startPos{};
    engine::Vector2 endPos{};
  };
  void PartStart(Part& part);
  void PartIn(Part& part, float time);
  void PartEnd(Part& part);
  void End();

  engine::Ref<engine::GameObject> interruptButton_;
  engine::Ref<engine::Text> currentGold_;
  engine::Ref<engine::RectTransform> titleRect_, slotRect_, totalGoldRect_;
  engine::Ref<engine::CanvasGroup> titleCanvas_, slotCanvas_, totalGoldCanvas_;
  Part title_;
  Part slot_;
  Part totalGold_;
  float titleTime_ = 0.1f;
  float slotTime_ = 0.1f;
  float totalGoldTime_ = 0.1f;
  float goldRemain_ = 0;
  bool playing_ = false;
  TweenList tweens_;
};

}  // namespace shop
