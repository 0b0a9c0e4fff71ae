#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Button;
class GameObject;
class WidgetTable;
}  // namespace engine
namespace modes {
class RewardUI;
}
namespace ui {
class ChangeScaleAnimation;
}

namespace progression {

struct LevelRewardData;

// The premium reward under a progress pass slot: locked until the premium pass is bought, pulsing
// once its slot's task is complete, checked once collected. A press asks the pass to grant it, or,
// before its task is complete, to offer the premium pass.
class ProgressPassPremiumReward final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void SetReward(const LevelRewardData* reward) { reward_ = reward; }
  const LevelRewardData* GetReward() const { return reward_; }
  // Set for good once the slot's task is complete.
  void set_canCollect(bool canCollect) { canCollect_ = canCollect; }
  bool canCollect() const { return canCollect_; }

  void Awake() override;
  void UpdateUI();
  void OnButtonClick();

  engine::Button* button() const { return button_.get(); }
  engine::GameObject* locker() const { return locker_.get(); }
  engine::GameObject* checker() const { return checker_.get(); }
  ui::ChangeScaleAnimation* scaleAnimation() const { return scaleAnimation_.get(); }

 private:
  engine::Ref<engine::Button> button_;
  engine::Ref<modes::RewardUI> slot_;
  engine::Ref<engine::GameObject> locker_;
  engine::Ref<engine::GameObject> checker_;
  engine::Ref<ui::ChangeScaleAnimation> scaleAnimation_;
  bool canCollect_ = false;
  const LevelRewardData* reward_ = nullptr;
};

}  // namespace progression
