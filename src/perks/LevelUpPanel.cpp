/*
 * Counts the perk choices the player has earned and keeps the window open until they are spent. A
 * level-up or bonus event raises the count held by the LevelupPanelController and, if the window
 * is closed and may open, starts the opening for the next frame. Each normal pick arrives as a
 * PerkChooseEvent, lowers the count and either generates new buttons or hides the window. The
 * HUD's count of open windows goes up in Show and comes down in Hide or OnDestroy, so visibility
 * should change through those methods.
 */
#include "src/perks/LevelUpPanel.h"

#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/services/ADSController.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/hud/HUDManager.h"
#include "src/perks/LevelUpPanelEvents.h"
#include "src/perks/LevelupPanelController.h"
#include "src/perks/PerkChooseEvent.h"
#include "src/perks/PerkPanelAnimation.h"
#include "src/player/stats/PlayerLevelUpEvent.h"
#include "src/run/GameManagerEvents.h"
#include "src/run/LevelProgressSave.h"
#include "src/ui/gamepad/LevelUpPerksJostik.h"

namespace perks {

void LevelUpPanel::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &LevelUpPanel::canvasGroup_);
  t.Widget("Window", &LevelUpPanel::perkPanelAnimation_);
  t.Widget("Window/RerollButton", &LevelUpPanel::rerollButton_);
  t.Click("Window/RerollButton", &LevelUpPanel::Reroll);
  t.Widget("Window/Description", &LevelUpPanel::description_);
  t.Widget("Window/DescriptionReroll", &LevelUpPanel::descriptionReroll_);
}

void LevelUpPanel::Awake() {
  subs_.Add<core::PlayerLevelUpEvent>(this, &LevelUpPanel::OnLevelUp);
  subs_.Add<OnRandomPerksGenerateEffect>(this, &LevelUpPanel::OnBonusChoice);
  subs_.Add<PerkChooseEvent>(this, &LevelUpPanel::GenerateNextLevel);
  subs_.Add<core::PlayerCreateEvent>(this, &LevelUpPanel::OnPlayerCreate);
  ShowRerollButton(false);
  if (engine::CanvasGroup* group = canvasGroup_.get()) group->SetShown(false);
}

void LevelUpPanel::OnDestroy() {
  // A window closed with the scene gives its count back.
  if (isShown()) {
    if (hud::HUDManager* hud = engine::Singleton<hud::HUDManager>::Get()) hud->RemoveOpenWindow();
  }
}

LevelupPanelController* LevelUpPanel::controller() const {
  const PerkPanelAnimation* animation = perkPanelAnimation_.get();
  return animation ? animation->levelupPanelController() : nullptr;
}

bool LevelUpPanel::isShown() const {
  const engine::CanvasGroup* group = canvasGroup_.get();
  return group && group->shown();
}

void LevelUpPanel::ShowRerollButton(bool shown) {
  if (engine::GameObject* button = rerollButton_.get()) {
    button->SetActive(shown);
    if (engine::GameObject* text = descriptionReroll_.get()) text->SetActive(shown);
    if (engine::GameObject* text = description_.get()) text->SetActive(!shown);
    return;
  }
  // A window without a reroll button always reads its plain description.
  if (engine::GameObject* text = descriptionReroll_.get()) text->SetActive(false);
  if (engine::GameObject* text = description_.get()) text->SetActive(true);
}

// The reroll button is refreshed even when the window is already open. The rest runs only on the
// change from closed to open, so a second Show doesn't count the window twice.
void LevelUpPanel::Show() {
  ShowRerollButton(run::LevelProgressSave::IsRerollButtonActive());
  engine::CanvasGroup* group = canvasGroup_.get();
  if (!group || group->shown()) return;
  group->SetShown(true);
  if (hud::HUDManager* hud = engine::Singleton<hud::HUDManager>::Get()) {
    hud->set_windowsOpenCount(hud->windowsOpenCount() + 1);
  }
  if (auto* pad = GetComponent<ui::LevelUpPerksJostik>()) pad->FollowWindow(true);
}

void LevelUpPanel::Hide() {
  // Read before SetShown(false) erases it. Hiding a closed window still resets the animation and
  // publishes the event, but leaves the HUD count alone.
  const bool wasShown = isShown();
  if (engine::CanvasGroup* group = canvasGroup_.get()) group->SetShown(false);
  if (PerkPanelAnimation* animation = perkPanelAnimation_.get()) animation->ResetAnimation();
  if (wasShown) {
    if (hud::HUDManager* hud = engine::Singleton<hud::HUDManager>::Get()) hud->RemoveOpenWindow();
    if (auto* pad = GetComponent<ui::LevelUpPerksJostik>()) pad->FollowWindow(false);
  }
  core::GlobalEventManager::Get().GetEvent<OnPerkPanelHide>().Publish(isLevelUp_);
}

void LevelUpPanel::OpenPerkspanel() {
  Show();
  PerkPanelAnimation* animation = perkPanelAnimation_.get();
  if (!animation) return;
  animation->StartLevelUpAnimation([animation] { animation->OnCompleteLevelUpAnimation(); });
}

void LevelUpPanel::OnLevelUp(core::PlayerLevelUpEventArgs*) {
  isLevelUp_ = true;
  AddChoice(opensOnLevelUp_);
}

void LevelUpPanel::OnBonusChoice() {
  AddChoice(true);
  // The flag tells the kind of the latest choice added, not of the one being picked. Setting it
  // after AddChoice is early enough, since the window opens a frame later at the soonest.
  isLevelUp_ = false;
}

void LevelUpPanel::AddChoice(bool opens) {
  LevelupPanelController* choice = controller();
  if (!choice) return;
  // Counted before the early return, so a level-up that may not open the window, or comes while it
  // is open, is still kept as a choice to make.
  choice->set_levels(choice->levels() + 1);
  // A choice won while the window is open waits for the picks before it.
  if (isShown() || !opens) return;
  choice->Clear();
  // A further choice before the window has opened restarts the wait, so the window opens once for
  // both.
  if (waitingEndCombat_) StopCoroutine(waitingEndCombat_);
  waitingEndCombat_ = StartCoroutine(OpenNextFrame());
}

engine::Routine LevelUpPanel::OpenNextFrame() {
  co_await engine::NextFrame{};
  // The handle is cleared so that a later AddChoice doesn't try to stop a routine that has already
  // run.
  waitingEndCombat_ = {};
  OpenPerkspanel();
}

void LevelUpPanel::GenerateNextLevel(const bool& isBlessing) {
  // The girl's start perks choose over the same buttons' event: only a pick in this open window
  // spends one of its level-ups.
  if (isBlessing || !isShown()) return;
  run::LevelProgressSave::SetRerollButton(0);
  ShowRerollButton(run::LevelProgressSave::IsRerollButtonActive());
  LevelupPanelController::ClearCurrentLvlUpEffects();
  if (LevelupPanelController* choice = controller()) {
    choice->set_levels(choice->levels() - 1);
    // With two choices waiting, the first pick leaves 1 and generates new buttons; the second
    // leaves 0 and hides the window. A count that falls below zero is set back to 0, so it can't
    // swallow a later choice.
    if (choice->levels() <= 0) {
      choice->set_levels(0);
      Hide();
    } else {
      choice->GenerateButtons();
    }
  }
  // After the last pick Hide has already published OnPerkPanelHide, so that event goes out before
  // this one.
  core::GlobalEventManager::Get().GetEvent<OnLevelUpPerkSelectedEvent>().Publish(isLevelUp_);
}

void LevelUpPanel::OnPlayerCreate(core::PlayerCreateEventArgs*) {
  // The run director announces a new hero and then adopts it: the saved offer opens once.
  if (isShown() || run::LevelProgressSave::LoadLvlUpPerks().empty()) return;
  PerkPanelAnimation* animation = perkPanelAnimation_.get();
  if (!animation) return;
  Show();
  animation->StartLevelUpAnimation([animation] { animation->OnCompleteSavedPerksAnimation(); });
}

void LevelUpPanel::Reroll() {
  // Hidden before the advertisement starts, so a second click can't ask for another one meanwhile.
  // Without an ads controller the reroll ends as Failed: the perks stay, but OnRerollPerksEvent is
  // still published.
  ShowRerollButton(false);
  backend::ADSController* ads = engine::Singleton<backend::ADSController>::Get();
  if (!ads) {
    OnShowFinish(backend::ShowResult::Failed);
    return;
  }
  core::GlobalEventManager::Get().GetEvent<OnRerollPerksClickEvent>().Publish();
  // The advertisement may end after the panel is gone, so the callback holds a Ref and checks it
  // instead of capturing the bare pointer.
  ads->ShowAds([self = engine::Ref<LevelUpPanel>(this)](backend::ShowResult result) {
    if (LevelUpPanel* panel = self.get()) panel->OnShowFinish(result);
  });
}

void LevelUpPanel::OnShowFinish(backend::ShowResult result) {
  if (result == backend::ShowResult::Success) {
    if (LevelupPanelController* choice = controller()) choice->RerollPerks();
  }
  core::GlobalEventManager::Get().GetEvent<OnRerollPerksEvent>().Publish();
}

}  // namespace perks
