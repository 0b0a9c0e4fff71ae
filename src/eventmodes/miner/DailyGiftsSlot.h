#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "src/core/data/RewardEnums.h"
#include "src/shop/RewardData.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
class WidgetTable;
}  // namespace engine
namespace ui {
class SButton;
}

namespace eventmodes::miner {

struct DailyReward;
class DailyGiftRewardSlot;

// One gift day's row: its rewards, and a tick, a claim button or a countdown.
class DailyGiftsSlot final : public engine::Component {
 public:
  static constexpr const char* kRewardPrefab = "DailyGiftRewardSlot";
  static constexpr float kFirstSlotPosition = -150.0f;
  static constexpr float kSlotsSpace = 150.0f;

  static void BindWidgets(engine::WidgetTable& t);

  // dayNumber counts from 0; onClaimClick runs on each click of the claim button.
  void Set(int dayNumber, const std::vector<DailyReward>& rewards, std::function<void()> onClaimClick);

  void SetCollected();
  void ShowClaimButton();
  void ShowTimer();
  void SetNotReached();
  // Written only while the countdown shows.
  void UpdateTimer(const std::string& text);

  // The world position of the first reward (the day's pickaxes); the row's own without rewards.
  engine::Vector3 GetDailyRewardsPickaxesSlotPosition() const;
  engine::Vector3 GetPickaxesSlotPosition() const { return GetDailyRewardsPickaxesSlotPosition(); }
  // Plays the granted rewards out one by one, each from the row's icon of its kind.
  void PlayRewardsAnimation(std::vector<shop::RewardData> granted);

  const std::vector<engine::Ref<DailyGiftRewardSlot>>& slots() const { return slots_; }
  bool IsCollectedShown() const;
  bool IsClaimButtonShown() const;
  bool IsTimerShown() const;
  const engine::Text& dayText() const { return *dayText_; }
  const engine::Text& timerText() const { return *timerText_; }

 private:
  void ShowLook(bool timer, bool checker, bool claim);
  void OnClaimClick();
  // The granted entry i starts at the icon of the i-th reward of its kind in the row, else the first icon.
  std::vector<engine::Ref<engine::Transform>> AnimationStarts(const std::vector<shop::RewardData>& granted) const;

  engine::Ref<engine::RectTransform> rewardsContent_;
  engine::Ref<engine::GameObject> checker_;
  engine::Ref<ui::SButton> claimButton_;
  engine::Ref<engine::Text> timerText_;
  engine::Ref<engine::Text> dayText_;
  std::vector<engine::Ref<DailyGiftRewardSlot>> slots_;
  std::vector<core::RewardType> rewardKinds_;  // of slots_, in order
  std::function<void()> onClaimClick_;
};

}  // namespace eventmodes::miner
