#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class GameObject;
class Image;
class WidgetTable;
}  // namespace engine
namespace shop {
class RewardTooltip;
}

namespace ui {

// The menu's bar of the progress pass in the current world: a quarter per reward number towards
// the world's last reward, a mark behind a reward that can be collected, and the reward tooltip
// popping up for it once the pass's tokens have flown in.
class WorldProgress final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  // The tooltip is built into the widget's frame by the menu.
  void set_getRewardTooltip(shop::RewardTooltip* tooltip);
  shop::RewardTooltip* getRewardTooltip() const { return getRewardTooltip_.get(); }
  engine::Image* progressBar() const { return progressBar_.get(); }
  engine::GameObject* rewardBg() const { return rewardBg_.get(); }
  bool canPlayAnimation() const { return canPlayAnimation_; }

  // Nothing while the pass's track is not built.
  void UpdateUI();

  void Awake() override;
  void Start() override;

 private:
  void OnLevelsRewardChange(const bool&);
  void OnTokensAnimationFinish();
  engine::Routine WaitAndPlayAnimation();
  engine::Routine WaitForTokensAnimation();
  void SetFill(float fill);

  engine::Ref<engine::GameObject> rewardBg_;
  engine::Ref<shop::RewardTooltip> getRewardTooltip_;
  engine::Ref<engine::Image> progressBar_;
  bool canPlayAnimation_ = false;
  engine::Coroutine waitForTokens_;
  core::Subscriptions subs_;
};

}  // namespace ui
