#pragma once
#include <memory>

#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"
#include "src/events/GameEventChestData.h"

namespace core {
struct Chest;
}

namespace events {

// The chest event across scenes: whether its introduction runs in the menu's entry sequence, its
// countdown, and when its chest can be bought. Every pass of the entry sequence ends with
// OnGameEventChestIntroFinishedEvent, also with no chest event, so the pop-up offers queue up.
class GameEventChestController final : public engine::Component {
 public:
  enum class ChestIntroState { Hidden = 0, IntroPopup = 1, ShopSlotPresenting = 2, ChestPurchasePanel = 3, Finished = 4 };

  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

  bool IsInitialized() const { return isInitialized_; }
  ChestIntroState IntroState() const { return introState_; }

  // Both return whether they did their work.
  bool TryInitialize();
  bool MaintainIntro();

  // How long the countdown waits at this time left: about until the hour changes while a day or
  // more is left, a minute otherwise.
  static float TickWait(engine::TimeSpan timeLeft);

 private:
  void OnGameEventsDataLoaded();
  void OnGameEventFinishPanelCheck();
  void OnIntroPopupClosed();
  void OnGameEventChestGoingToShop(const std::shared_ptr<const GameEventChestData>& data);
  void OnShopPanelClose();
  void OnBuyChestButtonClicked(const core::Chest* const& chest);
  void UpdateIntroState(ChestIntroState state);
  void SetChestPurchaseAvailable();
  void StartTimer();
  void StopTimer();
  engine::Routine TimerTick();
  engine::Routine LoadChest();

  std::shared_ptr<GameEventChestData> gameEventData_;
  engine::Coroutine endsInTimerRoutine_;
  engine::Coroutine chestLoadingRoutine_;
  bool isMainMenuLocation_ = false;
  bool isGameEventsLoaded_ = false;
  bool isInitialized_ = false;
  ChestIntroState introState_ = ChestIntroState::Hidden;
  core::Subscriptions subs_;
};

}  // namespace events
