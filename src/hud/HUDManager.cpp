/*
 * Acts as the single entry point through which game code drives the run's HUD. Calls are passed on
 * to the panel concerned or written straight to bound widgets, and a missing panel or widget turns
 * them into no-ops. Awake closes the overlay panels, Start looks up what is built later and
 * subscribes to events, and Update watches the console key and the ping. Whole areas are shown and
 * hidden through canvas groups, while timed work such as hints and the end window runs in
 * coroutines that a new call restarts.
 */
#include "src/hud/HUDManager.h"

#include <algorithm>
#include <string>

#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "engine/input/Input.h"
#include "engine/input/InputActions.h"
#include "engine/input/KeyCode.h"
#include "engine/loc/Localization.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "realtime/RealtimeClient.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/devtools/console/ConsolePanelController.h"
#include "src/hud/ActionBarSlotController.h"
#include "src/hud/ConsoleUsers.h"
#include "src/hud/CoolDownPanelController.h"
#include "src/hud/CooldownFill.h"
#include "src/hud/EndGamePanel.h"
#include "src/hud/SkillViewController.h"
#include "src/hud/FireButton.h"
#include "src/hud/HUDManagerEvents.h"
#include "src/hud/HealthBarController.h"
#include "src/hud/HintPanelController.h"
#include "src/hud/MapEvents.h"
#include "src/hud/OpenEndPanelEvent.h"
#include "src/hud/map/MapController.h"
#include "engine/ui/UIWindow.h"
#include "src/hud/SlotController.h"
#include "src/hud/StartLvlTooltipController.h"
#include "src/mobskills/BossHpBarController.h"
#include "src/progression/OnGuildProgressEnd.h"
#include "src/progression/endofrun/StatisticInfoPanelController.h"
#include "src/run/GameManager.h"
#include "src/run/SceneChanger.h"
#include "src/social/ChatEvents.h"
#include "src/ui/menu/LoadingPanelController.h"
#include "src/ui/panels/PlayerDisconnectPanelController.h"
#include "src/net/connection/PhotonEvents.h"
#include "src/net/connection/PlayerProperty.h"
#include "realtime/Properties.h"
#include "realtime/RoomPlayer.h"

namespace hud {

void HUDManager::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &HUDManager::canvasAnimatorGroup_);
  t.Widget("SafeArea/StartLvlTooltip", &HUDManager::startLvlTooltipController_);
  // The hero UI, minimap, ping text and hint panel lie under this group, so hiding it hides them
  // too. The console and statistics panels sit beside it and are not affected.
  t.Widget("SafeArea", &HUDManager::mainUICnvsGrp_);
  t.Widget("SafeArea/HeroUI", &HUDManager::heroUICanvasGroup_);
  t.Widget("SafeArea/MiniMap", &HUDManager::mapCanvasGroup_);
  t.Widget("Console", &HUDManager::consoleCanvasGroup_);
  t.Widget("Statistic", &HUDManager::statisticCanvasGroup_);
  t.Widget("SafeArea/HeroUI/Experience", &HUDManager::experiencePanel_);
  t.Widget("SafeArea/HeroUI/Experience/Fill", &HUDManager::experienceBar_);
  t.Widget("SafeArea/HeroUI/Experience/LevelShadow", &HUDManager::levelTextShadow_);
  t.Widget("SafeArea/HeroUI/Experience/Level", &HUDManager::levelText_);
  t.Widget("SafeArea/FPSPing/PingText", &HUDManager::pingText_);
  t.Widget("SafeArea/HintPanel", &HUDManager::hintPanel_);
}

namespace {

// The bar's first slot is the main slot, which the fire button casts.
template <class F>
void ForEachCooldownFill(int slot, F f) {
  // Slot 0 can reach two fills, the fire button's and the action bar's, and both must show the
  // same cooldown. Other slots have the bar's alone.
  if (const FireButton* button = slot == 0 ? FireButton::GetFireButton() : nullptr) {
    if (CooldownFill* fill = button->cooldown()) f(*fill);
  }
  const ActionBarSlotController* bar = engine::Singleton<ActionBarSlotController>::Get();
  if (const SlotController* shown = bar ? bar->slot(slot) : nullptr) {
    if (CooldownFill* fill = shown->cooldown()) f(*fill);
  }
}

// Null when the bar, the slot or its label is absent; callers test the result.
SkillViewController* CooldownLabel(int slot) {
  const ActionBarSlotController* bar = engine::Singleton<ActionBarSlotController>::Get();
  const SlotController* shown = bar ? bar->slot(slot) : nullptr;
  return shown ? shown->cdLabel() : nullptr;
}

void SetShown(engine::CanvasGroup* group, bool shown) {
  if (!group) return;
  // The three settings change together: with alpha alone, an invisible group would still catch
  // touches.
  group->set_alpha(shown ? 1.0f : 0.0f);
  group->set_interactable(shown);
  group->set_blocksRaycasts(shown);
}

}  // namespace

HUDManager* HUDManager::Get() { return engine::Singleton<HUDManager>::Get(); }

void HUDManager::Awake() {
  // Closed panels neither draw nor take touches meant for the HUD under them.
  SetShown(consoleCanvasGroup_.get(), false);
  SetShown(statisticCanvasGroup_.get(), false);
}

void HUDManager::Start() {
  coolDownPanelController_ = GetComponent<CoolDownPanelController>();
  try {
    // If the list cannot be read it stays empty, so ShowConsolPanel turns down every account while
    // the rest of the HUD starts as usual.
    consoleUsers_ = ConsoleUsers::Get().consoleUsers;
  } catch (const engine::DataError& error) {
    engine::Log::Error(std::string("HUD: the console users are not read; the console stays closed: ") + error.what());
  }
  // Built into the HUD after it.
  if (engine::Transform* gold = transform().Find("SafeArea/RunCurrencies/Gold/goldText")) {
    goldPanelText_ = gold->gameObject().GetComponent<engine::Text>();
  }
  subs_.Add<core::ChatActiveStateEvent>(this, &HUDManager::OnChatActiveState);
  subs_.Add<OnMapOpenEvent>(this, &HUDManager::OnMapOpen);
  subs_.Add<net::PlayerDisconnectEvent>(this, &HUDManager::OnPlayerDisconnect);
  subs_.Add<OnMapCloseEvent>(this, &HUDManager::OnMapClose);
  subs_.Add<core::OnGuildProgressEnd>(this, &HUDManager::OnGuildProgressEnds);
  engine::Log::Info("HUD: started");
}

void HUDManager::SetSkillCD(int slot, float cd) {
  // The fills and the text label are separate views of one cooldown, so setting and resetting must
  // each reach both.
  ForEachCooldownFill(slot, [cd](CooldownFill& fill) { fill.Show(cd); });
  if (SkillViewController* label = CooldownLabel(slot)) label->setCD(cd);
}

void HUDManager::ResetSkillCd(int slot) {
  ForEachCooldownFill(slot, [](CooldownFill& fill) { fill.Clear(); });
  if (SkillViewController* label = CooldownLabel(slot)) label->ResetCd();
}

void HUDManager::InstPanel(double value, const std::string& icon, TooltipType type) {
  if (CoolDownPanelController* tooltip = coolDownPanelController_.get()) tooltip->InstObject(value, icon, type);
}

void HUDManager::Update() {
  // Stands before the ping check, whose early return would otherwise swallow the key on frames
  // with an unchanged ping.
  if (engine::Input::GetKeyDown(engine::KeyCode::BackQuote)) ShowConsolPanel();
  const int ping = std::max(0, realtime::RealtimeClient::Get().roundTripTime());
  // The label is translated and rebuilt only when the number changes, not every frame.
  if (ping == shownPing_) return;
  shownPing_ = ping;
  if (engine::Text* label = pingText_.get()) label->set_text(engine::Localization::Translate("tkPingLabel") + std::to_string(ping));
}

void HUDManager::setPingText(const std::string& text) {
  // Leaves shownPing_ alone, so this text stays until the measured ping next changes.
  if (engine::Text* label = pingText_.get()) label->set_text(text);
}

void HUDManager::OnChatActiveState(core::ChatActiveStateEventArgs* args) {
  // Game input is blocked while the chat is active, so typing does not steer the hero.
  engine::InputActions::Get().set_isBlock(args->isActive);
}

void HUDManager::OnGuildProgressEnds() {
  // Once the game has ended, the exit button is not activated from here.
  if (EndGamePanel::isEndGame()) return;
  if (progression::StatisticInfoPanelController* panel = progression::StatisticInfoPanelController::Get()) {
    panel->ActivateExitButton();
  }
}

// The open map hides the hero UI alone; the rest of the main UI keeps its state.
void HUDManager::OnMapOpen() { SetShown(heroUICanvasGroup_.get(), false); }
void HUDManager::OnMapClose() { SetShown(heroUICanvasGroup_.get(), true); }

void HUDManager::HideMainUI() {
  isMainUiHide_ = true;
  SetShown(mainUICnvsGrp_.get(), false);
  // The map's own group changes in alpha only; its interactable and raycast settings keep their
  // earlier values.
  if (engine::CanvasGroup* map = mapCanvasGroup_.get()) map->set_alpha(0.0f);
}

void HUDManager::ShowMainUI() {
  isMainUiHide_ = false;
  SetShown(mainUICnvsGrp_.get(), true);
  if (engine::CanvasGroup* map = mapCanvasGroup_.get()) map->set_alpha(1.0f);
}

void HUDManager::ToggleMainUI() {
  // Goes by the flag that HideMainUI and ShowMainUI set, not by the group's alpha, so both must
  // keep it up to date.
  if (isMainUiHide_) {
    ShowMainUI();
  } else {
    HideMainUI();
  }
}

void HUDManager::ShowExpPanel() {
  // Switches the whole object on or off, unlike the canvas-group panels, which stay active while
  // hidden.
  if (engine::GameObject* panel = experiencePanel_.get()) panel->SetActive(true);
}

void HUDManager::HideExpPanel() {
  if (engine::GameObject* panel = experiencePanel_.get()) panel->SetActive(false);
}

void HUDManager::ShowStatisticPanel() { SetShown(statisticCanvasGroup_.get(), true); }
void HUDManager::HideStatisticPanel() { SetShown(statisticCanvasGroup_.get(), false); }

void HUDManager::ExitCitadel() { run::GameManager::Get().ExitGame(); }

void HUDManager::ShowConsolPanel() {
  const std::string& account = backend::NetworkPrefs::accountID();
  // An empty account id is refused before the search, so a player whose id is not known yet cannot
  // match an entry.
  if (account.empty() || std::find(consoleUsers_.begin(), consoleUsers_.end(), account) == consoleUsers_.end()) return;
  ToggleConsole();
}

void HUDManager::ToggleConsole() {
  engine::CanvasGroup* console = consoleCanvasGroup_.get();
  if (!console || !devtools::ConsolePanelController::Get()) return;
  // The group's alpha is the open state. Awake sets it to 0, so the first toggle opens the
  // console.
  const bool open = !(console->alpha() > 0.0f);
  core::ConsolStatusChangedArgs args(open);
  // Subscribers hear of the change before the panel itself switches. The arguments live on this
  // stack frame, so a subscriber must not keep the pointer.
  core::GlobalEventManager::Get().GetEvent<core::ConsolStatusChanged>().Publish(&args);
  SetShown(console, open);
  engine::InputActions::Get().set_isBlock(open);
}

void HUDManager::ShowHintPanel(engine::GameObject*, const std::string& descriptionTerm, bool isLocal) {
  // The hint is meant for the local player; calls on behalf of others are dropped before any
  // translation.
  if (isLocal) ShowHintText(engine::Localization::Translate(descriptionTerm));
}

void HUDManager::ShowHintText(const std::string& hint) {
  HintPanelController* panel = hintPanel_.get();
  if (!panel) return;
  if (engine::Text* text = panel->text()) text->set_text(hint);
  panel->gameObject().SetActive(true);
  // A new hint restarts the countdown; otherwise the earlier hint's timer would hide the new text
  // too soon.
  if (hintRoutine_) StopCoroutine(hintRoutine_);
  hintRoutine_ = StartCoroutine(HideHintLater());
}

engine::Routine HUDManager::HideHintLater() {
  co_await engine::WaitForSeconds{kHintSeconds};
  // Marks the countdown as over, so the next hint does not try to stop a routine that has already
  // run out.
  hintRoutine_ = {};
  if (HintPanelController* panel = hintPanel_.get()) panel->gameObject().SetActive(false);
}

void HUDManager::SetExperience(float fraction) {
  if (engine::Image* bar = experienceBar_.get()) bar->set_fillAmount(fraction);
}

void HUDManager::SetLevel(int level) {
  // Label and shadow get the same string, or the shadow would no longer match: level 7 reads as
  // the translated term, a space and 7.
  const std::string text = engine::Localization::Translate("tkLvl") + " " + std::to_string(level);
  if (engine::Text* label = levelText_.get()) label->set_text(text);
  if (engine::Text* shadow = levelTextShadow_.get()) shadow->set_text(text);
}

void HUDManager::ShowLoadWindow(bool show, bool, int) {
  // Runs for showing and hiding alike, so the HUD's root is visible after either call.
  if (engine::CanvasGroup* group = canvasAnimatorGroup_.get()) group->set_alpha(1.0f);
  // Showing draws the current world's picture on the kept loading panel; hiding hands the end of
  // the loading screen to the fader.
  if (show) {
    if (ui::LoadingPanelController* loading = ui::LoadingPanelController::Get()) loading->SetActive(false);
    return;
  }
  if (run::SceneChanger* fader = engine::Singleton<run::SceneChanger>::Get()) fader->EndLoadScreen();
}

void HUDManager::ShowPlayerDisconectPanel(const std::string& playerName, bool disconnected) {
  // The panel is looked up on each call, so the HUD keeps no pointer that could outlive it.
  if (auto* panel = engine::Singleton<ui::PlayerDisconnectPanelController>::Get()) panel->Show(playerName, disconnected);
}

void HUDManager::HidePlayerDisconectPanel() {
  if (auto* panel = engine::Singleton<ui::PlayerDisconnectPanelController>::Get()) panel->Hide();
}

// A player who lost the connection stays in the room inactive; one who left is gone.
void HUDManager::OnPlayerDisconnect(const realtime::RoomPlayer* const& player) {
  if (!player) return;
  const engine::Value* stored =
      realtime::Properties::Find(player->customProperties, net::PlayerPropertyKey(net::PlayerProperty::Name));
  // A missing name property or one that is not a string gives null, and the nickname is shown
  // instead.
  const std::string* name = stored ? stored->as<std::string>() : nullptr;
  ShowPlayerDisconectPanel(name ? *name : player->nickName, player->isInactive);
}

namespace {

// Shared by the boss calls below. Each asks for the bar anew and does nothing while none exists.
mobskills::BossHpBarController* BossBar() { return engine::Singleton<mobskills::BossHpBarController>::Get(); }

}  // namespace

void HUDManager::SetBossNumber(int number) {
  if (auto* bar = BossBar()) bar->SetBossNumber(number);
}

void HUDManager::ShowBossHpBar(int number) {
  if (auto* bar = BossBar()) bar->ShowHpBar(number);
}

void HUDManager::HideBossHpBar(int number) {
  if (auto* bar = BossBar()) bar->Hide(number);
}

void HUDManager::SetBossIcon(const std::string& sprite) {
  if (auto* bar = BossBar()) bar->SetIcon(sprite);
}

// The number picks the boss whose bar changes; the value goes on as given, without clamping.
void HUDManager::SetFillAmountBar(float value, int number) {
  if (auto* bar = BossBar()) bar->SetHpBar(value, number);
}

void HUDManager::SetDamageBar(float value, int number) {
  if (auto* bar = BossBar()) bar->SetDamageBar(value, number);
}

}  // namespace hud

namespace hud {

engine::UIWindow* HUDManager::MapWindow() {
  // The window is cached once found. While the lookup fails the cache stays empty, so the next
  // call tries again.
  if (!mapWindow_) {
    if (MapController* map = MapController::Get()) mapWindow_ = map->gameObject().GetComponent<engine::UIWindow>();
  }
  return mapWindow_.get();
}

void HUDManager::ShowMap() {
  engine::UIWindow* window = MapWindow();
  // Set even when no window is found: the flag records what was asked for, not what is on screen.
  mapIsActive_ = true;
  if (window) window->Show();
}

void HUDManager::HideMap() {
  engine::UIWindow* window = MapWindow();
  mapIsActive_ = false;
  if (window) window->Hide();
}

// Hides the minimap group in the HUD and stops its touches; the map window of ShowMap is left as
// it is.
void HUDManager::DisableMap() { SetShown(mapCanvasGroup_.get(), false); }

void HUDManager::ShowEndWindow() {
  // A repeated call starts the wait over, so several calls in a row publish a single event.
  if (endWindowRoutine_) StopCoroutine(endWindowRoutine_);
  endWindowRoutine_ = StartCoroutine(EndWindowLater());
}

engine::Routine HUDManager::EndWindowLater() {
  co_await engine::WaitForSeconds{kEndWindowSeconds};
  // Cleared before publishing, so a subscriber that calls ShowEndWindow again starts a fresh wait
  // instead of stopping the routine it is running in.
  endWindowRoutine_ = {};
  core::GlobalEventManager::Get().GetEvent<OpenEndPanelEvent>().Publish();
}

void HUDManager::ShowComingSoonWindow() {
  // Reuses the dungeon-end event with 0 as its argument. Publish gets a pointer to a local, valid
  // only during the call.
  core::DungeonEndEventArgs args(0);
  core::GlobalEventManager::Get().GetEvent<core::DungeonEndEvent>().Publish(&args);
}

void HUDManager::SetGold(int value) {
  // The number is written plain, with no label or digit grouping.
  if (engine::Text* text = goldPanelText_.get()) text->set_text(std::to_string(value));
}

void HUDManager::setHeath(int health, int max) {
  if (HealthBarController* bar = HealthBarController::Get()) bar->SetHealth(health, max);
}

void HUDManager::SetShield(ShieldBar bar, float fill) {
  // Speed and empty-bar health are filled in here from the HUD's constants, so callers pass just
  // the bar and its fill.
  if (HealthBarController* hudBar = HealthBarController::Get()) hudBar->SetShield(bar, fill, kShieldSpeed, kShieldEmptyHp);
}

}  // namespace hud
