#pragma once
#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace core {
struct ProgressReward;
}
namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
class Tween;
class WidgetTable;
}  // namespace engine
namespace ui {
class ChangeScaleAnimation;
class SButton;
}  // namespace ui

namespace progression {

// One reward of the rewards window's line: what it gives, its task and its number. A world slot
// (a new map) has no collect button and collects itself once its entry is current. The slot grants
// its reward itself and then publishes GetRewardEvent, at most once, and only while the pass still
// holds the entry as collectable.
class RewardSlot final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void InitSlot();
  // The reward is the pass's own and outlives the slot.
  void SetReward(const core::ProgressReward& reward, int slotNumber);
  void SetCanGet();
  void SetGetted();
  void NextRewardAnimation();
  void UnlockPerks();
  void OnGetButtonClick();
  void OnLanguageChange();
  void OnDestroy() override;

  const core::ProgressReward* GetReward() const { return reward_; }
  const engine::Transform* GetRewardPoint() const;
  engine::RectTransform* GetRectTransform();
  int GetNumber() const { return slotNum_; }
  bool isGetted() const { return isGetted_; }

  engine::Ref<engine::GameObject> nextReward, rewardBg, canGetBg, checkImage, glowAnimation;
  engine::Ref<ui::SButton> getButton;
  engine::Ref<engine::RectTransform> rectTransform, nextRewardContent;
  engine::Ref<engine::Image> chestIcon, crystalIcon, goldIcon;
  // rewardText shows the gold (else the crystals, else the chest word); crystalsText the crystals beside the gold.
  engine::Ref<engine::Text> conditionText, rewardText, crystalsText, objectivesText;
  engine::Ref<ui::ChangeScaleAnimation> scaleAnimation;
  float animationTime = 0.3f;

 private:
  // The kinds this line grants itself; the others are collected from the progress pass panel.
  bool GrantsHere() const;
  // The pass still holds the entry as waiting to be collected.
  bool canBeCollected() const;
  void ShowTexts();
  void SetObjectivesColor(int look);
  void SetPulse(bool on);

  const core::ProgressReward* reward_ = nullptr;
  engine::Ref<engine::RectTransform> rectCache_;
  std::shared_ptr<engine::Tween> scaleTween_;
  bool isWorld_ = false;
  bool isGetted_ = false;
  bool isButtonClicked_ = false;
  int slotNum_ = 0;
  core::Subscriptions subs_;
};

}  // namespace progression
