#pragma once
#include <utility>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"
#include "src/run/GameModeType.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Transform;
class WidgetTable;
}  // namespace engine

namespace progression {

class BattlePassPanelTop;
class BattlePassTabs;
class QuestsPanel;

// The battle pass screen: its top bar, its two tabs, and the reward track or the quests under them.
// It opens on OnOpenBattlePassPanelClickEvent and may then pop up the buy panel by itself, by a
// rule kept in three store keys; on the explorer pass it starts the pass's end once its track is
// used up.
class BattlePassPanel final : public engine::Component {
 public:
  static constexpr const char* kBuyShowedKey = "IsBattlePassBuyShowed";
  static constexpr const char* kBuyShowedByTimeKey = "IsBattlePassBuyShowedByTime";
  static constexpr const char* kShowGameCountKey = "BattlePassShowGameCount";
  // Days a season runs before the buy panel pops up once more in it.
  static constexpr int kLateSeasonDays = 3;

  static void BindWidgets(engine::WidgetTable& t);
  static BattlePassPanel* Get();
  // Counts the games in which the buy panel may show, while it has never shown.
  static void UpdateBattlePassShowBuyPanelCounter();
  // Whether opening the window pops up the buy panel; records what it decided.
  static bool CanShowBuyWindow();

  void Awake() override;
  void Start() override;

  bool isShown() const;
  engine::GameObject* content() const { return content_.get(); }
  BattlePassPanelTop* topPanel() const { return topPanel_.get(); }
  BattlePassTabs* tabs() const { return tabs_.get(); }
  engine::GameObject* openBuyPanelButton() const { return openBuyPanelButton_.get(); }
  bool isRewardsShown() const;

  void Show();
  void Hide();
  void UpdateQuests();
  // The first tier slot whose free reward waits; none when none does.
  engine::Transform* GetFirstFreeCangetSlot();

 private:
  void Open();
  void CheckExplorerPassEnd();
  void OpenBuyPanel();
  void ShowRewards();
  void ShowQuests();
  void OnBattlePassActivate(bool isExplorerPass);
  // The player picked a quest's map to play.
  void OnQuestSelect(const std::pair<int, run::GameModeType>&) { Hide(); }
  void UpdateProgress();
  void ShowBuyButton();
  void HideBuyButton();
  void UpdateBuyButton();
  QuestsPanel* quests() const;

  engine::Ref<engine::GameObject> content_;
  engine::Ref<engine::CanvasGroup> canvasGroup_;
  engine::Ref<engine::GameObject> description_;
  engine::Ref<engine::GameObject> rewardsBodyObject_;
  engine::Ref<engine::CanvasGroup> rewardsBody_;
  engine::Ref<engine::GameObject> questsBody_;
  engine::Ref<engine::GameObject> openBuyPanelButton_;
  engine::Ref<BattlePassPanelTop> topPanel_;
  engine::Ref<BattlePassTabs> tabs_;
  bool canBuy_ = true;
  core::Subscriptions subs_;
};

}  // namespace progression
