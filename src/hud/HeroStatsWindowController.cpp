/*
 * Runs the hero window: its opening and closing, the stat slot rows, the spell book button and the
 * perk choice owed after level-ups. Toggle, the level-up event and the loading of a saved hero all
 * lead to the same Show, Hide and OpenPerkspanel. The number of pending picks is not kept here but
 * in the level-up panel's controller, reached through PendingLevels and SetPendingLevels.
 * isPerkPanelOpen_ records that the window is up for a perk choice, which changes what Hide does.
 * Each Show that opens the window adds one to the HUD's open window count, and Hide or OnDestroy
 * takes it back.
 */
#include "src/hud/HeroStatsWindowController.h"

#include <algorithm>
#include <string>

#include "engine/input/Input.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "engine/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/heroes/HeroesControl.h"
#include "src/hud/HUDManager.h"
#include "src/hud/HeroStatsWindowEvents.h"
#include "src/perks/HeroPerksPanel.h"
#include "src/ui/gamepad/CharacterWindowGamepadController.h"
#include "src/ui/gamepad/GamepadWindowManager.h"
#include "src/perks/LevelUpPanel.h"
#include "src/perks/LevelUpPanelEvents.h"
#include "src/perks/LevelupPanelController.h"
#include "src/player/stats/PlayerLevelUpEvent.h"
#include "src/player/stats/PlayerParams.h"
#include "src/run/GameManager.h"
#include "src/settings/tutorial/StartTooltipsController.h"
#include "src/skills/core/SpellTabController.h"
#include "src/ui/widgets/OpenWindowEffectsController.h"

namespace hud {

void HeroStatsWindowController::BindWidgets(engine::WidgetTable& t) {
  t.Click("ToggleButton", &HeroStatsWindowController::Toggle);
  t.Widget("Window", &HeroStatsWindowController::canvasGroup_);
  t.Click("Window/Frame/CrossButton", &HeroStatsWindowController::Hide);
  t.Widget("ToggleButton/Mark", &HeroStatsWindowController::playerStatsMark_);
  t.Widget("Window/Frame/Stats/Health/Slots", &HeroStatsWindowController::healthSlotPanel_);
  t.Widget("Window/Frame/Stats/Armor/Slots", &HeroStatsWindowController::armorSlotPanel_);
  t.Widget("Window/Frame/Stats/SpellPower/Slots", &HeroStatsWindowController::spSlotPanel_);
  t.Widget("Window/Frame/Stats/CritChance/Slots", &HeroStatsWindowController::critSlotPanel_);
  t.Widget("Window/Frame/Stats/SpeedCast/Slots", &HeroStatsWindowController::speedCastSlotPanel_);
  t.Widget("Window/Frame/HeroPerks", &HeroStatsWindowController::heroPerksPanel_);
  t.Click("Window/Frame/BookButton", &HeroStatsWindowController::ToggleSpellBook);
  t.Widget("Window/SpellBook", &HeroStatsWindowController::spellTab_);
}

namespace {
constexpr engine::Color kOpenSlotColor{0.55f, 0.85f, 0.45f};
constexpr engine::Color kClosedSlotColor{0.25f, 0.28f, 0.33f};
constexpr engine::Vector2 kSlotSize{28, 28};
}  // namespace

HeroStatsWindowController* HeroStatsWindowController::Get() {
  return engine::Singleton<HeroStatsWindowController>::Get();
}

void HeroStatsWindowController::Awake() {
  subs_.Add<core::PlayerLevelUpEvent>(this, &HeroStatsWindowController::OnLevelUp);
  subs_.Add<perks::OnPerkPanelHide>(this, &HeroStatsWindowController::OnPerkPanelHide);
  // Closed directly, not through Hide, which would publish close events and lower the HUD's count
  // for a window that was never opened.
  if (engine::CanvasGroup* group = canvasGroup_.get()) group->SetShown(false);
  if (engine::GameObject* mark = playerStatsMark_.get()) mark->SetActive(false);
}

void HeroStatsWindowController::Start() {
  lvlupPanel_ = engine::FindObjectOfType<perks::LevelUpPanel>();
  // After a level-up the choice waits for this window to open it.
  if (perks::LevelUpPanel* panel = lvlupPanel_.get()) panel->set_opensOnLevelUp(false);
}

// A window destroyed while open never reaches Hide, so its place in the HUD's count is given back
// here.
void HeroStatsWindowController::OnDestroy() {
  if (IsOpen()) {
    if (HUDManager* hud = engine::Singleton<HUDManager>::Get()) hud->RemoveOpenWindow();
  }
}

bool HeroStatsWindowController::IsOpen() const {
  const engine::CanvasGroup* group = canvasGroup_.get();
  // The group's alpha is the only record of the open state, and the comparison is exact: a window
  // faded to 0.9 would count as closed, and Hide would then do nothing.
  return group && group->alpha() == 1.0f;
}

// Not const because it repairs: a negative count is logged and written back as 0, so callers get 0
// or more. Without a panel or controller it is 0 as well.
int HeroStatsWindowController::PendingLevels() {
  const perks::LevelUpPanel* panel = lvlupPanel_.get();
  const perks::LevelupPanelController* choice = panel ? panel->controller() : nullptr;
  const int levels = choice ? choice->levels() : 0;
  if (levels >= 0) return levels;
  engine::Log::Error("HeroStatsWindowController: " + std::to_string(levels) + " pending level-ups; counted as none");
  SetPendingLevels(0);
  return 0;
}

// Does nothing while the panel or its controller is missing.
void HeroStatsWindowController::SetPendingLevels(int levels) {
  perks::LevelUpPanel* panel = lvlupPanel_.get();
  if (perks::LevelupPanelController* choice = panel ? panel->controller() : nullptr) choice->set_levels(levels);
}

// Null for a stat without a row here, which OnStatApply and FillRow take as a reason to do
// nothing.
engine::GameObject* HeroStatsWindowController::row(player::LevelUpStat stat) const {
  switch (stat) {
    case player::LevelUpStat::health:
      return healthSlotPanel_.get();
    case player::LevelUpStat::resist:
      return armorSlotPanel_.get();
    case player::LevelUpStat::spellPower:
      return spSlotPanel_.get();
    case player::LevelUpStat::critChance:
      return critSlotPanel_.get();
    case player::LevelUpStat::speedCast:
      return speedCastSlotPanel_.get();
    default:
      return nullptr;
  }
}

void HeroStatsWindowController::FillRow(player::LevelUpStat stat, int open, int closed) {
  engine::GameObject* slots = row(stat);
  if (!slots) return;
  // The row is rebuilt from scratch on each call, so repeated calls don't pile up slots.
  engine::UiBuilder::Clear(slots->transform());
  // Closed slots are created first and so come before the open ones among the row's children.
  for (int i = 0; i < closed; ++i) {
    engine::UiBuilder("ClosedSlot", &slots->transform()).Size(kSlotSize).Image("StatSlotClosed", kClosedSlotColor);
  }
  for (int i = 0; i < open; ++i) {
    engine::UiBuilder("OpenSlot", &slots->transform()).Size(kSlotSize).Image("StatSlotOpen", kOpenSlotColor);
  }
}

void HeroStatsWindowController::OnStatApply(player::LevelUpStat stat, int open, int closed) {
  if (!row(stat)) return;
  FillRow(stat, std::max(0, open), std::max(0, closed));
  // Only the closed count is remembered; LoadStatsSlots derives the open one as kRowSlots minus
  // closed.
  statSlots_[stat] = std::max(0, closed);
}

// Null while there is no director, no current hero or no params on it; saving, loading and
// resetting then do nothing.
player::PlayerParams* HeroStatsWindowController::OwnHeroParams() {
  const run::GameManager* director = engine::Singleton<run::GameManager>::Get();
  engine::GameObject* hero = director ? director->GetCurrentPlayer() : nullptr;
  return hero ? hero->GetComponent<player::PlayerParams>() : nullptr;
}

void HeroStatsWindowController::SaveStatsSlots() {
  player::PlayerParams* params = OwnHeroParams();
  if (!params) return;
  params->SetStatSlots(statSlots_);
  // The pending picks are stored with the slots, and LoadStatsSlots adds them back.
  params->SaveUnuseLevels(PendingLevels());
}

void HeroStatsWindowController::LoadStatsSlots() {
  player::PlayerParams* params = OwnHeroParams();
  if (!params) return;
  statSlots_ = params->GetStatSlots();
  for (const auto& [stat, closed] : statSlots_) {
    // A saved record beyond the row's slots shows a full row.
    const int shown = std::clamp(closed, 0, kRowSlots);
    FillRow(stat, kRowSlots - shown, shown);
  }
  // The director may take the hero before this window has started.
  if (!lvlupPanel_) lvlupPanel_ = engine::FindObjectOfType<perks::LevelUpPanel>();
  // Taken once and added: a level-up this scene counted before the hero was taken stays, and a
  // second taking in the same scene adds nothing.
  const int saved = std::max(0, params->LoadUnuseLevels());
  params->SaveUnuseLevels(0);
  // With 1 level pending and 2 saved the count becomes 3. The saved number is already 0 by then,
  // so a second call adds nothing and returns at the next line.
  SetPendingLevels(PendingLevels() + saved);
  if (saved == 0) return;
  ActivateLevelupPanel();
  // Comes after ActivateLevelupPanel, which can switch the mark off.
  if (engine::GameObject* mark = playerStatsMark_.get()) mark->SetActive(true);
}

void HeroStatsWindowController::ResetStatsSlots() {
  if (player::PlayerParams* params = OwnHeroParams()) params->DeleteStatSlots();
}

void HeroStatsWindowController::Show() {
  engine::CanvasGroup* group = canvasGroup_.get();
  // An open window is left alone, so the HUD's count rises once per opening and matches the single
  // decrease in Hide.
  if (!group || IsOpen()) return;
  group->SetShown(true);
  if (HUDManager* hud = engine::Singleton<HUDManager>::Get()) hud->set_windowsOpenCount(hud->windowsOpenCount() + 1);
  ui::GamepadWindowManager* pad = ui::GamepadWindowManager::Get();
  perks::HeroPerksPanel* perks = heroPerksPanel_.get();
  // The window takes over gamepad control only while a gamepad is connected.
  if (pad && perks && engine::Input::gamepadConnected()) pad->SetWindowController(perks->characterWindowGamepadController());
  core::GlobalEventManager::Get().GetEvent<core::CharWindowChangeStateEvent>().Publish(true);
  if (ui::OpenWindowEffectsController* effects = ui::OpenWindowEffectsController::Get()) effects->Open();
}

void HeroStatsWindowController::Hide() {
  if (!IsOpen()) return;
  // The flag is copied and cleared before anything is closed. If hiding the perk panel below
  // publishes OnPerkPanelHide, the handler finds the flag false and does not enter Hide again.
  const bool perkPanelWasOpen = isPerkPanelOpen_;
  isPerkPanelOpen_ = false;
  if (engine::CanvasGroup* group = canvasGroup_.get()) group->SetShown(false);
  if (ui::GamepadWindowManager* pad = ui::GamepadWindowManager::Get(); pad && heroPerksPanel_) {
    pad->ReturnFrom(heroPerksPanel_->characterWindowGamepadController());
  }
  core::GlobalEventManager::Get().GetEvent<core::CharWindowChangeStateEvent>().Publish(false);
  if (HUDManager* hud = engine::Singleton<HUDManager>::Get()) hud->RemoveOpenWindow();
  // OpenPerkspanel publishes no SpellBookOpenedEvent, so closing a perk choice publishes no
  // matching close.
  if (!perkPanelWasOpen) core::GlobalEventManager::Get().GetEvent<core::SpellBookCloseEvent>().Publish();
  if (heroes::HeroesControl* control = heroes::HeroesControl::Get()) control->Show();
  if (ui::OpenWindowEffectsController* effects = ui::OpenWindowEffectsController::Get()) effects->Close();
  // The choice closed with the window keeps its pending picks for the next opening.
  if (perks::LevelUpPanel* panel = lvlupPanel_.get(); panel && perkPanelWasOpen) panel->Hide();
}

void HeroStatsWindowController::OnPerkPanelHide(const bool&) {
  // When the perk panel goes away on its own, for example after the last pick, the window opened
  // for it closes too. Without the flag the window was opened for something else and stays.
  if (isPerkPanelOpen_) Hide();
}

void HeroStatsWindowController::Toggle() {
  if (settings::StartTooltipsController* tips = settings::StartTooltipsController::Get()) tips->HideSpellBookTooltip();
  // Pending picks come before the spell book: while there are some, the button only opens and
  // closes the perk choice.
  if (PendingLevels() > 0) {
    if (isPerkPanelOpen_) {
      Hide();
    } else {
      OpenPerkspanel();
    }
    return;
  }
  const skills::SpellTabController* tab = spellTab_.get();
  // A window without a spell tab is treated as having a closed book, so the button can still open
  // it.
  const auto state = tab ? tab->GetSpellBookState() : skills::SpellTabController::SpellBookState::close;
  switch (state) {
    case skills::SpellTabController::SpellBookState::close:
      if (!IsOpen()) {
        Show();
        // The args live on this stack frame, so handlers must not keep the pointer after their
        // call.
        core::SpellBookOpenedEventArgs args;
        core::GlobalEventManager::Get().GetEvent<core::SpellBookOpenedEvent>().Publish(&args);
      }
      return;
    case skills::SpellTabController::SpellBookState::inProcess:
      // The book is still animating: a press now would cut its animation short.
      return;
    case skills::SpellTabController::SpellBookState::open:
      Hide();
      return;
  }
}

void HeroStatsWindowController::ToggleSpellBook() {
  const skills::SpellTabController* tab = spellTab_.get();
  // Any state but open, including a book still animating, leads to the open event below.
  if (tab && tab->GetSpellBookState() == skills::SpellTabController::SpellBookState::open) {
    core::GlobalEventManager::Get().GetEvent<core::SpellBookCloseEvent>().Publish();
    return;
  }
  core::SpellBookOpenedEventArgs args;
  core::GlobalEventManager::Get().GetEvent<core::SpellBookOpenedEvent>().Publish(&args);
}

void HeroStatsWindowController::OpenPerkspanel() {
  // Does nothing when the window is already open; the flag and the panel are still set, so an open
  // window turns into a perk choice.
  Show();
  isPerkPanelOpen_ = true;
  // A panel already on screen is not opened a second time.
  if (perks::LevelUpPanel* panel = lvlupPanel_.get(); panel && !panel->isShown()) panel->OpenPerkspanel();
}

// Brings the window in line with the pending count: with picks left it opens the choice, with none
// it clears the mark and closes the window.
void HeroStatsWindowController::ActivateLevelupPanel() {
  if (PendingLevels() > 0) {
    OpenPerkspanel();
    return;
  }
  if (engine::GameObject* mark = playerStatsMark_.get()) mark->SetActive(false);
  Hide();
}

void HeroStatsWindowController::OnLevelUp(core::PlayerLevelUpEventArgs*) {
  isLevelUp_ = true;
  // One wait serves several level-ups: a new one restarts the calm period, and the panel opens
  // once with all the picks counted by then.
  if (waitingForCalm_) StopCoroutine(waitingForCalm_);
  waitingForCalm_ = StartCoroutine(WaitForCalm());
}

bool HeroStatsWindowController::IsMobNear() {
  const run::GameManager* director = engine::Singleton<run::GameManager>::Get();
  const engine::GameObject* hero = director ? director->GetCurrentPlayer() : nullptr;
  // Without a hero nothing can be near, so the calm period runs on.
  if (!hero) return false;
  // The mask has only the Mob layer's bit set, so other layers don't count; Collide lets mobs with
  // trigger colliders count too.
  return engine::Physics::CheckSphere(hero->transform().position(), kCalmDistance, 1u << engine::PhysicsLayers::Mob,
                                      engine::QueryTriggerInteraction::Collide);
}

engine::Routine HeroStatsWindowController::WaitForCalm() {
  float calmSince = engine::Time::time();
  while (engine::Time::time() - calmSince < kCalmSeconds) {
    // A mob in range restarts the period, so the calm has to be unbroken. If the last one leaves
    // at second 12, the panel opens kCalmSeconds after that, not after the level-up.
    if (IsMobNear()) calmSince = engine::Time::time();
    co_await engine::NextFrame{};
  }
  // Cleared first, so a level-up raised while the panel opens does not stop the coroutine that is
  // still running.
  waitingForCalm_ = {};
  ActivateLevelupPanel();
}

void HeroStatsWindowController::RemoveRandomPerk() {
  // Goes through the controller's own Get, not lvlupPanel_, so it does not depend on Start having
  // found the panel. Which perk goes is left to ResetCurrentPerk.
  if (perks::LevelupPanelController* choice = perks::LevelupPanelController::Get()) choice->ResetCurrentPerk(heroPerksPanel_.get());
}

}  // namespace hud
