#pragma once
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"
#include "src/shop/RewardData.h"

namespace core {
struct ProgressReward;
}
namespace engine {
class CanvasGroup;
class WidgetTable;
}  // namespace engine

namespace shop {

class ChestGoldAnimation;
class ChestItemInfo;
class HeroPartsChestReward;
class RewardsCount;

// Presents every chest the player receives, one after another: the model opens on the next
// button, then gold, each item, a new hero, a new skin and each hero's parts show one card a
// press, and the summary ends the chest. Chests that arrive unopened are rolled and granted here;
// chests a transaction rolled already are only shown.
class OpenChestPanel final : public engine::Component {
 public:
  // Run once when the panel hides after its last chest, then cleared.
  static std::function<void()> onFinish;

  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void OnDestroy() override { subs_.Clear(); }

  // Off: the new-hero step asks for no presentation and moves straight on.
  void set_playHeroUnlockAnimation(bool v) { playHeroUnlockAnimation_ = v; }
  void OnNextButtonClick();

  bool shown() const;
  bool nextButtonShown() const;
  bool isChestOpened() const { return isChestOpened_; }
  std::size_t queued() const { return chests_.size(); }
  const ChestReward& reward() const { return reward_; }
  const core::Chest* chest() const { return chest_; }
  ChestItemInfo* goldInfo() const { return goldInfo_.get(); }
  ChestItemInfo* itemInfo() const { return itemInfo_.get(); }
  HeroPartsChestReward* heroPartsCard() const { return heroParts_.get(); }
  RewardsCount* rewardsCount() const { return rewardsCount_.get(); }

 private:
  void OnOpenChest(const std::string& name);
  void OnOpenChests(const std::vector<std::string>& names);
  void OnRewardGetted(const core::ProgressReward* const& reward);
  void OnShowChestRewards(const std::vector<ChestRoll>& rolls);
  void OnChestOpened();
  void OnNextButtonUnblock();
  void OnChestRewardsGot();
  void OpenNextChest();
  void Prepare(const core::Chest& chest, ChestReward reward);
  void ShowNextButton(bool shown);
  void HideCards();
  void Show();
  void Hide();

  bool playHeroUnlockAnimation_ = true;
  engine::Ref<engine::CanvasGroup> group_;
  engine::Ref<engine::CanvasGroup> chestCanvas_;
  engine::Ref<ChestItemInfo> goldInfo_;
  engine::Ref<ChestGoldAnimation> goldAnimation_;
  engine::Ref<ChestItemInfo> itemInfo_;
  engine::Ref<HeroPartsChestReward> heroParts_;
  engine::Ref<engine::GameObject> nextItemButton_;
  engine::Ref<RewardsCount> rewardsCount_;

  const core::Chest* chest_ = nullptr;
  ChestReward reward_;
  ChestItemInfo* nextItem_ = nullptr;
  std::size_t itemNum_ = 0;
  int heroRewardNumber_ = 0;
  int heroSkinRewardNumber_ = 0;
  std::size_t heroPartRewardNumber_ = 0;
  bool isChestOpened_ = false;
  std::deque<ChestRoll> chests_;
  core::Subscriptions subs_;
};

}  // namespace shop
