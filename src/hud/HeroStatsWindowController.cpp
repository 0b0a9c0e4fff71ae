#include "src/hud/HeroStatsWindowController.h"

#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "engine/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/heroes/HeroesControl.h"
#include "src/hud/HUDManager.h"
#include "src/hud/HeroStatsWindowEvents.h"
#include "src/perks/LevelUpPanel.h"
#include "src/perks/LevelUpPanelEvents.h"
#include "src/perks/LevelupPanelController.h"
#include "src/player/stats/PlayerLevelUpEvent.h"
#include "src/run/GameManager.h"

namespace hud {

void HeroStatsWindowController::BindWidgets(engine::WidgetTable& t) {
  t.Click("ToggleButton", &HeroStatsWindowController::Toggle);
  t.Widget("Window", &HeroStatsWindowController::canvasGroup_);
  t.Click("Window/Frame/CrossButton", &HeroStatsWindowController::Hide);
}

HeroStatsWindowController* HeroStatsWindowController::Get() {
  return engine::Singleton<HeroStatsWindowController>::Get();
}

void HeroStatsWindowController::Awake() {
  subs_.Add<core::PlayerLevelUpEvent>(this, &HeroStatsWindowController::OnLevelUp);
  subs_.Add<perks::OnPerkPanelHide>(this, &HeroStatsWindowController::OnPerkPanelHide);
  if (engine::CanvasGroup* group = canvasGroup_.get()) group->SetShown(false);
}

void HeroStatsWindowController::Start() {
  lvlupPanel_ = engine::FindObjectOfType<perks::LevelUpPanel>();
  // After a level-up the choice waits for this window to open it.
  if (perks::LevelUpPanel* panel = lvlupPanel_.get()) panel->set_opensOnLevelUp(false);
}

void HeroStatsWindowController::OnDestroy() {
  if (IsOpen()) {
    if (HUDManager* hud = engine::Singleton<HUDManager>::Get()) hud->RemoveOpenWindow();
  }
}

bool HeroStatsWindowController::IsOpen() const {
  const engine::CanvasGroup* group = canvasGroup_.get();
  return group && group->alpha() == 1.0f;
}

int HeroStatsWindowController::PendingLevels() const {
  const perks::LevelUpPanel* panel = lvlupPanel_.get();
  const perks::LevelupPanelController* choice = panel ? panel->controller() : nullptr;
  return choice ? choice->levels() : 0;
}

void HeroStatsWindowController::Show() {
  engine::CanvasGroup* group = canvasGroup_.get();
  if (!group || IsOpen()) return;
  group->SetShown(true);
  if (HUDManager* hud = engine::Singleton<HUDManager>::Get()) hud->set_windowsOpenCount(hud->windowsOpenCount() + 1);
  core::GlobalEventManager::Get().GetEvent<core::CharWindowChangeStateEvent>().Publish(true);
}

void HeroStatsWindowController::Hide() {
  if (!IsOpen()) return;
  const bool perkPanelWasOpen = isPerkPanelOpen_;
  isPerkPanelOpen_ = false;
  if (engine::CanvasGroup* group = canvasGroup_.get()) group->SetShown(false);
  core::GlobalEventManager::Get().GetEvent<core::CharWindowChangeStateEvent>().Publish(false);
  if (HUDManager* hud = engine::Singleton<HUDManager>::Get()) hud->RemoveOpenWindow();
  if (!perkPanelWasOpen) core::GlobalEventManager::Get().GetEvent<core::SpellBookCloseEvent>().Publish();
  if (heroes::HeroesControl* control = heroes::HeroesControl::Get()) control->Show();
  // The choice closed with the window keeps its pending picks for the next opening.
  if (perks::LevelUpPanel* panel = lvlupPanel_.get(); panel && perkPanelWasOpen) panel->Hide();
}

void HeroStatsWindowController::OnPerkPanelHide(const bool&) {
  if (isPerkPanelOpen_) Hide();
}

void HeroStatsWindowController::Toggle() {
  if (PendingLevels() != 0) {
    if (isPerkPanelOpen_) {
      Hide();
    } else {
      OpenPerkspanel();
    }
    return;
  }
  if (IsOpen()) {
    Hide();
  } else {
    Show();
    core::SpellBookOpenedEventArgs args;
    core::GlobalEventManager::Get().GetEvent<core::SpellBookOpenedEvent>().Publish(&args);
  }
}

void HeroStatsWindowController::OpenPerkspanel() {
  Show();
  isPerkPanelOpen_ = true;
  if (perks::LevelUpPanel* panel = lvlupPanel_.get(); panel && !panel->isShown()) panel->OpenPerkspanel();
}

void HeroStatsWindowController::ActivateLevelupPanel() {
  if (PendingLevels() != 0) {
    OpenPerkspanel();
    return;
  }
  Hide();
}

void HeroStatsWindowController::OnLevelUp(core::PlayerLevelUpEventArgs*) {
  isLevelUp_ = true;
  if (waitingForCalm_) StopCoroutine(waitingForCalm_);
  waitingForCalm_ = StartCoroutine(WaitForCalm());
}

bool HeroStatsWindowController::IsMobNear() {
  const run::GameManager* director = engine::Singleton<run::GameManager>::Get();
  const engine::GameObject* hero = director ? director->GetCurrentPlayer() : nullptr;
  if (!hero) return false;
  return engine::Physics::CheckSphere(hero->transform().position(), kCalmDistance, 1u << engine::PhysicsLayers::Mob,
                                      engine::QueryTriggerInteraction::Collide);
}

engine::Routine HeroStatsWindowController::WaitForCalm() {
  float calmSince = engine::Time::time();
  while (engine::Time::time() - calmSince < kCalmSeconds) {
    if (IsMobNear()) calmSince = engine::Time::time();
    co_await engine::NextFrame{};
  }
  waitingForCalm_ = {};
  ActivateLevelupPanel();
}

}  // namespace hud
