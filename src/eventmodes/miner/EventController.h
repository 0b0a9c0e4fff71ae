#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Json.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/backend/services/ShowResult.h"
#include "src/core/events/Subscriptions.h"
#include "src/eventmodes/miner/EventConfig.h"
#include "src/eventmodes/miner/EventData.h"
#include "src/eventmodes/miner/generator/RandomSource.h"
#include "src/events/GameEventData.h"
#include "src/run/GameModeType.h"
#include "src/shop/RewardData.h"

namespace engine {
class Transform;
}
namespace items {
struct Reward;
}
namespace shop {
class MinerPackTransaction;
}

namespace eventmodes::miner {

class EventQuestsTracker;
class MineMenuNotification;
class MinerEventButton;
class MinerGameEventPanel;
class StartEventPanel;

// The one manager of the miner board, kept across scenes: builds the week's record from the events
// configuration, starts the week once the game's events are unlocked, keeps it in
// "miner_event_data", fills the miner screens and carries out every action of the player.
class EventController final : public engine::Component {
 public:
  static constexpr float kSaveDelaySeconds = 2.0f;

  // nullptr before the game's controllers are built.
  static EventController* Get();

  EventController();
  ~EventController() override;

  void Awake() override;
  void OnDestroy() override;

  // The record of the running (or coming) week of a "miner_event" entry, numbered from its
  // "statDate"; a second entry gets a blank record that has ended. nullptr, logged, for an entry
  // without its dates or without a usable configuration.
  std::shared_ptr<events::GameEventData> AddEvent(const engine::Json& entry);
  // Restores the stored week, or starts a fresh one with level 0 laid out and quests drawn, and saves.
  void SetProgressData();
  // Writes the week at once and drops a pending delayed write.
  void SaveData();
  // One write 2 s after the last of a burst of calls.
  void SaveWithDelay();
  bool isSavePending() const { return static_cast<bool>(saving_); }

  // The board, from the panel's slots.
  void OnBoardScreenClick(int pixelX, int pixelY);
  void OnCellClick(int cellNumber);
  void OnGemClick(int gemNumber);
  void OnClaimReward();
  // A level reward: wallets, chest opening, ingots, pickaxes, or the roster and owned items.
  void ClaimReward(const items::Reward& reward, engine::Transform* startPoint);

  // Gifts, packs, the pickaxes shop and quests, from the panel's slots. A number outside the
  // configuration is ignored, logged.
  void OnDailyRewardClaimClick();
  void OnPackPurchaseClick(int number);
  void OnBuyForCrystals();
  void OnWatchADButtonClick();
  void OnDailyQuestClaim(int number);
  void OnWeeklyQuestClaim(int number);

  bool isUnlocked() const { return isUnlocked_; }
  const std::shared_ptr<EventData>& eventData() const { return eventData_; }
  EventQuestsTracker* questsTracker() const { return questsTracker_.get(); }
  // The shipped configuration unless one is given (tests); nullptr when the file cannot be read.
  const EventConfig* config() const { return config_; }
  void SetConfig(const EventConfig& config) { config_ = &config; }
  void SetRandomSource(std::unique_ptr<generator::RandomSource> random) { random_ = std::move(random); }

 private:
  void OnTrialsLoaded();
  void OnGameModeUnlock(const run::GameModeType& type);
  // The countdown before the start, or the restored week while it runs.
  void StartWeek();
  void StartFreshWeek();
  engine::Routine AnounceTimer();
  engine::Routine Timer();
  void EndWeek();

  void CheckAndSetEventButton();
  void SetEventPanel();
  void OnGameEventPanelAppear(MinerGameEventPanel* const& panel);
  void OnMinerEventButtonCreate(MinerEventButton* const& button);
  void OnMinerEventButtonClick();
  void OnMainMenuNotificationAppeared(MineMenuNotification* const& notification);
  void OnNotificationClick();
  void OnStartEventPanelAppeared(StartEventPanel* const& window);
  void CheckAndShowStartEventWindow();
  void OnGoButtonClick();
  void OnOpenShopResources();
  void OnStartQuestClick(const int& number);
  // The claim mark on the button and the main-menu shortcut.
  void ShowClaimMarks();
  bool CanClaim() const;
  void UpdateButtonPickaxes();

  engine::Routine WaitAndSave();

  void OnGemAnimationFinish();
  void OnSuccess(std::vector<shop::RewardData> granted);
  engine::Routine PlayDailyRewardsAnimation(std::vector<shop::RewardData> granted);
  void OnPurchaseSuccess(std::vector<shop::RewardData> granted);
  engine::Routine PlayPacksRewardsAnimation(int packNumber, std::vector<shop::RewardData> granted);
  void OnAdsForPackFinish(int packNumber, backend::ShowResult result);
  void OnAdReady();
  void OnAdShowed(backend::ShowResult result);

  void OnCanClaimQuest();
  void ClaimQuest(EventQuests& quests, int number, bool isWeekly);

  const EventConfig* config_ = nullptr;
  engine::Ref<EventQuestsTracker> questsTracker_;
  std::shared_ptr<EventData> eventData_;
  engine::Ref<MinerGameEventPanel> eventPanel_;
  engine::Ref<MinerEventButton> button_;
  engine::Ref<MineMenuNotification> mainMenuNotification_;
  engine::Ref<StartEventPanel> startEventPanel_;
  std::unique_ptr<generator::RandomSource> random_ = std::make_unique<generator::RngRandomSource>();
  std::unique_ptr<shop::MinerPackTransaction> packTransaction_;
  engine::Coroutine timer_;
  engine::Coroutine saving_;
  bool isUnlocked_ = false;
  bool isInited_ = false;
  bool buying_ = false;
  int packNumber_ = 0;
  core::Subscriptions subs_;
};

}  // namespace eventmodes::miner
