/*
 * Runs the chest event's introduction as a small state machine, next to a countdown. Two signals
 * must arrive, in either order, before TryInitialize does its work: the events are loaded, and the
 * menu has asked for its finish-panel check. After that, each further check goes through
 * MaintainIntro again, and pop-up and shop events move introState_ on towards Finished. Both
 * halves share gameEventData_, which is null when there is no chest event; the initialization
 * still completes then.
 */
#include "src/events/GameEventChestController.h"

#include <string>

#include "engine/Log.h"
#include "engine/Singleton.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/events/GameEventChestEvents.h"
#include "src/events/GameEventsSystem.h"
#include "src/run/GameModeEvents.h"
#include "src/shop/ChestShopEvents.h"
#include "src/shop/ShopEvents.h"

namespace events {
namespace {

template <class E, class... A>
void Publish(const A&... payload) {
  core::GlobalEventManager::Get().GetEvent<E>().Publish(payload...);
}

}  // namespace

void GameEventChestController::Awake() {
  if (!engine::Singleton<GameEventChestController>::KeepFirst(*this)) return;
  subs_.Add<run::OnGameEventsLoadEvent>(this, &GameEventChestController::OnGameEventsDataLoaded);
  subs_.Add<OnGameEventChestPopupClosedEvent>(this, &GameEventChestController::OnIntroPopupClosed);
  subs_.Add<OnGameEventChestGotoShopEvent>(this, &GameEventChestController::OnGameEventChestGoingToShop);
  subs_.Add<OnGameEventFinishPanelCheckEvent>(this, &GameEventChestController::OnGameEventFinishPanelCheck);
  subs_.Add<shop::ShopPanelCloseEvent>(this, &GameEventChestController::OnShopPanelClose);
  subs_.Add<shop::OnBuyChestButtonClick>(this, &GameEventChestController::OnBuyChestButtonClicked);
}

void GameEventChestController::OnDisable() {
  StopTimer();
  if (chestLoadingRoutine_) StopCoroutine(chestLoadingRoutine_);
  // The handle is emptied as well, because TryInitialize starts a load only when it is empty.
  chestLoadingRoutine_ = {};
}

void GameEventChestController::OnDestroy() { subs_.Clear(); }

void GameEventChestController::OnGameEventsDataLoaded() {
  // A later load no longer swaps the event once the intro and countdown run on it.
  if (isInitialized_) return;
  isGameEventsLoaded_ = true;
  const GameEventsSystem* system = GameEventsSystem::Get();
  if (system && !system->GetActiveEvents().empty()) {
    gameEventData_ = nullptr;
    for (const std::shared_ptr<GameEvent>& event : system->GetActiveEvents()) {
      if (auto chest = std::dynamic_pointer_cast<GameEventChestData>(event)) {
        gameEventData_ = std::move(chest);
        break;
      }
    }
  }
  TryInitialize();
}

bool GameEventChestController::TryInitialize() {
  if (isInitialized_ || !isGameEventsLoaded_) return false;
  if (gameEventData_ && !gameEventData_->chestConfig) {
    // Looking up the asset doesn't wait for the menu, and the handle keeps repeated calls from
    // starting a second look.
    if (!chestLoadingRoutine_) chestLoadingRoutine_ = StartCoroutine(LoadChest());
    return false;
  }
  if (!isMainMenuLocation_) return false;
  // Set before the intro publishes anything, so a handler that leads back here gets false instead
  // of a second start.
  isInitialized_ = true;
  const bool running = gameEventData_ && gameEventData_->IsAvailable();
  engine::Log::Info("Chest event: " + (gameEventData_ ? gameEventData_->eventName : std::string("none")) +
                    (running ? " running" : " not running"));
  MaintainIntro();
  if (running) {
    StartTimer();
    SetChestPurchaseAvailable();
  }
  return true;
}

// The chest asset may not have been readable when the configuration was read: one more look a
// frame later. Without it the event cannot sell its chest and is dropped, so the entry sequence
// goes on instead of waiting for it.
engine::Routine GameEventChestController::LoadChest() {
  co_await engine::NextFrame{};
  if (gameEventData_ && !gameEventData_->chestConfig) {
    gameEventData_->chestConfig = GameEventChestData::FindChest(gameEventData_->chestConfigPath);
    if (!gameEventData_->chestConfig) {
      engine::Log::Error("The chest event " + gameEventData_->eventName + " has no chest asset at \"" +
                         gameEventData_->chestConfigPath + "\"; it is not shown");
      gameEventData_ = nullptr;
    }
  }
  // Cleared first; by now the asset is found or the event dropped, so the call below can't start
  // another look.
  chestLoadingRoutine_ = {};
  TryInitialize();
}

void GameEventChestController::OnGameEventFinishPanelCheck() {
  isMainMenuLocation_ = true;
  if (!isInitialized_) {
    TryInitialize();
    // TryInitialize announces the purchase and runs the intro itself, so going on would do both
    // twice.
    return;
  }
  if (gameEventData_ && gameEventData_->IsAvailable()) SetChestPurchaseAvailable();
  MaintainIntro();
}

bool GameEventChestController::MaintainIntro() {
  if (!isGameEventsLoaded_) return false;
  if (!gameEventData_ || !gameEventData_->IsAvailable() || gameEventData_->GetIsIntroduced()) {
    UpdateIntroState(ChestIntroState::Finished);
    return false;
  }
  if (!gameEventData_->chestConfig) return false;
  // The state is set before publishing, so a pop-up that closes during the call is already
  // recognised by OnIntroPopupClosed. Marking the event as introduced now sends the next pass
  // straight to Finished.
  introState_ = ChestIntroState::IntroPopup;
  gameEventData_->SetIsIntroduced(true);
  Publish<OnGameEventChestIntroStartedEvent>(GameEventChestRef(gameEventData_));
  return true;
}

void GameEventChestController::UpdateIntroState(ChestIntroState state) {
  introState_ = state;
  if (state == ChestIntroState::Finished) Publish<OnGameEventChestIntroFinishedEvent>(GameEventChestData{});
}

void GameEventChestController::SetChestPurchaseAvailable() {
  Publish<OnGameEventChestPurchaseAvailableEvent>(GameEventChestRef(gameEventData_));
}

void GameEventChestController::OnIntroPopupClosed() {
  // After a go-to-shop event the state is ShopSlotPresenting, so closing the pop-up then doesn't
  // end the intro.
  if (introState_ == ChestIntroState::IntroPopup) UpdateIntroState(ChestIntroState::Finished);
}

void GameEventChestController::OnGameEventChestGoingToShop(const std::shared_ptr<const GameEventChestData>&) {
  UpdateIntroState(ChestIntroState::ShopSlotPresenting);
}

void GameEventChestController::OnShopPanelClose() {
  // Hidden and Finished are left out, so closing the shop at other times publishes no extra
  // finish.
  if (introState_ == ChestIntroState::IntroPopup || introState_ == ChestIntroState::ShopSlotPresenting ||
      introState_ == ChestIntroState::ChestPurchasePanel) {
    UpdateIntroState(ChestIntroState::Finished);
  }
}

void GameEventChestController::OnBuyChestButtonClicked(const core::Chest* const& chest) {
  if (gameEventData_ && chest && chest == gameEventData_->chestConfig &&
      introState_ == ChestIntroState::ShopSlotPresenting) {
    UpdateIntroState(ChestIntroState::ChestPurchasePanel);
  }
}

float GameEventChestController::TickWait(engine::TimeSpan timeLeft) {
  // With 2 days 3 h 25 min left this waits 25 * 60 + 1 = 1501 s, one second past the hour change.
  // The added second also keeps the wait above 0 when the minutes are 0.
  if (timeLeft.TotalDays() >= 1.0) return static_cast<float>(timeLeft.Minutes() * 60 + 1);
  return 60.0f;
}

void GameEventChestController::StartTimer() {
  StopTimer();
  endsInTimerRoutine_ = StartCoroutine(TimerTick());
}

void GameEventChestController::StopTimer() {
  if (endsInTimerRoutine_) StopCoroutine(endsInTimerRoutine_);
  endsInTimerRoutine_ = {};
}

engine::Routine GameEventChestController::TimerTick() {
  // The routine's own pointer keeps the event alive across the waits, even if gameEventData_ is
  // changed.
  const std::shared_ptr<GameEventChestData> event = gameEventData_;
  engine::TimeSpan left = event->GetTimeLeft();
  while (left > engine::TimeSpan::Zero) {
    co_await engine::WaitForSeconds{TickWait(left)};
    Publish<OnGameEventChestTimeChangedEvent>(GameEventChestRef(event));
    left = event->GetTimeLeft();
  }
  Publish<OnGameEventChestFinishedEvent>(GameEventChestRef(event));
  endsInTimerRoutine_ = {};
}

}  // namespace events
