/*
 * Offers the local player a revive after death and turns the answer into a respawn or a lost run.
 * A death starts ShowLater, which opens the panel and, once the tutorial is passed, starts
 * Countdown. Paid and free revives go through StartRespawn, while closing, running out of time or
 * skipping the advertisement goes through Defeat. Three coroutine handles track the delay, the
 * countdown and the respawn wait, and each is cleared when its routine is stopped or has done its
 * waiting, so that a stale one is not stopped later. The used-revive flag is client-wide state,
 * kept in step with the saved progress.
 */
#include "src/hud/RevivePanel.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "engine/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "realtime/RealtimeClient.h"
#include "src/backend/services/ADSController.h"
#include "src/backend/services/GameAnalytics.h"
#include "src/backend/tutorial/TutorialManager.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/heroes/HeroesController.h"
#include "src/hud/BadConnectionPanel.h"
#include "src/player/health/HealthEvents.h"
#include "src/player/health/PlayerHealth.h"
#include "src/run/GameManager.h"
#include "src/run/GameManagerEvents.h"
#include "src/run/LevelProgressSave.h"
#include "src/shop/Crystals.h"
#include "src/shop/CrystalsEvents.h"
#include "src/shop/NotEnoughCrystalsPanel.h"
#include "src/ui/widgets/SButton.h"

namespace hud {

namespace {
using run::LevelProgressSave;

// The three settings change together: with alpha alone at 0 an invisible group could still take
// clicks. isShown and isShopShown read the alpha set here.
void ShowReviveGroup(engine::CanvasGroup& group, bool shown) {
  group.set_alpha(shown ? 1.0f : 0.0f);
  group.set_interactable(shown);
  group.set_blocksRaycasts(shown);
}
}  // namespace

void RevivePanel::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &RevivePanel::canvasGroup_);
  t.Widget("shop", &RevivePanel::canvasShop_);
  t.Widget("frame/closeButton", &RevivePanel::closeButton_);
  t.Widget("frame/buttons/crystalsButton", &RevivePanel::crystalsButton_);
  t.Widget("frame/buttons/ADButton", &RevivePanel::ADButton_);
  t.Widget("frame/timerText", &RevivePanel::timerText_);
  t.Widget("frame/progressBar", &RevivePanel::progressBarFrame_);
  t.Widget("frame/progressBar/fill", &RevivePanel::progressBar_);
  t.Click("frame/closeButton", &RevivePanel::OnCloseButtonClick);
  t.Click("frame/buttons/crystalsButton", &RevivePanel::TryReviveForCrystals);
  t.Click("frame/buttons/ADButton", &RevivePanel::OnADButtonClick);
}

bool RevivePanel::IsPaused() { return shop::NotEnoughCrystalsPanel::IsOpen(); }

void RevivePanel::Awake() {
  ShowReviveGroup(*canvasGroup_, false);
  ShowReviveGroup(*canvasShop_, false);
  subs_.Add<player::PlayerDieEvent>(this, &RevivePanel::OnPlayerDie);
  subs_.Add<core::EndGameEvent>(this, &RevivePanel::OnEndGame);
  tutorialPassed_ = backend::TutorialManager::IsPassed();
  if (tutorialPassed_) {
    // A resumed run keeps the revive it used before.
    SetRevived(LevelProgressSave::GetReviveState() == 0);
    return;
  }
  // Before the tutorial is passed there is no giving up, no paying and no countdown, which leaves
  // ADButton_ as the one way on.
  closeButton_->SetInteractable(false);
  crystalsButton_->SetInteractable(false);
  timerText_->gameObject().SetActive(false);
  progressBarFrame_->SetActive(false);
}

void RevivePanel::Show() {
  // Where advertisements are not offered their button goes; before the tutorial is passed it is the
  // free revive and stays.
  const backend::ADSController* ads = engine::Singleton<backend::ADSController>::Get();
  ADButton_->gameObject().SetActive(!tutorialPassed_ || (ads && ads->canShowAds()));
  ShowReviveGroup(*canvasGroup_, true);
}
void RevivePanel::Hide() {
  ShowReviveGroup(*canvasGroup_, false);
  ShowReviveGroup(*canvasShop_, false);
}
bool RevivePanel::isShown() const { return canvasGroup_->alpha() > 0.0f; }
bool RevivePanel::isShopShown() const { return canvasShop_->alpha() > 0.0f; }

void RevivePanel::OnPlayerDie(const player::PlayerDieEventArgs& args) {
  // Tested before the player check, so in a training game any death event leads straight to a
  // respawn, with no panel.
  if (heroes::HeroesController::IsTrainingGame()) {
    StartRespawn();
    return;
  }
  if (!args.player || args.player != run::GameManager::Get().GetCurrentPlayer()) return;
  if (tutorialPassed_) {
    // The dead flag is written before saving stops. StartRespawn mirrors this: it restarts saving
    // before it clears the flag.
    LevelProgressSave::SaveDeadState(true);
    LevelProgressSave::StopSaving();
    if (IsRevived()) {
      Defeat();
      return;
    }
  } else {
    // Respawning sets the flag after each revive, so it is reset here for the next free one.
    SetRevived(false);
  }
  // A second death within the delay restarts the wait instead of opening the panel twice.
  if (showing_) StopCoroutine(showing_);
  showing_ = StartCoroutine(ShowLater());
}

void RevivePanel::OnEndGame(core::EndGameEventArgs* const&) {
  // A countdown left running would call Defeat on a run that is already over.
  StopTimer();
  for (engine::Coroutine* routine : {&showing_, &respawning_}) {
    if (*routine) StopCoroutine(*routine);
    *routine = {};
  }
  Hide();
}

engine::Routine RevivePanel::ShowLater() {
  co_await engine::WaitForSeconds{kShowDelay};
  // Cleared once the delay is over, so that a later death or the end of the run does not try to
  // stop this routine.
  showing_ = {};
  Show();
  if (!tutorialPassed_) co_return;
  StopTimer();
  timer_ = StartCoroutine(Countdown());
}

engine::Routine RevivePanel::Countdown() {
  isTimerStop_ = false;
  curTime_ = time_;
  progressBar_->set_fillAmount(0.0f);
  for (;;) {
    co_await engine::NextFrame{};
    // Time used up in one frame is acted on in the next, ahead of the pause test.
    if (curTime_ <= 0.0f) {
      // Defeat calls StopTimer, which would otherwise stop the very routine that is running.
      timer_ = {};
      Defeat();
      co_return;
    }
    // Skipping the rest freezes the time and the bar together.
    if (isTimerStop_ || IsPaused()) continue;
    const float dt = engine::Time::deltaTime();
    curTime_ -= dt;
    // With time_ at 5, a frame of 0.02 s adds 0.004, so the bar fills as the time reaches zero.
    progressBar_->set_fillAmount(progressBar_->fillAmount() + dt / time_);
    // The cast drops the fraction: 4.98 shows as 4, and the last second shows as 0.
    timerText_->set_text(std::to_string(static_cast<int>(curTime_)));
  }
}

void RevivePanel::StopTimer() {
  if (timer_) StopCoroutine(timer_);
  timer_ = {};
}

void RevivePanel::OnCloseButtonClick() { Defeat(); }

void RevivePanel::OnADButtonClick() {
  if (tutorialPassed_) {
    TryReviveForAD();
  } else {
    ResurectOnTutorial();
  }
}

// The revive counts as used only once the advertisement has paid for it.
void RevivePanel::TryReviveForAD() {
  backend::ADSController* ads = engine::Singleton<backend::ADSController>::Get();
  if (!ads) {
    engine::Log::Error("RevivePanel: no advertisement front in the scene");
    return;
  }
  // Holds the countdown while the advertisement is checked and shown; Countdown clears it when it
  // next starts.
  isTimerStop_ = true;
  // The result arrives later, when the panel may be gone; the reference then tests false and the
  // result is dropped.
  engine::Ref<RevivePanel> self(this);
  ads->CheckAD(
      [self, ads] {
        ads->ShowAds([self](backend::ShowResult result) {
          if (!self) return;
          switch (result) {
            case backend::ShowResult::Success:
              self->StopTimer();
              self->StartRespawn();
              self->Hide();
              backend::GameAnalytics::SendEvent("ReviveADSWatching", "revive_ads_watching", 1, true);
              break;
            // Skipping counts as refusing the revive and loses the run.
            case backend::ShowResult::Skipped:
              self->Defeat();
              break;
            default:
              break;
          }
        });
      },
      nullptr);
}

void RevivePanel::TryReviveForCrystals() {
  // Too few crystals opens the shop group and leaves the countdown running, though it waits while
  // IsPaused is true.
  if (!shop::Crystals::CanBuy(kCrystalsCost)) {
    core::GlobalEventManager::Get().GetEvent<shop::OnPurchaseForCrystalsFailEvent>().Publish();
    ShowReviveGroup(*canvasShop_, true);
    return;
  }
  // Stopped before the payment, so the countdown cannot end a run whose revive has been bought.
  StopTimer();
  shop::Crystals::ReduceCrystals(kCrystalsCost);
  shop::Crystals::UpdateCrystals();
  backend::GameAnalytics::SendEvent("ReviveForCrystals", "revive_for_crystals", 1, true);
  StartRespawn();
  Hide();
}

void RevivePanel::ResurectOnTutorial() {
  StartRespawn();
  Hide();
}

void RevivePanel::StartRespawn() {
  // Leaves a single pending wait, so one revive does not respawn the hero twice.
  if (respawning_) StopCoroutine(respawning_);
  if (tutorialPassed_) {
    // The revive is recorded as used before the wait begins, so leaving during the wait does not
    // give it back.
    SetRevived(true);
    LevelProgressSave::SetIsRevived(true);
    LevelProgressSave::StartSaving();
    LevelProgressSave::SaveDeadState(false);
  }
  respawning_ = StartCoroutine(Respawning());
}

// Never from outside the room, nor while commands are being resent.
engine::Routine RevivePanel::Respawning() {
  co_await engine::WaitUntil{
      [] { return realtime::RealtimeClient::Get().inRoom() && !BadConnectionPanel::IsPacketsLosting(); }};
  respawning_ = {};
  // The hero is looked up after the wait, as it may have changed or gone meanwhile.
  if (player::PlayerHealth* health = player::PlayerHealth::GetCurrentPlayerHealth()) health->RespawnHero();
  SetRevived(true);
}

void RevivePanel::Defeat() {
  // Marks the hero dead here too, so each way of losing ends with the same saved flag.
  LevelProgressSave::SaveDeadState(true);
  StopTimer();
  Hide();
  run::GameManager::Get().GameOver(false);
}

}  // namespace hud
