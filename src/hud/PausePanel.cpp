/*
 * Runs the pause window, from its button through its perk list to leaving the run. Perks gather in
 * slots_ as they are applied, whether the window is open or not, and Show hands them to the
 * animation that reveals them. Show and Hide mirror each other: hero control, the count of open
 * windows, the published event, the player's pause property and the hero's marks are each changed
 * by one and put back by the other. The canvas group's shown state is the single record of whether
 * the window is open.
 */
#include "src/hud/PausePanel.h"

#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/WidgetTable.h"
#include "realtime/RealtimeClient.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/heroes/HeroesControl.h"
#include "src/heroes/HeroesController.h"
#include "src/hud/HUDManager.h"
#include "src/hud/PausePanelAnimation.h"
#include "src/hud/PausePanelEvents.h"
#include "src/hud/PerkSlot.h"
#include "src/net/connection/PhotonPlayerExtensions.h"
#include "src/perks/PerkApplyEvent.h"
#include "src/player/health/PlayerHealth.h"
#include "src/run/GameManager.h"
#include "src/settings/options/bl_AllOptionsPro.h"
#include "src/ui/SettingsWindow.h"
#include "src/ui/widgets/PopupAnimation.h"

namespace hud {

namespace {

// Without a local player in the realtime client there is nobody to mark, and the call does
// nothing.
void SetInPause(bool paused) {
  if (const realtime::RoomPlayer* local = realtime::RealtimeClient::Get().localPlayer()) {
    net::PhotonPlayerExtensions::Set<bool>(*local, net::PlayerProperty::isInPause, paused);
  }
}

// The own hero's room is fighting.
bool IsInCombat() {
  const run::GameManager* director = engine::Singleton<run::GameManager>::Get();
  // With no GameManager the answer is false, so Show is not held back.
  return director && director->IsInBattle();
}

}  // namespace

void PausePanel::BindWidgets(engine::WidgetTable& t) {
  t.Click("PauseButton", &PausePanel::Show);
  t.Widget("Window", &PausePanel::canvasGroup_);
  t.Widget("Window", &PausePanel::panelAnimation_);
  t.Widget("Window/PerksContent", &PausePanel::perksContent_);
  t.Widget("Window/HaventPerksText", &PausePanel::haventPerksText_);
  t.Click("Window/PlayButton", &PausePanel::Hide);
  t.Click("Window/HomeButton", &PausePanel::Exit);
  t.Click("Window/OptionsButton", &PausePanel::OpenOptions);
  t.Widget("Window/SoundButton/SoundsOnButton", &PausePanel::soundsOnButton_);
  t.Click("Window/SoundButton/SoundsOnButton", &PausePanel::SoundsOn);
  t.Widget("Window/SoundButton/SoundsOffButton", &PausePanel::soundsOffButton_);
  t.Click("Window/SoundButton/SoundsOffButton", &PausePanel::SoundsOff);
  t.Widget("InBattleTooltip", &PausePanel::playerInBattleTooltip_);
}

void PausePanel::Awake() {
  if (engine::GameObject* text = haventPerksText_.get()) text->SetActive(true);
  subs_.Add<perks::PerkApplyEvent>(this, &PausePanel::OnPerkApply);
  ShowSoundState(ui::SettingsWindow::SFXStateOn());
  if (engine::CanvasGroup* group = canvasGroup_.get()) group->SetShown(false);
  // Zero scale keeps the tooltip out of sight until Show is refused during a fight.
  if (ui::PopupAnimation* tooltip = playerInBattleTooltip_.get()) tooltip->transform().set_localScale(engine::Vector3(0.0f));
}

void PausePanel::OnDestroy() {
  // A panel destroyed while open does not pass through Hide, so its place in the HUD's window
  // count is given back here.
  if (isShown()) {
    if (HUDManager* hud = engine::Singleton<HUDManager>::Get()) hud->RemoveOpenWindow();
  }
}

// A missing canvas group reads as closed.
bool PausePanel::isShown() const {
  const engine::CanvasGroup* group = canvasGroup_.get();
  return group && group->shown();
}

void PausePanel::ShowSoundState(bool on) {
  // The button shown is the one that switches to the other state.
  if (engine::GameObject* button = soundsOffButton_.get()) button->SetActive(on);
  if (engine::GameObject* button = soundsOnButton_.get()) button->SetActive(!on);
}

void PausePanel::OnPerkApply(const perks::PerkApplyEventArgs& args) {
  if (engine::GameObject* text = haventPerksText_.get()) text->SetActive(false);
  engine::GameObject* made = engine::Layouts::Instantiate("PerkSlot", perksContent_.get());
  PerkSlot* slot = made ? made->GetComponent<PerkSlot>() : nullptr;
  // Without a PerkSlot component nothing is stored, so slots_ gets no null entry from here.
  if (!slot) return;
  slot->SetImage(args.icon);
  slot->SetDescription(args.effectDescription);
  // Taken while the window is closed, it waits hidden for the next appear.
  if (!isShown()) slot->Hide();
  slots_.emplace_back(slot);
}

void PausePanel::Show() {
  // A second call while open would raise the window count again and read heroWasDead_ from a hero
  // that is already marked.
  if (isShown()) return;
  if (!heroes::HeroesController::IsTrainingGame() && IsInCombat()) {
    if (ui::PopupAnimation* tooltip = playerInBattleTooltip_.get()) tooltip->ShowAnimation();
    return;
  }
  if (heroes::HeroesControl* control = heroes::HeroesControl::Get()) control->Hide();
  // The text is held back during the appear; the callback given to Play brings it back if there
  // are still no slots by then.
  if (engine::GameObject* text = haventPerksText_.get()) text->SetActive(false);
  // Slots shown last time are made invisible before the window opens, so they do not stand there
  // ahead of their own pop.
  for (const engine::Ref<PerkSlot>& slot : slots_) {
    if (PerkSlot* s = slot.get()) s->Hide();
  }
  if (engine::CanvasGroup* group = canvasGroup_.get()) group->SetShown(true);
  if (HUDManager* hud = engine::Singleton<HUDManager>::Get()) hud->set_windowsOpenCount(hud->windowsOpenCount() + 1);
  if (PausePanelAnimation* animation = panelAnimation_.get()) {
    // The callback runs later, so it holds a Ref and checks it, as the panel may be gone by then.
    animation->Play(slots_, [self = engine::Ref<PausePanel>(this)] {
      PausePanel* panel = self.get();
      if (panel && panel->slots_.empty()) {
        if (engine::GameObject* text = panel->haventPerksText_.get()) text->SetActive(true);
      }
    });
  }
  core::GlobalEventManager::Get().GetEvent<OnPausePanelShowEvent>().Publish();
  SetInPause(true);
  MarkHeroPaused(true);
}

void PausePanel::Hide() {
  if (!isShown()) return;
  // Stopped first, so that no pending step of the appear goes on in a closed window.
  if (PausePanelAnimation* animation = panelAnimation_.get()) animation->Stop();
  if (engine::CanvasGroup* group = canvasGroup_.get()) group->SetShown(false);
  if (HUDManager* hud = engine::Singleton<HUDManager>::Get()) hud->RemoveOpenWindow();
  if (heroes::HeroesControl* control = heroes::HeroesControl::Get()) control->Show();
  core::GlobalEventManager::Get().GetEvent<OnPausePanelHideEvent>().Publish();
  SetInPause(false);
  MarkHeroPaused(false);
}

void PausePanel::MarkHeroPaused(bool paused) {
  player::PlayerHealth* health = player::PlayerHealth::GetCurrentPlayerHealth();
  if (!health) return;
  // Read before SetPauseMarks changes the hero's state. A living hero gets (true, true) on pause
  // and (false, false) on resume; a dead one gets (true, true) and then (false, true).
  if (paused) heroWasDead_ = health->isDead();
  health->SetPauseMarks(paused, paused || heroWasDead_);
}

// Hide comes first, so the pause marks and the window count are undone before the run ends. It
// does nothing if the window is already closed.
void PausePanel::Exit() {
  Hide();
  run::GameManager* director = engine::Singleton<run::GameManager>::Get();
  // A run already over is not lost again.
  if (!director || director->IsEndGame()) return;
  director->GameOver(true);
  // The player pointer can be null, so listeners have to check it.
  core::GlobalEventManager::Get().GetEvent<OnLeaveGameEvent>().Publish(realtime::RealtimeClient::Get().localPlayer());
}

void PausePanel::OpenOptions() {
  settings::bl_AllOptionsPro* options = engine::Singleton<settings::bl_AllOptionsPro>::Get();
  if (options && !options->isShow()) options->ShowMenu();
}

void PausePanel::SoundsOn() {
  // Skips the write when the sound is already on; otherwise the setting changes first and the
  // buttons follow.
  if (ui::SettingsWindow::SFXStateOn()) return;
  ui::SettingsWindow::SetSFXState(true);
  ShowSoundState(true);
}

void PausePanel::SoundsOff() {
  if (!ui::SettingsWindow::SFXStateOn()) return;
  ui::SettingsWindow::SetSFXState(false);
  ShowSoundState(false);
}

}  // namespace hud
