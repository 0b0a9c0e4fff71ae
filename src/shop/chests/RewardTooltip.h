#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class CanvasGroup;
class GameObject;
class RectTransform;
class WidgetTable;
}  // namespace engine
namespace progression {
class NextRewardTooltipAnimation;
}

namespace shop {

class GetRewardTooltipAnimation;

// The pop-up beside the menu's world progress that announces a progress pass reward: a big
// tooltip with the reward's icon (chest, crystal or coin) and the small tooltip it shrinks into.
// Either tooltip's button closes it and then asks for the rewards window.
class RewardTooltip final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);
  void Awake() override;

  void Hide();
  void Show();
  bool isShown() const;
  // One big icon shown, the small icons hidden, and the matching small icon the one to animate.
  void ChooseChest();
  void ChooseCrystal();
  void ChooseCoin();
  // A reward to take now: the big tooltip pops and the icon shakes.
  void ShowGetRewardAnimation();
  // The next reward: from the next frame the big tooltip pops and shrinks into the small one.
  void ShowNextRewardAnimation();

  GetRewardTooltipAnimation* getReawardTooltipAnimation() const { return getReawardTooltipAnimation_.get(); }
  progression::NextRewardTooltipAnimation* nextRewardTooltipAnimation() const { return nextRewardTooltipAnimation_.get(); }
  engine::RectTransform* iconRect() const { return iconRect_.get(); }

 private:
  void Choose(engine::GameObject* big, engine::GameObject* small);
  void OnRewardWindowClick();
  void OnGetRewardClick();
  engine::Routine PlayNextRewardAnimation();

  engine::Ref<engine::CanvasGroup> canvasGroup_;
  engine::Ref<engine::GameObject> chest_;
  engine::Ref<engine::GameObject> crystal_;
  engine::Ref<engine::GameObject> coin_;
  engine::Ref<engine::GameObject> smallChest_;
  engine::Ref<engine::GameObject> smallCrystal_;
  engine::Ref<engine::GameObject> smallCoin_;
  engine::Ref<GetRewardTooltipAnimation> getReawardTooltipAnimation_;
  engine::Ref<progression::NextRewardTooltipAnimation> nextRewardTooltipAnimation_;
  engine::Ref<engine::RectTransform> iconRect_;
};

}  // namespace shop
