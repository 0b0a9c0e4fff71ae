/*
 * Runs the expedition window from opening to the start of a run. Awake hides it and subscribes;
 * Open shows it and either stops at the lock panel or builds the reward track and refreshes the
 * rest a frame later. The expedition, stage and rank are read from the ExpeditionController on
 * each refresh and not kept here, so events can simply trigger another refresh. A play click
 * switches the mode, asks for the start and pays the energy once the start is under way.
 */
#include "src/ui/modes/expedition/ExpeditionModePanel.h"

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "engine/audio/AudioManager.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/modes/expedition/ExpeditionController.h"
#include "src/modes/expedition/ExpeditionEnergy.h"
#include "src/modes/expedition/ExpeditionEvents.h"
#include "src/run/GameModeController.h"
#include "src/run/GameStartController.h"
#include "src/ui/menu/MainMenuScreensManager.h"
#include "src/ui/menu/MainMenuUIStateLoader.h"
#include "src/ui/modes/ModeButtonEvents.h"
#include "src/ui/modes/expedition/ExpeditionProgress.h"
#include "src/ui/widgets/SButton.h"
#include "src/ui/widgets/WindowUIAnimation.h"

namespace ui {

using modes::ExpeditionController;
using modes::ExpeditionEnergy;

void ExpeditionLevel::BindWidgets(engine::WidgetTable& t) {
  t.Widget("level", &ExpeditionLevel::level_);
  t.Widget("rankImage", &ExpeditionLevel::rankImage_);
}

void ExpeditionLevel::SetlevelNumber(int number) { level_->set_text(std::to_string(number)); }

// With three pictures, rank 5 shows the third and -1 the first. rankIcons_ must not be empty, or
// there is no valid index to clamp to.
void ExpeditionLevel::SetRank(int rank) {
  const int last = static_cast<int>(rankIcons_.size()) - 1;
  rankImage_->set_sprite(rankIcons_[static_cast<std::size_t>(std::clamp(rank, 0, last))]);
}

void ExpeditionModePanel::BindWidgets(engine::WidgetTable& t) {
  using P = ExpeditionModePanel;
  t.Widget("", &P::canvasGroup_);
  t.Widget("content", &P::windowAnimation_);
  t.Click("content/Frame/closeButton", &P::Close);
  t.Widget("content/Frame/bg", &P::bg_);
  t.Widget("content/Frame/ExpeditionLevel", &P::expeditionLevel_);
  t.Widget("content/Frame/stageText", &P::stageText_);
  t.Widget("content/Frame/ExpeditionProgress", &P::expeditionProgress_);
  t.Widget("content/Frame/playButton", &P::playButton_);
  t.Click("content/Frame/playButton", &P::OnPlayClick);
  t.Widget("content/Frame/playButton/cost", &P::costText_);
  t.Widget("content/Frame/playButtonGray", &P::playButtonGray_);
  t.Widget("content/Frame/lockPanel", &P::lockPanel_);
  t.Widget("content/Frame/lockPanel/unlockConditionText", &P::unlockConditionText_);
  t.Click("content/Frame/lockPanel/closeButton", &P::Close);
}

ExpeditionModePanel* ExpeditionModePanel::Get() { return engine::Singleton<ExpeditionModePanel>::Get(); }

void ExpeditionModePanel::Awake() {
  engine::Singleton<ExpeditionModePanel>::Remembered() = this;
  // The window is hidden through its animation and canvas group while its subscriptions stay in
  // place, so the expedition button's event can open it later.
  windowAnimation_->HideInstantly();
  canvasGroup_->SetShown(false);
  subs_.Add<modes::OnAddExpeditionEnergyEvent>(this, &ExpeditionModePanel::OnAddEnergy);
  subs_.Add<modes::OnNewExpeditionEvent>(this, &ExpeditionModePanel::OnNewExpedition);
  subs_.Add<OnExpeditionButtonClickEvent>(this, &ExpeditionModePanel::Open);
  languageListener_ = engine::Localization::LanguageChanged().Subscribe([self = engine::Ref<ExpeditionModePanel>(this)] {
    if (self) self->UpdateStageText();
  });
  // The result is not needed here; the call puts the lock panel into the right state before the
  // first opening.
  ShowLockIfLocked();
}

void ExpeditionModePanel::OnDestroy() {
  subs_.Clear();
  engine::Localization::LanguageChanged().Unsubscribe(languageListener_);
}

bool ExpeditionModePanel::isShown() const { return canvasGroup_->alpha() > 0; }
bool ExpeditionModePanel::IsLockShown() const { return lockPanel_->activeSelf(); }
bool ExpeditionModePanel::IsPlayShown() const { return playButton_->gameObject().activeSelf(); }
bool ExpeditionModePanel::IsPlayGrayShown() const { return playButtonGray_->activeSelf(); }

// A play button without an inner button counts as not clickable, and OnPlayClick then refuses the
// start.
bool ExpeditionModePanel::IsPlayClickable() const {
  const engine::Button* button = playButton_->GetButton();
  return button && button->interactable();
}

// The locked mode is tested first, so its unlock condition wins when no expedition is configured
// either. True means the lock panel is up and the content need not be refreshed.
bool ExpeditionModePanel::ShowLockIfLocked() {
  const ExpeditionController* controller = ExpeditionController::Get();
  if (!ExpeditionController::isUnlock()) {
    lockPanel_->SetActive(true);
    unlockConditionText_->set_text(ExpeditionController::GetOpenModeCondition());
    return true;
  }
  if (!controller || !controller->GetCurrentExpeditionData()) {
    lockPanel_->SetActive(true);
    unlockConditionText_->set_text(engine::Localization::Translate("tkExpeditionsNotAvailable"));
    return true;
  }
  lockPanel_->SetActive(false);
  return false;
}

void ExpeditionModePanel::Open() {
  windowAnimation_->ShowInstantly();
  canvasGroup_->SetShown(true);
  MainMenuScreensManager::AddToActiveScreens(*canvasGroup_);
  // Written before the lock test, so the cost is filled in even when the lock panel shows.
  if (const ExpeditionEnergy* energy = ExpeditionEnergy::Get()) costText_->set_text(std::to_string(energy->GetCost()));
  if (ShowLockIfLocked()) return;
  // UpdateProgress below may move on to the next expedition when all rewards of this one are
  // claimed. The refresh comes a frame later and so reads the number after that change.
  StartCoroutine(WaitAndUnpdateUi());
  expeditionProgress_->UpdateProgress();
}

void ExpeditionModePanel::Close() {
  // Skips a window that is already hidden, so it is not taken off the active screens a second
  // time.
  if (!isShown()) return;
  windowAnimation_->HideInstantly();
  canvasGroup_->SetShown(false);
  MainMenuScreensManager::RemoveFromActiveScreens(*canvasGroup_);
}

engine::Routine ExpeditionModePanel::WaitAndUnpdateUi() {
  co_await engine::NextFrame{};
  UpdateUI();
}

// Energy decides about the gray button alone; whether the play button itself reacts depends on the
// dungeon and is set in UpdateUI.
void ExpeditionModePanel::OnAddEnergy() { playButtonGray_->SetActive(!ExpeditionEnergy::CanPlay()); }

void ExpeditionModePanel::UpdateUI() {
  const ExpeditionController* controller = ExpeditionController::Get();
  const modes::ExpeditionData* expedition = controller ? controller->GetCurrentExpeditionData() : nullptr;
  if (!expedition) return;
  // The stored number counts from 0, so expedition 0 is shown as 1.
  expeditionLevel_->SetlevelNumber(ExpeditionController::GetExpeditionNumber() + 1);
  expeditionLevel_->SetRank(controller->GetRank());
  bg_->set_sprite(controller->GetThemeBG());
  // An expedition whose dungeon is not authored cannot be played.
  if (ExpeditionController::GetDungeonNumber() < expedition->StageCount() && expedition->dungeonConfig) {
    // Lack of energy does not disable the button here; it brings up the gray one, and OnPlayClick
    // tests the energy again.
    playButton_->SetInteractable(true);
    playButtonGray_->SetActive(!ExpeditionEnergy::CanPlay());
  } else {
    playButton_->SetInteractable(false);
  }
  const bool ended = ExpeditionController::IsExpeditonEnd();
  // Comes after the branch above, which may just have shown the gray button; a finished expedition
  // hides both.
  playButton_->gameObject().SetActive(!ended);
  if (ended) playButtonGray_->SetActive(false);
  UpdateStageText();
}

// Counts from 1 for the player: dungeon number 2 puts 3 in place of [N]. It is separate from
// UpdateUI so that a language change can rewrite this line alone.
void ExpeditionModePanel::UpdateStageText() {
  std::string text = engine::Localization::Translate("tkExpeditionStage");
  engine::Localization::ReplaceAll(text, "[N]", std::to_string(ExpeditionController::GetDungeonNumber() + 1));
  stageText_->set_text(text);
}

void ExpeditionModePanel::OnPlayClick() {
  ExpeditionEnergy* energy = ExpeditionEnergy::Get();
  run::GameStartController* start = engine::Singleton<run::GameStartController>::Get();
  // The isStarting test stops a second click during a start from paying energy again.
  if (!energy || !ExpeditionEnergy::CanPlay() || !start || start->isStarting() || !IsPlayClickable()) return;
  // The mode is switched before the start is requested, so the old one is kept to undo the switch
  // if the start is refused.
  const run::GameModeType previous = run::GameModeController::GetMode();
  run::GameModeController::SetExpeditionMode();
  start->StartExpedition();
  // A start the menu refused (no scene for the mode) costs nothing and leaves the mode.
  if (!start->isStarting()) {
    run::GameModeController::set_gameMode(previous);
    return;
  }
  energy->ReduceEnergy();
  MainMenuUIStateLoader::SetExpeditionWindow();
  if (engine::AudioManager::Exists()) engine::AudioManager::Get().Play("startGame");
}

}  // namespace ui
