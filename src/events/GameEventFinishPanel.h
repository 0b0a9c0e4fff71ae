#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"
#include "src/events/GameEventData.h"
#include "src/events/GameEventLeaderboardSlotChestIcon.h"
#include "src/events/RankRewardClaim.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
class WidgetTable;
}  // namespace engine

namespace events {

// The main menu's results of ended points events, one after another: the player's place, points
// and runs from the event server, and the place's reward pack, which a press pays once. Each time
// it hides it tells the menu that event panels may show now.
class GameEventFinishPanel final : public engine::Component {
 public:
  static constexpr float kRewardStepSeconds = 1.5f;

  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void OnDestroy() override;

  // Places 1, 2 and 3, then the last one for every other place.
  std::vector<std::string> rankBgs{"RankBgFirst", "RankBgSecond", "RankBgThird", "RankBgOther"};
  std::string heroicChallengeCoins = "HeroicChallengePassCoin";
  std::string lastStandCoins = "LastStandPassCoin";
  std::vector<GameEventLeaderboardSlotChestIcon> chestIcons = DefaultRankChestIcons();
  std::string goldItemIcon = "ItemGold";
  std::string epicItemIcon = "ItemEpic";
  std::string rareItemIcon = "ItemRare";
  std::string commonItemIcon = "ItemCommon";

  bool isShown() const;
  bool isLoading() const;
  bool claimEnabled() const;
  const std::vector<FinishedGameEventData>& finishedEvents() const { return finishedEventsData_; }
  int rank() const { return rank_; }
  int packIndex() const { return packIndex_; }

  // Reads the ended events anew and shows the first (the main menu's start-up does this).
  void ShowFinishedEvents();
  void OnGetRewardButtonClick();
  void OnShowResultsButtonClick();

 private:
  void ShowNextFinishedEventStatistic();
  void ShowPanel(bool shown);
  void SetLoading(bool loading);
  void Hide();
  void OnReadFailed();
  void RequestRunsCount(const FinishedGameEventData& event);
  void RequestRating(const FinishedGameEventData& event);
  void Fill(const FinishedGameEventData& event, int rating);
  void OnRemovePropDone();
  engine::Routine ApplyRewards(GameEventRewardPack pack, RankRewardClaim claim);
  void ItemStep(const RankRewardClaim& claim);
  void NextEvent();

  engine::Ref<engine::CanvasGroup> canvasGroup_;
  engine::Ref<engine::GameObject> loadingPanel_;
  engine::Ref<engine::Text> eventNameText_;
  engine::Ref<engine::Text> rankText_;
  engine::Ref<engine::Image> rankBgImage_;
  engine::Ref<engine::Text> pointsText_;
  engine::Ref<engine::Text> totalRunsText_;
  engine::Ref<engine::Image> coinsImage_;
  engine::Ref<engine::Image> chestImage_;
  engine::Ref<engine::RectTransform> chestRect_;
  engine::Ref<engine::GameObject> heroCopiesReward_;
  engine::Ref<engine::Text> heroCopiesCountText_;
  engine::Ref<engine::GameObject> goldReward_;
  engine::Ref<engine::Text> goldCountText_;
  engine::Ref<engine::GameObject> crystalsReward_;
  engine::Ref<engine::Text> crystalsCountText_;
  engine::Ref<engine::GameObject> ingotsReward_;
  engine::Ref<engine::Text> ingotsCountText_;
  engine::Ref<engine::GameObject> itemReward_;
  engine::Ref<engine::Image> itemIcon_;
  engine::Ref<engine::Button> getRewardButton_;
  engine::Ref<engine::Button> showResultsButton_;

  std::vector<FinishedGameEventData> finishedEventsData_;
  GameEventRewardPack rewardPack_;
  int rank_ = 0;
  int packIndex_ = 0;
  // A claim is on its way or its rewards play: a second press pays nothing.
  bool claiming_ = false;
  // Bumped at each shown event, so a late reply of an earlier read is dropped.
  int readToken_ = 0;
  core::Subscriptions subs_;
};

}  // namespace events
