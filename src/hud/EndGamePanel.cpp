/*
 * Runs the end-of-run window as a chain of coroutines and events. OnEnable settles the event
 * bonus, then StartAnimation works out the token number, stores or credits it and starts
 * Appearance, which brings in the slot, fills the account bar and ends at the unlock page, the
 * proceed button or the exit button. Proceed leads through the hero block to OnHeroProgressDone,
 * after which the piggy bank's events bring the exit button. The coroutines wait on isPaused_ and
 * countingDone_, which callbacks from other panels and widgets change.
 */
#include "src/hud/EndGamePanel.h"

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Mathf.h"
#include "engine/Singleton.h"
#include "engine/Time.h"
#include "engine/audio/AudioManager.h"
#include "engine/loc/Localization.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/WidgetTable.h"
#include "src/events/GameEventsManager.h"
#include "src/events/GameEventRunEvents.h"
#include "src/backend/account/AccountLevel.h"
#include "src/backend/account/AccountLevelEvents.h"
#include "src/backend/tutorial/TutorialManager.h"
#include "src/core/data/AccountLevelData.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/heroes/HeroProgressPanel.h"
#include "src/heroes/HeroScreenEvents.h"
#include "src/hud/EndGameEvents.h"
#include "src/hud/HardModeTokensAnimation.h"
#include "src/hud/RunExit.h"
#include "src/modes/training/TrainingModeLevelController.h"
#include "src/offers/PigBankController.h"
#include "src/offers/PigBankData.h"
#include "src/offers/PigBankEvents.h"
#include "src/progression/endofrun/ProgressUnlockPanel.h"
#include "src/run/GameModeController.h"
#include "src/run/GameManager.h"
#include "src/run/LevelProgressSave.h"
#include "src/shop/Tokens.h"
#include "src/ui/WinWindow.h"
#include "src/ui/widgets/SButton.h"

namespace hud {

namespace {
using run::GameModeType;

constexpr float kSlotStartScale = 2.0f;
constexpr float kProceedDelay = 0.25f;  // seconds
constexpr float kExitDelay = 0.5f;      // seconds

void PlayPanelSound(const char* name) {
  if (engine::AudioManager::Exists()) engine::AudioManager::Get().Play(name);
}

bool IsEventMode(GameModeType mode) { return mode == GameModeType::time || mode == GameModeType::survival; }

// Whether the shown tokens are credited to the hero's power at once.
bool CreditsHeroPower(GameModeType mode) {
  // Adventure runs credit only once the tutorial is passed, and a mode not listed here credits
  // nothing.
  switch (mode) {
    case GameModeType::adventure:
      return backend::TutorialManager::IsPassed();
    case GameModeType::expedition:
    case GameModeType::trials:
    case GameModeType::time:
    case GameModeType::survival:
      return true;
    default:
      return false;
  }
}
}  // namespace

void EndGamePanel::BindWidgets(engine::WidgetTable& t) {
  t.Widget("content", &EndGamePanel::content_);
  t.Widget("content/resultsText", &EndGamePanel::resultsTextPanel_);
  t.Widget("content/percentText", &EndGamePanel::percentText_);
  // One path can be bound more than once: the field's type picks what is taken from the object,
  // here its RectTransform and its CanvasGroup.
  t.Widget("content/tokensSlot", &EndGamePanel::simpleSlotRT_);
  t.Widget("content/tokensSlot", &EndGamePanel::simpleTokensSLotCanvasGroup_);
  t.Widget("content/tokensSlot/simpleTokensText", &EndGamePanel::simpleTokensText_);
  t.Widget("content/tokensSlot/tokensAnimation", &EndGamePanel::simpleTokensAnimation_);
  t.Widget("content/accountProgress", &EndGamePanel::accountProgressPanel_);
  t.Widget("content/accountProgress", &EndGamePanel::progressBarCanvasGroup_);
  t.Widget("content/accountProgress/bar/fill", &EndGamePanel::accountLvlProgressBar_);
  t.Widget("content/accountProgress/levelBadge/levelText", &EndGamePanel::accountLevelText_);
  t.Widget("content/proceedButton", &EndGamePanel::proceedButton_);
  t.Widget("content/winWindow", &EndGamePanel::winWindow_);
  t.Widget("content/exitButton", &EndGamePanel::exitButton_);
  t.Click("content/proceedButton", &EndGamePanel::Proceed);
  t.Click("content/exitButton", &EndGamePanel::ExitLevel);
}

int EndGamePanel::RewardedTokens(int tokens, int rewardPercent) {
  // 25 tokens at 50 percent give 12.5 and so 12; at 150 percent they give 37.5 and so 38.
  return engine::Mathf::RoundToInt(static_cast<float>(tokens) * static_cast<float>(rewardPercent) / 100.0f);
}

void EndGamePanel::Awake() {
  if (modes::TrainingModeLevelController::Get()) {
    // A training run goes straight to the exit. The flag makes OnEnable and OnDestroy skip their
    // work, so this panel touches neither the end-game state nor the saved progress.
    isTraining_ = true;
    ExitLevel();
    gameObject().SetActive(false);
    return;
  }
  proceedButton_->gameObject().SetActive(false);
  exitButton_->gameObject().SetActive(false);
  // The laid-out height is kept before StartAnimation moves the slot to 0; Appearance lifts the
  // slot back to it.
  slotYPos_ = simpleSlotRT_->anchoredPosition().y;
  isPaused_ = false;
  simpleTokensSLotCanvasGroup_->set_alpha(0);
  progressBarCanvasGroup_->set_alpha(0);
  simpleSlotRT_->set_localScale(engine::Vector3(kSlotStartScale));
  // This event ends the level-up wait in FillExperience. The two piggy bank events lead to the
  // exit button.
  subs_.Add<backend::CloseLevelPanelEvent>(this, &EndGamePanel::OnCloseLevelPanel);
  subs_.Add<offers::OnPigBankStateCheckEvent>(this, &EndGamePanel::OnPigBankStateCheck);
  subs_.Add<offers::OnPigBankEndGameWindowAnimationFinishEvent>(this, &EndGamePanel::ShowExitLater);
  subs_.Add<heroes::OnHeroProgressPanelProceedClickEvent>(this, &EndGamePanel::OnHeroProgressDone);
}

void EndGamePanel::SetHeroProgressPanel(heroes::HeroProgressPanel* panel) {
  heroProgressPanel_ = engine::Ref<heroes::HeroProgressPanel>(panel);
}

void EndGamePanel::SetProgressUnlockPanel(progression::ProgressUnlockPanel* panel) {
  progressUnlockPanel_ = engine::Ref<progression::ProgressUnlockPanel>(panel);
}

void EndGamePanel::OnEnable() {
  if (isTraining_) return;
  SetEndGame(true);
  percentText_->set_text("");
  accountLevel_ = backend::AccountLevel::GetCurLevel();
  // At the first enabling the bar is still transparent and the stored progress not yet read;
  // Appearance reads it and paints the bar again before fading it in.
  RefreshBar();
  run::LevelProgressSave::ResetSaves();
  const bool counting =
      run::GameModeController::gameMode() == GameModeType::adventure && run::GameModeController::GetRewardPercent() != 100;
  // One of the two number widgets shows: the animated one for an adventure run whose percentage is
  // not 100, otherwise the plain text. StartAnimation derives its own counting flag from the same
  // condition, so the two must stay in step.
  simpleTokensText_->gameObject().SetActive(!counting);
  simpleTokensAnimation_->gameObject().SetActive(counting);
  // Before the slot: the value it shows carries the bonus this settles.
  if (IsEventMode(run::GameModeController::gameMode())) FinishEventRun();
  StartAnimation();
  const run::GameManager* director = engine::Singleton<run::GameManager>::Get();
  if (ui::WinWindow* win = winWindow_.get(); win && director && director->IsWin()) win->Show();
}

void EndGamePanel::FinishEventRun() {
  if (eventRunFinished_) return;
  eventRunFinished_ = true;
  const int points = shop::Tokens::GetPoints();
  int bonus = 0;
  events::GameEventsManager& manager = events::GameEventsManager::Get();
  if (const auto& event = manager.currentEventData(); event && event->isWinStreak) {
    if (event->winStreakGameState == events::WinStreakGameState::win) {
      // The cast drops the fraction: 150 points at a coefficient of 0.25 give 37.5 and so a bonus
      // of 37.
      bonus = static_cast<int>(static_cast<float>(points) * event->GetWinStreakBonusCoef());
      if (bonus > 0) manager.AddPoints(bonus);
    } else {
      // In a win-streak event, a state other than win resets the streak and leaves the bonus at 0.
      manager.ResetWinStreak();
    }
  }
  eventReward_ = points + bonus;
  core::GlobalEventManager::Get().GetEvent<events::OnGameEventLevelFinishEvent>().Publish(eventReward_);
}

void EndGamePanel::OnDestroy() {
  // A training panel did not raise the flag, so it leaves it as it stands.
  if (!isTraining_) SetEndGame(false);
}

void EndGamePanel::StartAnimation() {
  PlayPanelSound("totalTokens");
  // In time and survival modes the value comes from eventReward_, so FinishEventRun has to run
  // before this method.
  const GameModeType mode = run::GameModeController::gameMode();
  const int tokens = shop::Tokens::GetCurrentSimpleTokens();
  int shown = tokens;
  int extra = 0;
  bool counting = false;
  if (mode == GameModeType::adventure) {
    const int percent = run::GameModeController::GetRewardPercent();
    counting = percent != 100;
    shown = RewardedTokens(tokens, percent);
    // 80 tokens at 75 percent show 60, so lost is 20 and the notice appears. At 125 percent they
    // show 100, lost is -20 and extra becomes 20 for the counting animation.
    const int lost = tokens - shown;
    if (lost > 0) {
      std::string notice = engine::Localization::Translate("tkYouWillGetOfReward");
      engine::Localization::ReplaceAll(notice, "[N]", std::to_string(percent));
      percentText_->set_text(notice);
    } else if (lost < 0) {
      extra = -lost;
    }
  }
  // Stored after the cap, so the battle pass never banks more than a run may earn.
  const int value = IsEventMode(mode) ? eventReward_ : std::min(shown, shop::Tokens::GetMaxTokens());
  // Appearance takes the account experience from GetSimpleTokensGetted, so the number is saved
  // before the sequence starts. Event modes use eventReward_ there instead.
  if (!IsEventMode(mode)) shop::Tokens::SaveSimpleTokensGetted(value);
  if (CreditsHeroPower(mode)) {
    if (heroProgressPanel_) {
      heroProgressPanel_->SetHeroProgress(value);
    } else {
      heroes::HeroProgressPanel::CreditHeroPower(value);
    }
  }
  simpleTokensText_->set_text("x" + std::to_string(value));

  simpleSlotRT_->set_anchoredPosition(engine::Vector2(simpleSlotRT_->anchoredPosition().x, 0.0f));
  engine::UiTweens::Fade(*simpleTokensSLotCanvasGroup_, 1.0f, slotApearTime_);
  engine::Tweens::Scale(*simpleSlotRT_, 1.0f, slotApearTime_);
  // A repeated call replaces the sequence still running, so two of them do not move the slot and
  // add experience side by side.
  if (sequence_) StopCoroutine(sequence_);
  sequence_ = StartCoroutine(Appearance(counting, value, extra));
  core::GlobalEventManager::Get().GetEvent<OnEndGameTokensApplyEvent>().Publish(value);
}

engine::Routine EndGamePanel::Appearance(bool counting, int value, int extra) {
  // The waits here use the same lengths as the tweens they follow, so each step starts as the one
  // before it ends.
  co_await engine::WaitForSeconds{slotApearTime_};
  if (counting) {
    // Cleared before the start, so a callback that fires at once still ends the wait below.
    countingDone_ = false;
    simpleTokensAnimation_->StartAnimation([this] { countingDone_ = true; }, value, extra);
    co_await engine::WaitUntil{[this] { return countingDone_; }};
  }
  engine::UiTweens::AnchorPosY(*simpleSlotRT_, slotYPos_, slotsLiftUpTime_);
  co_await engine::WaitForSeconds{slotsLiftUpTime_};
  experience_ = static_cast<float>(IsEventMode(run::GameModeController::gameMode()) ? eventReward_
                                                                                   : shop::Tokens::GetSimpleTokensGetted());
  engine::Log::Info("experience: " + std::to_string(static_cast<int>(experience_)));
  curProgress_ = backend::AccountLevel::GetCurProgress();
  RefreshBar();
  const bool tutorialPassed = backend::TutorialManager::IsPassed();
  // Until the tutorial is passed the bar stays hidden, no experience is added, and the exit button
  // comes directly instead of the proceed button with its hero step.
  if (tutorialPassed) {
    engine::UiTweens::Fade(*progressBarCanvasGroup_, 1.0f, progressAppearTime_);
    co_await engine::WaitForSeconds{progressAppearTime_};
    co_await FillExperience();
  }
  if (ShowProgressUnlock()) {
    // The handle is dropped at the end so that a later StartAnimation does not try to stop a
    // finished coroutine.
    sequence_ = {};
    co_return;
  }
  if (tutorialPassed) {
    co_await ShowButtonLater(proceedButton_, kProceedDelay);
  } else {
    engine::Log::Info("WaitAndShowExitButton");
    co_await ShowButtonLater(exitButton_, kExitDelay);
  }
  sequence_ = {};
}

engine::Routine EndGamePanel::FillExperience() {
  const core::AccountLevelData& levels = Levels();
  if (levels.IsLastLevel(accountLevel_)) {
    engine::Log::Info("End adventure level");
    co_return;
  }
  const float ticksPerSecond = 1.0f / engine::Time::fixedDeltaTime();
  // A level's whole requirement fills in about one second: at a fixed step of 0.02 s there are 50
  // ticks, so a level of 500 gains 10 per tick.
  float rate = static_cast<float>(levels.GetProgress(accountLevel_)) / ticksPerSecond;
  for (;;) {
    co_await engine::WaitForFixedUpdate{};
    // Progress short of a level-up is stored once nothing is left to add; a run without experience
    // ends here on the first tick.
    if (experience_ <= 0.0f) {
      backend::AccountLevel::SetCurProgress(curProgress_);
      co_return;
    }
    // The last tick adds only what is left, so the stored progress is the run's experience exactly.
    const float step = std::min(rate, experience_);
    curProgress_ += step;
    experience_ -= step;
    const float required = static_cast<float>(levels.GetProgress(accountLevel_));
    if (curProgress_ < required) {
      PlayPanelSound("accountExperience");
      RefreshBar();
      continue;
    }
    // With 500 required, 497 plus a step of 10 makes 507: 500 is stored for the old level and 7
    // carries over into the new one.
    backend::AccountLevel::SetCurProgress(required);
    RefreshBar();
    ++accountLevel_;
    rate = static_cast<float>(levels.GetProgress(accountLevel_)) / ticksPerSecond;
    backend::AccountLevel::SetCurLevel(accountLevel_);
    // What passed the requirement belongs to the new level.
    curProgress_ -= required;
    // Raised before the event goes out, so a listener that closes its panel at once still ends the
    // wait.
    isPaused_ = true;
    // args lives in the coroutine only for this pass of the loop, the wait included, so a listener
    // must not keep its pointer longer.
    backend::OpenLevelPanelEventArgs args(&levels.Item(accountLevel_), accountLevel_);
    core::GlobalEventManager::Get().GetEvent<backend::OpenLevelPanelEvent>().Publish(&args);
    co_await engine::WaitWhile{[this] { return isPaused_; }};
    RefreshBar();
  }
}

bool EndGamePanel::ShowProgressUnlock() {
  // Without a page, a new map or an animation to play, the method returns before the content is
  // hidden, and Appearance goes on to its button.
  if (!progressUnlockPanel_ || !progressUnlockPanel_->SetNewMap()) return false;
  progressUnlockPanel_->SetSlots();
  if (progressUnlockPanel_->animations().empty()) return false;
  // Hidden only once the page shows: its buttons lead on from here.
  content_->SetActive(false);
  progressUnlockPanel_->ShowPanel();
  progressUnlockPanel_->PlayAnimations();
  return true;
}

const core::AccountLevelData& EndGamePanel::Levels() const {
  return accountLevelData_ ? *accountLevelData_ : core::AccountLevelData::Get();
}

void EndGamePanel::RefreshBar() {
  const core::AccountLevelData& levels = Levels();
  // The last level has nothing further to fill, so the bar is full and the number shown is the
  // table's length.
  if (levels.IsLastLevel(accountLevel_)) {
    accountLvlProgressBar_->set_fillAmount(1.0f);
    accountLevelText_->set_text(std::to_string(levels.list.size()));
    return;
  }
  // At level index 3 with 120 of 480 the fill is 0.25 and the text reads 4.
  accountLvlProgressBar_->set_fillAmount(curProgress_ / static_cast<float>(levels.GetProgress(accountLevel_)));
  accountLevelText_->set_text(std::to_string(accountLevel_ + 1));
}

engine::Routine EndGamePanel::ShowButtonLater(engine::Ref<ui::SButton> button, float seconds) {
  // The button is tested after the wait rather than before it, since it may be gone by then.
  co_await engine::WaitForSeconds{seconds};
  if (button) button->gameObject().SetActive(true);
}

void EndGamePanel::Proceed() {
  accountProgressPanel_->SetActive(false);
  proceedButton_->gameObject().SetActive(false);
  resultsTextPanel_->SetActive(false);
  // The hero block reports back through its proceed click event, which Awake ties to
  // OnHeroProgressDone; without a block that method is called directly.
  if (heroProgressPanel_) {
    heroProgressPanel_->ShowHeroProgress();
  } else {
    OnHeroProgressDone();
  }
}

void EndGamePanel::OnHeroProgressDone() {
  // A repeated proceed click event stops here, so the finish event goes out once per panel.
  if (isHeroProgressApplied_) return;
  isHeroProgressApplied_ = true;
  core::GlobalEventManager::Get().GetEvent<OnEndGamePanelAnimationsFinishEvent>().Publish();
  // The piggy bank answers at once; without one its part is through.
  if (!engine::Singleton<offers::PigBankController>::Get()) ShowExitLater();
}

void EndGamePanel::OnPigBankStateCheck(offers::PigBankData* const& data) {
  // Null data or an unbought bank does nothing here; the exit then waits for the bank's
  // window-finish event.
  if (data && data->isBought) ShowExitLater();
}

// Runs apart from sequence_, so restarting the slot animation does not cancel the exit button.
void EndGamePanel::ShowExitLater() { StartCoroutine(ShowButtonLater(exitButton_, kExitDelay)); }

void EndGamePanel::ExitLevel() {
  engine::Log::Info("Exit level");
  // Disabled before the exit starts, so a second click cannot start it again.
  if (exitButton_) exitButton_->SetInteractable(false);
  ExitRunToMainMenu(*this);
}

}  // namespace hud
