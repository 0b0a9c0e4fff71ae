/*
 * Runs the developer panel, turning button presses into direct calls on the game's systems or
 * events on the bus. BindWidgets pairs layout paths with methods, and many actions look up their
 * target at the press and do nothing or log a warning when it is absent. One State in
 * engine::ClientStatic remembers the single panel, which survives scene loads. The same State is
 * the day-offset reader for TimeManager: AddDay writes the synced value, and the clocks see it
 * through GetDays once SetDaysReader has run.
 */
#include "src/devtools/cheats/CheatPanel.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

#include "engine/Application.h"
#include "engine/Context.h"
#include "engine/DeviceSettings.h"
#include "engine/Format.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Color.h"
#include "engine/Ref.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/render/QualitySettings.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "realtime/RealtimeClient.h"
#include "services/CrashReporter.h"
#include "services/DebugConsole.h"
#include "src/backend/abtests/ABTestManager.h"
#include "src/backend/account/AccountLevel.h"
#include "src/backend/account/Energy.h"
#include "src/backend/services/AppLovinManager.h"
#include "src/core/data/AccountLevelData.h"
#include "src/events/GameEventsEvents.h"
#include "src/events/GameEventsManager.h"
#include "src/heroes/HeroesController.h"
#include "src/heroes/HeroesControllerEvents.h"
#include "src/hud/PhotonStatisticPanel.h"
#include "src/items/ItemsController.h"
#include "src/mobskills/BossSpawner.h"
#include "src/modes/expedition/ExpeditionController.h"
#include "src/modes/expedition/ExpeditionEnergy.h"
#include "src/modes/survival/SurvivalModeEvents.h"
#include "src/net/connection/PhotonNetworkManager.h"
#include "src/net/connection/PlayerConnectionProblemsData.h"
#include "src/net/master/MasterChanger.h"
#include "src/player/hero/Experience.h"
#include "src/player/hero/PlayerColisions.h"
#include "src/player/health/Shield.h"
#include "src/player/stats/PlayerParams.h"
#include "src/progression/BattlePass.h"
#include "src/progression/BattlePassPanel.h"
#include "src/progression/LevelRewardsController.h"
#include "src/progression/QuestController.h"
#include "src/run/GameModeController.h"
#include "src/social/GroupEvents.h"
#include "src/social/friends/FriendsController.h"
#include "src/ui/SettingsWindow.h"
#include "src/ui/modes/expedition/ExpeditionModePanel.h"
#include "src/ui/modes/expedition/ExpeditionProgress.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/backend/tutorial/TutorialManager.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/time/DayOffsetReader.h"
#include "src/core/time/TimeManager.h"
#include "src/devtools/DeveloperSetting.h"
#include "src/devtools/cheats/CheatEvents.h"
#include "src/items/Items.h"
#include "src/offers/DailyOffersEvents.h"
#include "src/offers/OffersEvents.h"
#include "src/player/health/PlayerHealth.h"
#include "src/run/GameManager.h"
#include "src/settings/GameQualityController.h"
#include "src/shop/Crystals.h"
#include "src/shop/Gold.h"
#include "src/shop/TokenEvents.h"
#include "src/shop/Tokens.h"
#include "src/shop/TokensChestSlot.h"
#include "src/shop/chests/ChestOpeningEvents.h"
#include "src/ui/OnResetSafeZoneEvent.h"

namespace devtools {

namespace {

// AddDay and ResetDays write under this key, and the reader passed to SetDaysReader has to read
// the same one, or the day buttons would no longer move the clock.
constexpr const char* kDaysKey = "CheatDays";
// The names AddGold100000, AddCrystals100000 and Add200Tokens repeat these amounts, so a change
// here should be carried over to them.
constexpr int kCurrencyAmount = 100000;
constexpr int kTokensAmount = 200;

core::GlobalEventManager& Bus() { return core::GlobalEventManager::Get(); }

// Asked for at each press and not stored, so no action works on a hero kept from an earlier run.
// The result may be null, and callers test it.
engine::GameObject* Hero() { return run::GameManager::Get().GetCurrentPlayer(); }

// Null covers both a missing hero and a hero without the component, so a caller needs one test.
player::PlayerHealth* HeroHealth() {
  engine::GameObject* hero = Hero();
  return hero ? hero->GetComponent<player::PlayerHealth>() : nullptr;
}

player::PlayerParams* HeroParams() {
  engine::GameObject* hero = Hero();
  return hero ? player::PlayerParams::GetPlayerParams(hero) : nullptr;
}

// What the current scene or build lacks: said on the press, never faked.
void NotAvailable(const char* action) { engine::Log::Warning(std::string("CheatPanel: ") + action + " is not available"); }

// Logs under the given action name and returns null, which leaves the caller only an early return
// to write.
heroes::HeroesController* Roster(const char* action) {
  heroes::HeroesController* roster = heroes::HeroesController::Get();
  if (!roster) NotAvailable(action);
  return roster;
}

// The unlock, skin and power actions send this after their own change, so a listener that reads
// the roster sees the new state.
void PublishHeroesUpdate() { Bus().GetEvent<heroes::OnHeroesDataUpdateEvent>().Publish(); }

void PublishHeroicPassUpdate() { Bus().GetEvent<events::OnHeroicPassDataUpdateEvent>().Publish(false); }

net::PhotonNetworkManager* NetworkManager(const char* action) {
  auto* manager = engine::FindObjectOfType<net::PhotonNetworkManager>(true);
  if (!manager) NotAvailable(action);
  return manager;
}

net::PlayerConnectionProblemsData* ConnectionProblems(const char* action) {
  auto* data = engine::FindObjectOfType<net::PlayerConnectionProblemsData>(true);
  if (!data) NotAvailable(action);
  return data;
}

// A missing panel is no error: the controller holds the numbers, and there is simply nothing to
// redraw.
void RefreshExpeditionPanel() {
  if (ui::ExpeditionModePanel* panel = ui::ExpeditionModePanel::Get()) panel->expeditionProgress().UpdateProgress();
}

// Sets one quality field from an int that must name one of its count values.
template <class E>
void SetQualityField(E settings::GameQualitySettings::*field, int value, int count, const char* action) {
  // Checked before the cast, since any int would convert to the enum. With a count of 2, the
  // values 0 and 1 pass and 2 is logged and dropped.
  if (value < 0 || value >= count) {
    engine::Log::Error(std::string("CheatPanel: ") + action + " has no value " + std::to_string(value));
    return;
  }
  // Works on a copy and hands the whole set back, so the other fields keep their values and the
  // controller learns of the change through SetSettings.
  settings::GameQualitySettings changed = settings::GameQualityController::settings();
  changed.*field = static_cast<E>(value);
  settings::GameQualityController::SetSettings(changed);
}

}  // namespace

// Lives apart from any panel object, so the day reader and the damage switch outlast a destroyed
// panel and the pointer held by TimeManager stays valid.
struct CheatPanel::State final : core::DayOffsetReader {
  engine::Ref<CheatPanel> remembered;
  std::function<int()> daysReader;
  bool showCountedDamage = false;

  // Goes through the static method so that the clock's path passes the DeveloperSetting test as
  // well.
  int GetDays() const override { return CheatPanel::GetDays(); }
  // TimeManager::GetUtcNow asks this only for offsets of 1 or more. While no panel exists, each
  // such reading searches the scene again through Get.
  bool ShiftsUtc() const override { return CheatPanel::Get() != nullptr; }
};

// Runs on paths alone: a renamed object in the layout needs the same change here. The bound
// widgets may still be null, which is why the methods test them before use.
void CheatPanel::BindWidgets(engine::WidgetTable& t) {
  t.Widget("Panel", &CheatPanel::panel_);
  t.Widget("Panel/Pages", &CheatPanel::pages_);
  t.Widget("FpsText", &CheatPanel::m_fpsText);
  t.Click("OpenButton", &CheatPanel::Open);
  t.Click("Panel/CloseButton", &CheatPanel::Close);
  t.Click("Panel/Pages/mainMenu/Grid/PassTutor", &CheatPanel::PassTutor);
  t.Click("Panel/Pages/mainMenu/Grid/LogsShow", &CheatPanel::LogsShow);
  t.Click("Panel/Pages/mainMenu/Grid/ShowADS", &CheatPanel::ShowADS);
  t.Click("Panel/Pages/mainMenu/Grid/CrashLyticsTest", &CheatPanel::CrashLyticsTest);
  t.Click("Panel/Pages/mainMenu/Grid/HideCanvases", &CheatPanel::HideCanvases);
  t.Click("Panel/Pages/mainMenu/Grid/ShowCanvases", &CheatPanel::ShowCanvases);
  t.Click("Panel/Pages/mainMenu/Grid/ResetCanvases", &CheatPanel::ResetCanvases);
  t.Click("Panel/Pages/mainMenu/Grid/ResetSafeZone", &CheatPanel::ResetSafeZone);
  t.Click("Panel/Pages/mainMenu/Grid/RegenerateSkinsOffers", &CheatPanel::RegenerateSkinsOffers);
  t.Click("Panel/Pages/mainMenu/Grid/RefreshDailyDeals", &CheatPanel::RefreshDailyDeals);
  t.Click("Panel/Pages/mainMenu/Grid/ResetPrefs", &CheatPanel::ResetPrefs);
  t.Widget("Panel/Pages/resources/ItemRow/ItemId", &CheatPanel::itemIdField_);
  t.Widget("Panel/Pages/resources/ItemRow/ItemCount", &CheatPanel::itemCountField_);
  t.Click("Panel/Pages/resources/ItemRow/GetItem", &CheatPanel::GetItemFromFields);
  t.Click("Panel/Pages/resources/Grid/AddGold", &CheatPanel::AddGold100000);
  t.Click("Panel/Pages/resources/Grid/AddCrystals", &CheatPanel::AddCrystals100000);
  t.Click("Panel/Pages/resources/Grid/AddTokens", &CheatPanel::Add200Tokens);
  t.Click("Panel/Pages/resources/Grid/AddTokensInStage", &CheatPanel::Add200TokensInStage);
  t.Click("Panel/Pages/resources/Grid/FullEnergy", &CheatPanel::FullEnergy);
  t.Click("Panel/Pages/resources/Grid/FullExpeditionEnergy", &CheatPanel::FullExpeditionEnergy);
  // A click carries no argument, so With fixes one at compile time: this press runs
  // AddItemResource(1000), and the boss buttons below share GoToBoss with 1 and 2.
  t.Click("Panel/Pages/resources/Grid/AddItemResource", &CheatPanel::With<&CheatPanel::AddItemResource, 1000>);
  t.Click("Panel/Pages/hero/Grid/ImmortalOn", &CheatPanel::ImmortalOn);
  t.Click("Panel/Pages/hero/Grid/ImmortalOff", &CheatPanel::ImmortalOff);
  t.Click("Panel/Pages/hero/Grid/CritChance", &CheatPanel::With<&CheatPanel::CritChance, 1.0f>);
  t.Click("Panel/Pages/hero/Grid/Damage", &CheatPanel::With<&CheatPanel::Damage, 100000>);
  t.Click("Panel/Pages/hero/Grid/OneMillionHp", &CheatPanel::OneMillionHp);
  t.Click("Panel/Pages/hero/Grid/SetShieldHp", &CheatPanel::With<&CheatPanel::SetShieldHp, 500>);
  t.Click("Panel/Pages/hero/Grid/GetDamage", &CheatPanel::With<&CheatPanel::GetDamage, 100>);
  t.Click("Panel/Pages/hero/Grid/HeroLevelUp", &CheatPanel::HeroLevelUp);
  t.Click("Panel/Pages/hero/Grid/GoToBoss1", &CheatPanel::With<&CheatPanel::GoToBoss, 1>);
  t.Click("Panel/Pages/hero/Grid/GoToBoss2", &CheatPanel::With<&CheatPanel::GoToBoss, 2>);
  t.Click("Panel/Pages/battlepass/Grid/ActivateBattlePass", &CheatPanel::ActivateBattlePass);
  t.Click("Panel/Pages/battlepass/Grid/StopBattlePass", &CheatPanel::StopBattlePass);
  t.Click("Panel/Pages/gameProgress/Grid/AddAccountExp100", &CheatPanel::With<&CheatPanel::AddAccountExp, 100.0f>);
  t.Click("Panel/Pages/gameProgress/Grid/AddAccountExp1000", &CheatPanel::With<&CheatPanel::AddAccountExp, 1000.0f>);
  t.Click("Panel/Pages/gameProgress/Grid/AddDay", &CheatPanel::AddDayPlusOne);
  t.Click("Panel/Pages/gameProgress/Grid/RemoveDay", &CheatPanel::AddDayMinusOne);
  t.Click("Panel/Pages/gameProgress/Grid/ResetDays", &CheatPanel::ResetDays);
  t.Click("Panel/Pages/gameProgress/Grid/NextLevel", &CheatPanel::NextLevel);
  t.Click("Panel/Pages/stage/Grid/FinishLevel", &CheatPanel::FinishLevel);
  t.Click("Panel/Pages/stage/Grid/ShowMobsOnSpawners", &CheatPanel::ShowMobsOnSpawners);
  t.Click("Panel/Pages/stage/Grid/ShowTestDamage", &CheatPanel::ShowTestDamage);
  t.Click("Panel/Pages/stage/Grid/HideTestDamage", &CheatPanel::HideTestDamage);
  t.Click("Panel/Pages/network/Grid/SetEu", &CheatPanel::SetEu);
  t.Click("Panel/Pages/network/Grid/SetRu", &CheatPanel::SetRu);
  t.Click("Panel/Pages/network/Grid/SetTcp", &CheatPanel::SetTcp);
  t.Click("Panel/Pages/network/Grid/SetUdp", &CheatPanel::SetUdp);
  t.Click("Panel/Pages/network/Grid/SetUseBestRegionOff", &CheatPanel::SetUseBestRegionOff);
  t.Click("Panel/Pages/network/Grid/GetMaster", &CheatPanel::GetMaster);
  t.Click("Panel/Pages/network/Grid/CahangeMaster", &CheatPanel::CahangeMaster);
  t.Click("Panel/Pages/network/Grid/Ping", &CheatPanel::Ping);
  t.Click("Panel/Pages/network/Grid/TogglePhotonStat", &CheatPanel::TogglePhotonStat);
  t.Click("Panel/Pages/network/Grid/ShowMasterStar", &CheatPanel::ShowMasterStar);
  t.Click("Panel/Pages/network/Grid/ShowConnectionGradeTable", &CheatPanel::ShowConnectionGradeTable);
  t.Click("Panel/Pages/network/Grid/ResetGrade", &CheatPanel::ResetGrade);
  t.Click("Panel/Pages/network/Grid/SlaveOn", &CheatPanel::SlaveOn);
  t.Click("Panel/Pages/network/Grid/SlaveOff", &CheatPanel::SlaveOff);
  t.Click("Panel/Pages/data/Grid/ManualReauth", &CheatPanel::ManualReauth);
  t.Click("Panel/Pages/data/Grid/HeartbeatOn", &CheatPanel::With<&CheatPanel::SetHearthBeatActive, true>);
  t.Click("Panel/Pages/data/Grid/HeartbeatOff", &CheatPanel::With<&CheatPanel::SetHearthBeatActive, false>);
  t.Click("Panel/Pages/expedition/Grid/NextExpeditionLevel", &CheatPanel::NextExpeditionLevel);
  t.Click("Panel/Pages/expedition/Grid/SkipExpedition", &CheatPanel::SkipExpedition);
  t.Click("Panel/Pages/expedition/Grid/ResetExpedition", &CheatPanel::ResetExpedition);
  t.Widget("Panel/Pages/group/IdRow/PlayerId", &CheatPanel::inputFieldID_);
  t.Click("Panel/Pages/group/Grid/InviteToGroup", &CheatPanel::InviteToGroup);
  t.Click("Panel/Pages/group/Grid/ExcludeFromGroup", &CheatPanel::ExcludeFromGroup);
  t.Click("Panel/Pages/group/Grid/LeaveFromGroup", &CheatPanel::LeaveFromGroup);
  t.Click("Panel/Pages/group/Grid/DisbandGroup", &CheatPanel::DisbandGroup);
  t.Click("Panel/Pages/group/Grid/ShowGroupStats", &CheatPanel::ShowGroupStats);
  t.Click("Panel/Pages/group/Grid/HideGroupStats", &CheatPanel::HideGroupStats);
  t.Click("Panel/Pages/friends/Grid/DeleteFriends", &CheatPanel::DeleteFriends);
  t.Click("Panel/Pages/survival/Grid/WinSurvival", &CheatPanel::WinSurvival);
  t.Click("Panel/Pages/survival/Grid/StopLastStandTimer", &CheatPanel::StopLastStandTimer);
  t.Click("Panel/Pages/abTest/Grid/ChestATest", &CheatPanel::ChestATest);
  t.Click("Panel/Pages/abTest/Grid/ChestBTest", &CheatPanel::ChestBTest);
  t.Click("Panel/Pages/abTest/Grid/ATest", &CheatPanel::ATest);
  t.Click("Panel/Pages/abTest/Grid/BTest", &CheatPanel::BTest);
  t.Click("Panel/Pages/abTest/Grid/CTest", &CheatPanel::CTest);
  t.Click("Panel/Pages/quests/Grid/AddSeasonQuests", &CheatPanel::AddSeasonQuests);
  t.Click("Panel/Pages/quests/Grid/RegenenerateDailyQuests", &CheatPanel::RegenenerateDailyQuests);
  t.Click("Panel/Pages/heroes/Grid/OpenAllHeroes", &CheatPanel::OpenAllHeroes);
  t.Click("Panel/Pages/heroes/Grid/UnlockHero", &CheatPanel::UnlockNinja);
  t.Click("Panel/Pages/heroes/Grid/UnlockSkin", &CheatPanel::UnlockSkin);
  t.Click("Panel/Pages/heroes/Grid/UnlockAllSkins", &CheatPanel::UnlockAllSkins);
  t.Click("Panel/Pages/heroes/Grid/AddHeroPower", &CheatPanel::With<&CheatPanel::AddHeroPower, 100>);
  t.Click("Panel/Pages/heroes/Grid/AddHeroPoints", &CheatPanel::With<&CheatPanel::AddHeroPoints, 50>);
  t.Click("Panel/Pages/quality/Grid/LowQuality", &CheatPanel::LowQuality);
  t.Click("Panel/Pages/quality/Grid/HighQuality", &CheatPanel::HighQuality);
  t.Click("Panel/Pages/quality/Grid/SetQuality0", &CheatPanel::With<&CheatPanel::SetQuality, 0>);
  t.Click("Panel/Pages/quality/Grid/SetQuality1", &CheatPanel::With<&CheatPanel::SetQuality, 1>);
  t.Click("Panel/Pages/quality/Grid/SetQuality2", &CheatPanel::With<&CheatPanel::SetQuality, 2>);
  t.Click("Panel/Pages/quality/Grid/SetQuality3", &CheatPanel::With<&CheatPanel::SetQuality, 3>);
  // The number becomes the enum value as it stands. On these buttons 0 is the high setting and
  // larger numbers mean less, so the enums in the settings must keep that order.
  t.Click("Panel/Pages/quality/Grid/FxHigh", &CheatPanel::With<&CheatPanel::FxQuality, 0>);
  t.Click("Panel/Pages/quality/Grid/FxLow", &CheatPanel::With<&CheatPanel::FxQuality, 1>);
  t.Click("Panel/Pages/quality/Grid/ExplosionsHigh", &CheatPanel::With<&CheatPanel::ProjectilesExplosionsQuality, 0>);
  t.Click("Panel/Pages/quality/Grid/ExplosionsLow", &CheatPanel::With<&CheatPanel::ProjectilesExplosionsQuality, 1>);
  t.Click("Panel/Pages/quality/Grid/ExplosionsOff", &CheatPanel::With<&CheatPanel::ProjectilesExplosionsQuality, 2>);
  t.Click("Panel/Pages/quality/Grid/ProjectilesHigh", &CheatPanel::With<&CheatPanel::SetProjectileQuality, 0>);
  t.Click("Panel/Pages/quality/Grid/ProjectilesLow", &CheatPanel::With<&CheatPanel::SetProjectileQuality, 1>);
  t.Click("Panel/Pages/quality/Grid/ProjectilesNoGlow", &CheatPanel::With<&CheatPanel::SetProjectileQuality, 2>);
  t.Click("Panel/Pages/quality/Grid/ShadowsOn", &CheatPanel::ShadowsOn);
  t.Click("Panel/Pages/quality/Grid/ShadowsOff", &CheatPanel::ShadowsOff);
  t.Click("Panel/Pages/quality/Grid/CastFxOn", &CheatPanel::CastFxOn);
  t.Click("Panel/Pages/quality/Grid/CastFxOff", &CheatPanel::CastFxOff);
  t.Click("Panel/Pages/quality/Grid/SpawnFxOn", &CheatPanel::SpawnFxOn);
  t.Click("Panel/Pages/quality/Grid/SpawnFxOff", &CheatPanel::SpawnFxOff);
  t.Click("Panel/Pages/quality/Grid/DeathFxOn", &CheatPanel::DeathFxOn);
  t.Click("Panel/Pages/quality/Grid/DeathFxOff", &CheatPanel::DeathFxOff);
  t.Click("Panel/Pages/quality/Grid/FootDustOn", &CheatPanel::FootDustOn);
  t.Click("Panel/Pages/quality/Grid/FootDustOff", &CheatPanel::FootDustOff);
  t.Click("Panel/Pages/fps/Grid/SetFps1000", &CheatPanel::SetFps1000);
  t.Click("Panel/Pages/fps/Grid/SetFps30", &CheatPanel::SetFps30);
  t.Click("Panel/Pages/fps/Grid/ShowFps", &CheatPanel::ShowFPS);
  t.Click("Panel/Pages/fps/Grid/HideFps", &CheatPanel::HideFPS);
  t.Click("Panel/Pages/heroicChallenge/Grid/AddPoints", &CheatPanel::With<&CheatPanel::HeroicChallengeAddPoints, 100>);
  t.Click("Panel/Pages/heroicChallenge/Grid/AddNewPoints", &CheatPanel::With<&CheatPanel::HeroicChallengeAddNewPoints, 100>);
  t.Click("Panel/Pages/heroicChallenge/Grid/ActivateheroicPass", &CheatPanel::ActivateheroicPass);
}

CheatPanel* CheatPanel::Get() {
  State& state = engine::ClientStatic<State>();
  // Awake normally fills this in; the search serves a caller that comes before the panel's Awake.
  // Only a hit is remembered.
  if (!state.remembered) state.remembered = engine::FindObjectOfType<CheatPanel>();
  return state.remembered.get();
}

int CheatPanel::GetDays() {
  // Off, the tools do not exist: no day offset reaches any clock.
  if (!DeveloperSetting::IsOn()) return 0;
  const State& state = engine::ClientStatic<State>();
  // SetDaysReader is also what registers State with TimeManager, so the clock does not come here
  // before a reader is installed. A direct caller that is too early gets 0 and the error.
  if (!state.daysReader) {
    engine::Log::Error("prefs isn't ready");
    return 0;
  }
  return state.daysReader();
}

void CheatPanel::SetDaysReader(std::function<int()> reader) {
  State& state = engine::ClientStatic<State>();
  // Stored before the registration, so the first clock reading that arrives through State already
  // finds it. A later call replaces the reader and registers the same State again.
  state.daysReader = std::move(reader);
  core::TimeManager::SetDayOffsetReader(&state);
}

bool CheatPanel::showCountedDamage() { return engine::ClientStatic<State>().showCountedDamage; }

void CheatPanel::SetShowCountedDamage(bool on) { engine::ClientStatic<State>().showCountedDamage = on; }

void CheatPanel::Awake() {
  State& state = engine::ClientStatic<State>();
  // The panel is kept across scene loads, so a scene that carries its own brings a second one. The
  // newcomer removes itself before it touches any shared state, and the first panel stays as it
  // was.
  if (state.remembered && state.remembered.get() != this) {
    engine::Destroy(gameObject());
    return;
  }
  state.remembered = this;
  engine::DontDestroyOnLoad(gameObject());
  if (panel_) panel_->SetActive(false);
  if (m_fpsText) m_fpsText->gameObject().SetActive(false);
  // The two views stay over the scene when the panel closes; a build without them logs their absence.
  groupStats_ = engine::Layouts::Instantiate("GroupStats", &transform());
  mobsOnSpawners_ = engine::Layouts::Instantiate("MobsOnSpawners", &transform());
  // Created once and only switched on and off later. A view that could not be created stays null,
  // and the actions that use it test for that.
  if (groupStats_) groupStats_->SetActive(false);
  if (mobsOnSpawners_) mobsOnSpawners_->SetActive(false);
}

void CheatPanel::OnDestroy() {
  State& state = engine::ClientStatic<State>();
  // A duplicate destroyed by Awake passes through here too; without the comparison it would make
  // State forget the panel that stays.
  if (state.remembered.get() == this) state.remembered = nullptr;
}

void CheatPanel::Update() {
  // Counting runs only while the text is visible. Hiding it resets nothing, so the next showing
  // continues the interval that was interrupted.
  if (m_fpsText && m_fpsText->gameObject().activeInHierarchy()) {
    CountFrame(engine::Time::deltaTime(), engine::Time::timeScale());
  }
}

void CheatPanel::Open() {
  if (panel_) panel_->SetActive(true);
}

void CheatPanel::Close() {
  if (panel_) panel_->SetActive(false);
}

// Looks at the whole hierarchy, so a panel that is switched on under an inactive parent counts as
// closed.
bool CheatPanel::isOpen() const { return panel_ && panel_->activeInHierarchy(); }

void CheatPanel::AddGold100000() { shop::Gold::Add(kCurrencyAmount); }

void CheatPanel::AddCrystals100000() {
  // Earned crystals are added under a source label and then need UpdateCrystals; GetLevelReward
  // uses the same pair of calls.
  shop::Crystals::AddEarned(kCurrencyAmount, "cheat_panel");
  shop::Crystals::UpdateCrystals();
}

void CheatPanel::Add200Tokens() {
  // Saving replaces the balance, so the old amount is read first: 50 tokens become 250. The offers
  // check follows once the new balance is stored.
  shop::Tokens::SaveSimpleTokens(shop::Tokens::GetSimpleTokens() + kTokensAmount);
  Bus().GetEvent<offers::OnPopUpOffersCheckEvent>().Publish();
}

// Only announces the amount; the saved balance that Add200Tokens changes is not touched here.
void CheatPanel::Add200TokensInStage() { Bus().GetEvent<shop::OnCheatSimpleTokensGetEvent>().Publish(kTokensAmount); }

void CheatPanel::GetItem(int ID, int count) {
  // An unknown id stops here, before anything is added or announced.
  const core::Item* item = items::Items::GetItemByID(ID);
  if (!item) {
    engine::Log::Error("CheatPanel: no item with id " + std::to_string(ID));
    return;
  }
  // Added before the event goes out, so a listener that looks into the inventory already finds the
  // item.
  items::Items::AddItem(ID, count);
  Bus().GetEvent<shop::OnGotItemEvent>().Publish(shop::GotItem{item, count});
}

void CheatPanel::GetItemFromFields() {
  const std::string id = itemIdField_ ? itemIdField_->text() : std::string();
  const std::string count = itemCountField_ ? itemCountField_->text() : std::string();
  int idValue = 0;
  int countValue = 0;
  // Both texts must parse and the count must be at least 1: "7" and "0" are refused. Whether the
  // id exists is left to GetItem. A missing field reads as empty text and fails here too.
  if (!engine::TryParseInt(id, idValue) || !engine::TryParseInt(count, countValue) || countValue < 1) {
    engine::Log::Error("CheatPanel: the item id and count must be whole numbers, got \"" + id + "\" and \"" + count + "\"");
    return;
  }
  GetItem(idValue, countValue);
}

void CheatPanel::AddDay(int days) {
  // An absent value counts as 0, and days may be negative: 2 stored and -1 given leaves 1. The
  // total may drop below zero; GetLocalTime then goes back in time, while GetUtcNow ignores the
  // offset.
  backend::NetworkPrefs::SetInt(kDaysKey, backend::NetworkPrefs::GetInt(kDaysKey, 0) + days);
}

void CheatPanel::ResetDays() { backend::NetworkPrefs::SetInt(kDaysKey, 0); }

void CheatPanel::PassTutor() {
  // Stops a second press from writing the chest and token values again or reloading the scene.
  if (backend::TutorialManager::IsPassed()) return;
  shop::TokensChestSlot::SetFirstCheatChest(true);
  shop::Tokens::SaveSimpleTokensGetted(5);
  // The chest and token values are written first, so whatever reacts to the passed tutorial, or
  // loads after it, finds them in place.
  backend::TutorialManager::SetAsPassed();
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  // The room is left before the scene changes, so the client does not stay a member of a room
  // whose scene it has dropped.
  if (client.inRoom()) client.LeaveRoom(true);
  engine::SceneManager::Get().LoadScene("LoadingScene");
}

void CheatPanel::ImmortalOn() {
  // Without a local hero the press does nothing, and no warning is logged.
  if (auto* health = HeroHealth()) health->SetCheatImmortal(true);
}

void CheatPanel::ImmortalOff() {
  if (auto* health = HeroHealth()) health->SetCheatImmortal(false);
}

void CheatPanel::RegenerateSkinsOffers() { Bus().GetEvent<offers::OnRegenerateSkinsOffersClickEvent>().Publish(); }

void CheatPanel::RefreshDailyDeals() { Bus().GetEvent<offers::OnDailyOffersForceRefreshEvent>().Publish(); }

void CheatPanel::LowQuality() { settings::GameQualityController::SetLowQuality(); }

void CheatPanel::HighQuality() { settings::GameQualityController::SetHighQuality(); }

void CheatPanel::FullEnergy() {
  auto* energy = engine::FindObjectOfType<backend::Energy>(true);
  if (!energy) {
    engine::Log::Warning("CheatPanel: FullEnergy is not available without the energy widget");
    return;
  }
  energy->SetmaxEnergy();
}

// The member pointer chooses which flag to set, so one method can serve all the on and off
// switches. Like SetQualityField it edits a copy, but a bool needs no range test.
void CheatPanel::SwitchEffect(bool settings::GameQualitySettings::*flag, bool on) {
  settings::GameQualitySettings changed = settings::GameQualityController::settings();
  changed.*flag = on;
  settings::GameQualityController::SetSettings(changed);
}

void CheatPanel::HideCanvases() { Bus().GetEvent<OnHideCanvasesCheatEvent>().Publish(true); }

void CheatPanel::ShowCanvases() { Bus().GetEvent<OnHideCanvasesCheatEvent>().Publish(false); }

void CheatPanel::ResetCanvases() { Bus().GetEvent<OnResetCanvasesEvent>().Publish(); }

void CheatPanel::ResetSafeZone() { Bus().GetEvent<ui::OnResetSafeZoneEvent>().Publish(); }

void CheatPanel::StopLastStandTimer() { Bus().GetEvent<CheatStopLastStandTimer>().Publish(); }

void CheatPanel::ShowFPS() {
  if (m_fpsText) m_fpsText->gameObject().SetActive(true);
}

void CheatPanel::HideFPS() {
  if (m_fpsText) m_fpsText->gameObject().SetActive(false);
}

// Averages the rates of single frames over UpdateInterval, then refreshes the text. At a time
// scale of 1, frames of 0.01 s and 0.03 s give rates of 100 and 33.3 and so show 66.67, not the 50
// that two frames in 0.04 s would give.
void CheatPanel::CountFrame(float frameTime, float timeScale) {
  m_timeleft -= frameTime;
  // A zero frame time would divide by zero. Such a frame adds no rate but is still counted, which
  // lowers the average; it also takes nothing from m_timeleft, so a standstill never completes the
  // interval.
  if (frameTime > 0) m_accum += timeScale / frameTime;
  ++m_frames;
  if (m_timeleft > 0) return;
  m_fps = m_frames > 0 ? m_accum / static_cast<float>(m_frames) : 0.0f;
  // Fits the largest positive float: five characters of label, 39 digits, the point, two decimals
  // and the terminator make 48. snprintf would cut anything longer.
  char line[48];
  std::snprintf(line, sizeof line, "FPS: %.2f", static_cast<double>(m_fps));
  if (m_fpsText) {
    m_fpsText->set_text(line);
    // Below 30 is red, from 30 to just under 50 yellow, and from 50 up green. The test uses the
    // unrounded value, so 29.996 prints as 30.00 and is still red.
    if (m_fps < 30) {
      m_fpsText->set_color(engine::Color(1, 0, 0, 1));
    } else if (m_fps < 50) {
      m_fpsText->set_color(engine::Color(1, 0.92156863f, 0.015686275f, 1));
    } else {
      m_fpsText->set_color(engine::Color(0, 1, 0, 1));
    }
  }
  // Set afresh, not added to, so the overshoot of a long frame is dropped and one hitch does not
  // cause a row of refreshes.
  m_timeleft = UpdateInterval;
  m_accum = 0;
  m_frames = 0;
}


void CheatPanel::AddAccountExp(float experience) {
  // A table wired to the panel wins over the shared one.
  const core::AccountLevelData& table = accountLevelData_ ? *accountLevelData_ : core::AccountLevelData::Get();
  float progress = backend::AccountLevel::GetCurProgress();
  int level = backend::AccountLevel::GetCurLevel();
  float requirement = static_cast<float>(table.Item(level).experience);
  // Experience is paid in whole steps of a thirtieth of the level's need, so the last step may
  // overpay. With 250 of 300 reached and 100 to add, five steps of 10 complete the level; if the
  // next level needs 600, the remaining 50 takes three steps of 20 and ends at 60.
  float step = requirement / 30.0f;
  // A level table without experience would never let the loop end.
  while (experience > 0 && step > 0) {
    progress += step;
    experience -= step;
    if (progress >= requirement) {
      ++level;
      // The row of the level just reached gives both the reward for reaching it and the need for
      // the next one, so step must be worked out again here.
      const core::AccountProgressData& reached = table.Item(level);
      requirement = static_cast<float>(reached.experience);
      step = requirement / 30.0f;
      GetLevelReward(reached.reward);
      // What exceeds the requirement is dropped: at 295 of 300, a step of 10 raises the level and
      // starts it at 0, not at 5.
      progress = 0;
    }
  }
  // Progress and level are stored once, after the loop, and UpdateAccountLevel comes last so that
  // it works with both new values. The rewards were already handed out inside the loop.
  backend::AccountLevel::SetCurProgress(progress);
  backend::AccountLevel::SetCurLevel(level);
  backend::AccountLevel::UpdateAccountLevel();
}

void CheatPanel::GetLevelReward(const core::ProgressReward& reward) {
  // Adds to the level gold already waiting, so several levels gained in one AddAccountExp call
  // accumulate. A reward of zero skips its branch and triggers no update.
  if (reward.gold != 0) shop::Gold::SetLevelGold(shop::Gold::GetLevelGold() + reward.gold);
  if (reward.crystals != 0) {
    shop::Crystals::AddEarned(reward.crystals, "cheat_panel");
    shop::Crystals::UpdateCrystals();
  }
}

void CheatPanel::AddItemResource(int amount) {
  items::ItemsController* owned = items::ItemsController::Get();
  // NotAvailable returns void, which lets a void method warn and leave in one statement; other
  // actions use the same form.
  if (!owned) return NotAvailable("AddItemResource");
  owned->AddItemResourceAndSave(amount);
}

void CheatPanel::FullExpeditionEnergy() {
  modes::ExpeditionEnergy* energy = modes::ExpeditionEnergy::Get();
  if (!energy) return NotAvailable("FullExpeditionEnergy");
  // Adds a full bar on top of what is there, not just the missing part; any upper limit is up to
  // AddEnergy.
  energy->AddEnergy(energy->maxEnergy());
}

void CheatPanel::OpenAllHeroes() {
  if (heroes::HeroesController* roster = Roster("OpenAllHeroes")) roster->OpenAllHeroes();
}

void CheatPanel::UnlockHero(const std::string& name) {
  heroes::HeroesController* roster = Roster("UnlockHero");
  if (!roster) return;
  // The name is tested before the roster is asked to open anything, so a mistyped one changes
  // nothing and starts no coroutine.
  if (!roster->GetHeroConfig(name)) {
    engine::Log::Error("CheatPanel: no hero named " + name);
    return;
  }
  roster->CheckHeroControllerAndOpenHero(name);
  // The roster may still be loading: the unlock is told once the hero is there.
  StartCoroutine([](std::string hero) -> engine::Routine {
    // A vanished roster ends the wait too, as isLoaded could then never turn true. The hero's name
    // is a by-value parameter, which the coroutine frame keeps; a capture would be gone with the
    // temporary lambda after the first suspension.
    co_await engine::WaitUntil{[] {
      const heroes::HeroesController* owner = heroes::HeroesController::Get();
      return !owner || owner->isLoaded();
    }};
    // Fetched again, because a pointer taken before the wait may no longer be valid.
    const heroes::HeroesController* owner = heroes::HeroesController::Get();
    if (!owner) co_return;
    // If the hero is still not in the roster, only the general update below is published.
    if (player::HeroData* data = owner->GetHeroDataByName(hero)) Bus().GetEvent<heroes::OnHeroUnlockEvent>().Publish(data);
    PublishHeroesUpdate();
  }(name));
}

void CheatPanel::UnlockSkin() {
  heroes::HeroesController* roster = Roster("UnlockSkin");
  if (!roster) return;
  const player::HeroData* owned = roster->GetHeroDataByName(heroName_);
  // A skin can be opened only for a hero that the roster returns data for, and both events below
  // need its config.
  if (!owned || !owned->config) return;
  // The first event passes a pointer to this local, so a listener must copy what it wants to keep.
  // The shop event carries its own value.
  heroes::OnNewHeroSkinOpenEventArgs args{owned->config, skinName_};
  Bus().GetEvent<heroes::OnNewHeroSkinOpenEvent>().Publish(&args);
  Bus().GetEvent<shop::OnHeroSkinUnlockEvent>().Publish(shop::HeroSkinUnlock{owned->config, skinName_});
  PublishHeroesUpdate();
}

void CheatPanel::UnlockAllSkins() {
  heroes::HeroesController* roster = Roster("UnlockAllSkins");
  if (!roster) return;
  for (const player::HeroConfig* config : roster->GetOwnedHeroesConfigs()) {
    for (const player::HeroSkinConfig& skin : config->skins) {
      // Skins that are open already are passed over, so listeners are not told of them again.
      if (skin.isOpen) continue;
      heroes::OnNewHeroSkinOpenEventArgs args{config, skin.skinName};
      // The loops still walk the hero and skin lists at this point, so a listener that runs within
      // Publish must not add or remove entries in them.
      Bus().GetEvent<heroes::OnNewHeroSkinOpenEvent>().Publish(&args);
    }
  }
  // One update closes the whole batch, in place of one per skin.
  PublishHeroesUpdate();
}

void CheatPanel::AddHeroPower(int power) {
  heroes::HeroesController* roster = Roster("AddHeroPower");
  if (!roster) return;
  if (player::HeroData* current = roster->GetCurrentHeroData()) roster->UpdateHeroProgress(*current, power);
  PublishHeroesUpdate();
}

void CheatPanel::AddHeroPoints(int points) {
  heroes::HeroesController* roster = Roster("AddHeroPoints");
  if (!roster) return;
  // AddHeroPoints takes the config by reference, so both the hero and its config have to exist
  // before the call.
  if (player::HeroData* current = roster->GetCurrentHeroData(); current && current->config) {
    roster->AddHeroPoints(*current->config, points);
  }
}

void CheatPanel::CritChance(float value) {
  // Replaces the base value, so a second press changes nothing further.
  if (player::PlayerParams* params = HeroParams()) params->critChance.baseValue = value;
}

void CheatPanel::Damage(int value) {
  // The stat behind this action is skillPower; its base is overwritten, not increased.
  if (player::PlayerParams* params = HeroParams()) params->skillPower.baseValue = static_cast<float>(value);
}

void CheatPanel::OneMillionHp() {
  player::PlayerParams* params = HeroParams();
  player::PlayerHealth* health = HeroHealth();
  // Both parts are required before either changes, so the maximum is never raised without the
  // health following.
  if (!params || !health) return;
  // The maximum goes up first, so that SetHealth does not meet the old limit. Each press adds
  // another million to the maximum but sets health to one million, so after a second press the
  // hero is no longer at full health.
  params->maxHp.AddAdditiveValue(1000000);
  health->SetHealth(1000000);
}

void CheatPanel::SetShieldHp(int value) {
  engine::GameObject* hero = Hero();
  player::Shield* shield = hero ? hero->GetComponent<player::Shield>() : nullptr;
  // Negative amounts count as an empty shield: -5 becomes 0.
  if (shield) shield->SetHealth(std::max(0, value));
}

void CheatPanel::GetDamage(int value) {
  // Sends a hit through Damage, not SetHealth, so the rules inside that method apply to it.
  if (player::PlayerHealth* health = HeroHealth()) health->Damage(value, -1, nullptr, engine::Vector3(), false, false, nullptr);
}

void CheatPanel::HeroLevelUp() {
  engine::GameObject* hero = Hero();
  player::Experience* experience = hero ? hero->GetComponent<player::Experience>() : nullptr;
  if (experience) experience->SetLevel(experience->GetCurrentLevel() + 1);
}

void CheatPanel::GoToBoss(int number) {
  engine::GameObject* hero = Hero();
  if (!hero) return;
  const bool expedition = run::GameModeController::GetMode() == run::GameModeType::expedition;
  // In an expedition the number is ignored and -1 is asked for, so both boss buttons lead to the
  // same room.
  mobskills::BossSpawner* room = mobskills::BossSpawner::GetBossSpawner(expedition ? -1 : number);
  // Tested before the collisions are switched off; leaving later would keep them off for good.
  if (!room || !room->GetCenterPoint()) return;
  auto* collisions = hero->GetComponent<player::PlayerColisions>();
  // Off for the jump itself, so the sudden move is not handled as contact; EnablePlayerCollisions
  // turns it on again a frame later.
  if (collisions) collisions->set_enabled(false);
  const engine::Vector3 centre = room->GetCenterPointPosition();
  engine::Transform& at = hero->transform();
  // The centre's own height is never used. For a centre at (10, 3, 20) the hero lands at (10, 0,
  // 20), or in an expedition at (10, 1.5, 20) if it stood at height 1.5.
  at.set_position(engine::Vector3(centre.x, expedition ? at.position().y : 0.0f, centre.z));
  if (collisions) StartCoroutine(EnablePlayerCollisions(collisions));
}

engine::Routine CheatPanel::EnablePlayerCollisions(engine::Ref<engine::Component> collisions) {
  co_await engine::NextFrame{};
  // The hero may have been destroyed during the frame, so the reference is tested again after the
  // wait.
  if (collisions) collisions->set_enabled(true);
}

void CheatPanel::FinishLevel() {
  if (run::GameModeController::GetMode() == run::GameModeType::expedition) {
    // The dungeon number moves on before Win, so whatever Win reads is already the next number.
    // Without a controller the run is still won.
    if (modes::ExpeditionController* expedition = modes::ExpeditionController::Get()) expedition->AddDungeonNumber();
  }
  run::GameManager::Get().Win();
}

void CheatPanel::WinSurvival() {
  // The survival event goes out before the general win, so its listeners are told while the run
  // has not yet been closed by Win.
  Bus().GetEvent<modes::SurvivalModeWinEvent>().Publish();
  run::GameManager::Get().Win();
}

void CheatPanel::NextLevel() {
  progression::LevelRewardsController* rewards = progression::LevelRewardsController::Get();
  if (!rewards) return NotAvailable("NextLevel");
  rewards->CompleteCurrentMapTasks();
}

void CheatPanel::ShowMobsOnSpawners() {
  // The flag holds what this press will apply, not what is on screen, and flips afterwards, so
  // repeated presses alternate. It flips even when the view is missing.
  if (mobsOnSpawners_) mobsOnSpawners_->SetActive(mobsOnSpawnersState_);
  mobsOnSpawnersState_ = !mobsOnSpawnersState_;
}

void CheatPanel::ActivateBattlePass() { progression::BattlePass::ActivateBattlePass(); }

void CheatPanel::StopBattlePass() { progression::BattlePass::StopBattlePass(); }

void CheatPanel::AddSeasonQuests() {
  progression::QuestController* quests = progression::QuestController::Get();
  if (!quests) return NotAvailable("AddSeasonQuests");
  quests->AddSeasonQuestsTest();
}

void CheatPanel::RegenenerateDailyQuests() {
  progression::QuestController* quests = progression::QuestController::Get();
  if (!quests) return NotAvailable("RegenenerateDailyQuests");
  quests->TestRegenerateQuests();
  // The quests are already replaced at this point; an existing pass panel only has to redraw them.
  if (progression::BattlePassPanel* pass = progression::BattlePassPanel::Get()) pass->UpdateQuests();
}

void CheatPanel::HeroicChallengeAddPoints(int points) {
  // Points change before the update is published, here and in HeroicChallengeAddNewPoints, so a
  // listener reads the new total.
  events::GameEventsManager::Get().AddPoints(points);
  PublishHeroicPassUpdate();
}

void CheatPanel::HeroicChallengeAddNewPoints(int points) {
  events::GameEventsManager::Get().AddNewPoints(points);
  PublishHeroicPassUpdate();
}

void CheatPanel::ActivateheroicPass() {
  const auto& current = events::GameEventsManager::Get().currentEventData();
  if (!current) return;
  // Reached through the manager's own reference, so its live event data changes and not a copy.
  // With no current event the method has already returned.
  current->isHeroicPassActive = true;
  PublishHeroicPassUpdate();
}

void CheatPanel::NextExpeditionLevel() {
  modes::ExpeditionController* expedition = modes::ExpeditionController::Get();
  if (!expedition) return NotAvailable("NextExpeditionLevel");
  // Moves one dungeon on, whereas SkipExpedition moves the expedition number. In both the panel is
  // refreshed after the change, or it would draw the old number.
  expedition->AddDungeonNumber();
  RefreshExpeditionPanel();
}

void CheatPanel::SkipExpedition() {
  modes::ExpeditionController* expedition = modes::ExpeditionController::Get();
  if (!expedition) return NotAvailable("SkipExpedition");
  expedition->AddExpeditionNumber();
  RefreshExpeditionPanel();
}

void CheatPanel::ResetExpedition() {
  modes::ExpeditionController::SetExpeditionNumber(0);
  modes::ExpeditionController::SetDungeonNumber(0);
  modes::ExpeditionController::SetRewardNumber(0);
  // Comes after all three resets, so the running game cannot go on with expedition numbers it has
  // already read.
  engine::Application::Quit();
}

// Feeds the invite, exclude and leave actions. The text goes out as typed, and empty when the
// field is missing; judging it is left to the listeners.
std::string CheatPanel::PlayerId() const { return inputFieldID_ ? inputFieldID_->text() : std::string(); }

void CheatPanel::InviteToGroup() { Bus().GetEvent<social::OnInvitePlayerToGroupClickEvent>().Publish({PlayerId(), true}); }

void CheatPanel::ExcludeFromGroup() { Bus().GetEvent<social::OnExcludeFromGroupClickEvent>().Publish(PlayerId()); }

void CheatPanel::LeaveFromGroup() { Bus().GetEvent<social::OnLeaveFromGroupClickEvent>().Publish(PlayerId()); }

void CheatPanel::DisbandGroup() { Bus().GetEvent<social::OnDisbandGroupClickEvent>().Publish(); }

void CheatPanel::ShowGroupStats() {
  // Showing a missing view is worth a warning; hiding one is not, so HideGroupStats stays quiet.
  if (!groupStats_) return NotAvailable("ShowGroupStats");
  groupStats_->SetActive(true);
}

void CheatPanel::HideGroupStats() {
  if (groupStats_) groupStats_->SetActive(false);
}

void CheatPanel::DeleteFriends() { social::FriendsController::DeleteAllFriends(); }

void CheatPanel::SetEu() {
  if (auto* manager = NetworkManager("SetEu")) manager->UseRegion("eu");
}

void CheatPanel::SetRu() {
  if (auto* manager = NetworkManager("SetRu")) manager->UseRegion("ru");
}

void CheatPanel::SetTcp() {
  if (auto* manager = NetworkManager("SetTcp")) manager->set_protocol(realtime::ConnectionProtocol::Tcp);
}

void CheatPanel::SetUdp() {
  if (auto* manager = NetworkManager("SetUdp")) manager->set_protocol(realtime::ConnectionProtocol::Udp);
}

void CheatPanel::SetUseBestRegionOff() {
  if (auto* manager = NetworkManager("SetUseBestRegionOff")) manager->UseBestRegionOff();
}

void CheatPanel::GetMaster() {
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  // Actor numbers belong to a room, so outside one there is no local number to pass on and no
  // master to replace.
  if (!client.inRoom()) return NotAvailable("GetMaster outside a room");
  client.SetMasterClient(client.localActorNumber());
}

void CheatPanel::CahangeMaster() {
  auto* changer = engine::FindObjectOfType<net::MasterChanger>(true);
  // Searched for at the press, because the object exists only where a scene provides it.
  if (!changer) return NotAvailable("CahangeMaster");
  changer->SetNextMaster();
}

void CheatPanel::Ping() {
  if (auto* manager = NetworkManager("Ping")) manager->ShowPing();
}

void CheatPanel::TogglePhotonStat() {
  hud::PhotonStatisticPanel* stats = hud::PhotonStatisticPanel::Get();
  if (!stats) return NotAvailable("TogglePhotonStat");
  stats->Toggle();
}

// A static switch on PlayerHealth, so it needs no local hero.
void CheatPanel::ShowMasterStar() { player::PlayerHealth::SetMasterStarVisible(true); }

void CheatPanel::ShowConnectionGradeTable() {
  if (auto* data = ConnectionProblems("ShowConnectionGradeTable")) data->ShowTable();
}

void CheatPanel::ResetGrade() {
  if (auto* data = ConnectionProblems("ResetGrade")) data->ResetGrade();
}

void CheatPanel::SlaveOn() {
  // Forces the connection grade to zero. SlaveOff is the same reset that ResetGrade performs, only
  // logged under its own name.
  if (auto* data = ConnectionProblems("SlaveOn")) data->SetZeroGrade();
}

void CheatPanel::SlaveOff() {
  if (auto* data = ConnectionProblems("SlaveOff")) data->ResetGrade();
}

void CheatPanel::ManualReauth() { backend::NetworkPrefs::ManualReauth(); }

void CheatPanel::SetHearthBeatActive(bool active) { backend::NetworkPrefs::SetHeathBeatActive(active); }

void CheatPanel::SetChestVariant(int variant) { backend::ABTestManager::SetChestTest(variant); }

// The variant the game plays by is "MobsABTest"; the analytics name is only reported.
void CheatPanel::SetMobsVariant(int variant) { backend::NetworkPrefs::SetInt("MobsABTest", variant); }

void CheatPanel::SetQuality(int level) {
  // The range comes from the quality levels the build defines: with three of them 0 to 2 are
  // accepted, and the SetQuality3 button logs an error.
  const int count = static_cast<int>(engine::QualitySettings::names().size());
  if (level < 0 || level >= count) {
    engine::Log::Error("CheatPanel: no quality level " + std::to_string(level));
    return;
  }
  engine::QualitySettings::SetQualityLevel(level);
}

void CheatPanel::FxQuality(int quality) {
  // The count has to match the number of values in the enum; a value added there stays out of
  // reach until this number grows.
  SetQualityField(&settings::GameQualitySettings::fxQuality, quality, 2, "FxQuality");
}

void CheatPanel::ProjectilesExplosionsQuality(int quality) {
  SetQualityField(&settings::GameQualitySettings::projectileExplosionFxQuality, quality, 3, "ProjectilesExplosionsQuality");
}

void CheatPanel::SetProjectileQuality(int quality) {
  SetQualityField(&settings::GameQualitySettings::projectileFxQuality, quality, 3, "SetProjectileQuality");
}

void CheatPanel::SetFps1000() { ui::SettingsWindow::SetFPS(60); }

void CheatPanel::SetFps30() { ui::SettingsWindow::SetFPS(30); }

void CheatPanel::LogsShow() { services::DebugConsole::Get().Show(); }

void CheatPanel::ShowADS() { StartCoroutine(ShowVideoWhenReady()); }

engine::Routine CheatPanel::ShowVideoWhenReady() {
  // Each press starts its own wait, so two presses before a video is ready ask for two. While none
  // is ready the routine simply keeps waiting.
  co_await engine::WaitUntil{[] { return backend::AppLovinManager::IsADReady(); }};
  backend::AppLovinManager::ShowRewardedVideo();
}

// The crash reporter keeps the test exception: the process goes on.
void CheatPanel::CrashLyticsTest() { services::CrashReporter::Get().RecordException("test exception please ignore"); }

void CheatPanel::ResetPrefs() {
  // Clears the "DeveloperTools" switch as well, so DeveloperSetting reads as off at the next
  // start. Values in NetworkPrefs, such as the day offset, are not cleared by this call.
  engine::DeviceSettings::DeleteAll();
  // Quitting right after the wipe leaves the running game little chance to write its old settings
  // back.
  engine::Application::Quit();
}

}  // namespace devtools
