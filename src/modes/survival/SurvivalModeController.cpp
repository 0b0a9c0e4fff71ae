/*
 * Starts last-stand runs and hands their settings to the level. A start event is checked by
 * OnStartPlayEventSucces and passed to BeginRun, which stores the run's event, waves and bosses;
 * StartSurvivalMode then connects or goes offline, and a coroutine joins the room and loads the
 * scene. BeginSurvivalLevel fills the same current event from the wave file instead. The getters
 * read whichever event was set last and fall back to empty, 0 or the mode's own values without
 * one.
 */
#include "src/modes/survival/SurvivalModeController.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Singleton.h"
#include "engine/loc/Localization.h"
#include "realtime/RealtimeClient.h"
#include "src/backend/services/GameAnalytics.h"
#include "src/core/data/GameModeLooks.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/events/GameEventChallengeData.h"
#include "src/events/GameEventsEvents.h"
#include "src/modes/EventRunHero.h"
#include "src/modes/survival/SurvivalModeWaves.h"
#include "src/net/connection/PhotonNetworkManager.h"
#include "src/run/GameManagerEvents.h"
#include "src/run/GameModeController.h"
#include "src/run/SceneChanger.h"
#include "src/social/GroupController.h"
#include "src/social/GroupEvents.h"
#include "src/ui/menu/MainMenuUIStateLoader.h"

namespace modes {

namespace {
// Both in seconds: the pause before the fade check, and the one between entering the room and
// loading the scene.
constexpr float kStartWait = 1.0f;
constexpr float kInRoomWait = 0.25f;

bool IsLastStand(events::GameEventType type) {
  return type == events::GameEventType::last_stand || type == events::GameEventType::last_stand_win_streak;
}
}  // namespace

SurvivalModeController* SurvivalModeController::Get() { return engine::Singleton<SurvivalModeController>::Get(); }

void SurvivalModeController::Awake() {
  // A later instance returns before subscribing, so one start event does not begin two runs.
  if (!engine::Singleton<SurvivalModeController>::KeepFirst(*this)) return;
  // A copy of the asset, so SetSurvivalModeData changes this controller's values and not the
  // shared ones.
  survivalModeData_ = SurvivalModeData::Get();
  subs_.Add<events::OnStartPlayEventSuccesEvent>(this, &SurvivalModeController::OnStartPlayEventSucces);
}

// The handlers are bound to this object, so they have to go before it does.
void SurvivalModeController::OnDestroy() { subs_.Clear(); }

float SurvivalModeController::ByPlayers() const {
  const realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  // No room yet would count 0 players and make mobs harmless.
  const int players = client.inRoom() && !client.offlineMode() ? std::max(1, client.playerCount()) : 1;
  // Difficulty 1.5 with 3 players online gives 4.5, and 1.5 when alone.
  return difficult_ * static_cast<float>(players);
}

// --- the survival level ---

void SurvivalModeController::BeginSurvivalLevel() { currentEvent_ = SurvivalModeWaves::Load(); }

// BeginRun does not fill the event's own wave names but keeps its waves in mobsWaves_, so this
// list is for events set in the other ways.
std::vector<dungeon::MobsDataExpedition> SurvivalModeController::GetMobsWavesListSurvival() const {
  return currentEvent_ ? survivalModeData_.GetMobsList(currentEvent_->mobsWaves) : std::vector<dungeon::MobsDataExpedition>{};
}

std::vector<TimeModeElite> SurvivalModeController::GetElites() const {
  return currentEvent_ ? survivalModeData_.GetElitesList(currentEvent_->elitesNames) : std::vector<TimeModeElite>{};
}

// Mini bosses are looked up in the same elites list of the asset; only the names differ.
std::vector<TimeModeElite> SurvivalModeController::GetMiniBosses() const {
  return currentEvent_ ? survivalModeData_.GetElitesList(currentEvent_->minibossesNames) : std::vector<TimeModeElite>{};
}

std::vector<int> SurvivalModeController::GetElitesWaves() const { return currentEvent_ ? currentEvent_->eliteWaves : std::vector<int>{}; }

std::vector<int> SurvivalModeController::GetMiniBossesWaves() const {
  return currentEvent_ ? currentEvent_->minibossesWaves : std::vector<int>{};
}

int SurvivalModeController::GetMobsLevel(int wave) const {
  // With 5 waves, 0 to 4 are valid and 5 gives 0. The sign is tested before the cast, which would
  // turn -1 into a huge index.
  if (!currentEvent_ || wave < 0 || wave >= static_cast<int>(currentEvent_->mobsWaves.size())) return 0;
  return currentEvent_->mobsWaves[static_cast<std::size_t>(wave)].mobsLevel;
}

int SurvivalModeController::GetWaveSpawnDelay(int wave) const {
  if (!currentEvent_ || wave < 0 || wave >= static_cast<int>(currentEvent_->mobsWaves.size())) return 0;
  return currentEvent_->mobsWaves[static_cast<std::size_t>(wave)].spawnDelay;
}

// --- the run's start ---

void SurvivalModeController::OnStartPlayEventSucces(const std::shared_ptr<events::GameEventChallengeData>& data) {
  if (!data || !IsLastStand(data->eventType)) return;
  // The event type alone does not prove the class behind the pointer, so the cast is checked
  // before any run setting is read.
  auto* event = dynamic_cast<eventmodes::LastStandGameEventData*>(data.get());
  if (!event) {
    engine::Log::Error("SurvivalModeController: a last stand start without its run settings; no run");
    return;
  }
  BeginRun(*event);
}

// Takes the event by mutable reference because the lent hero's name is written back into it, where
// other holders of the shared data see it too.
void SurvivalModeController::BeginRun(eventmodes::LastStandGameEventData& event) {
  const bool winStreak = event.eventType == events::GameEventType::last_stand_win_streak;
  difficult_ = event.difficult;
  engine::Json ticket = engine::Json::object();
  ticket[event.isGolenTicketChoose ? "golden_ticket" : "common_ticket"] = 1;
  if (winStreak) {
    backend::GameAnalytics::SendEvent("StartPlayLastStandWinStreak", "start_play_last_stand_win_streak", ticket, true);
  } else {
    backend::GameAnalytics::SendEvent("StartPlayLastStand", "start_play_last_stand", ticket, true);
  }
  run::GameModeController::SetSurvivalMode();
  if (std::string lent = LendEventRunHero({event.heroLevel, event.weaponItem, event.weaponItemLevel, event.chestItem,
                                           event.chestItemLevel});
      !lent.empty()) {
    // An empty name leaves the event's earlier lastHeroName untouched.
    event.lastHeroName = std::move(lent);
  }

  // A fresh event replaces the old one whole, so nothing of the previous run, such as its win
  // count, carries over.
  auto current = std::make_shared<events::SurvivalModeEventData>();
  current->eventType = event.eventType;
  current->levelTime = event.levelTime;
  current->sceneName = winStreak ? kWinStreakArenaScene : kArenaScene;
  if (winStreak) current->eventName = event.eventName;
  currentEvent_ = std::move(current);
  mobsWaves_ = event.mobsWaves;
  lastStandBosses_ = event.lastStandBosses;
  // Comes last because a solo start launches the loading coroutine at once, and the level reads
  // the settings stored above.
  StartSurvivalMode();
}

void SurvivalModeController::StartSurvivalMode() {
  engine::Log::Info("StartSurvivalMode");
  net::PhotonNetworkManager* network = engine::Singleton<net::PhotonNetworkManager>::Get();
  if (!network) {
    engine::Log::Error("SurvivalModeController: no connection manager to join the run's room");
    return;
  }
  if (social::GroupController::isInGroup()) {
    // An earlier solo run may have gone offline, and a party needs the real connection.
    realtime::RealtimeClient::Get().set_offlineMode(false);
    if (social::GroupController::IsLeader()) network->UseBestRegion();
    // The callback may come after this controller is gone, hence the Ref and its test instead of a
    // bare this.
    network->TryConnect([self = engine::Ref<SurvivalModeController>(this)] {
      if (!self) return;
      // Leadership is asked again here, as it may have passed to another member while connecting.
      if (social::GroupController::IsLeader()) {
        core::GlobalEventManager::Get().GetEvent<social::OnGameEventGroupLeaderStartPlayEvent>().Publish();
      }
      self->StartLoading();
    });
  } else {
    network->SetOffline();
    StartLoading();
  }
  // Published for solo and party alike, without waiting for the party's connection, but not when
  // the connection manager is missing.
  core::GlobalEventManager::Get().GetEvent<core::SceneChangeEvent>().Publish();
}

void SurvivalModeController::StartLoading() {
  // A second start replaces the pending load, so two coroutines do not both join the room and load
  // the scene.
  if (loader_) StopCoroutine(loader_);
  loader_ = StartCoroutine(LoadSurvivalModeLevel());
}

engine::Routine SurvivalModeController::LoadSurvivalModeLevel() {
  co_await engine::WaitForSeconds{kStartWait};
  co_await engine::WaitWhile{run::SceneChanger::IsFading};
  net::PhotonNetworkManager* network = engine::Singleton<net::PhotonNetworkManager>::Get();
  if (!network) {
    engine::Log::Error("SurvivalModeController: no connection manager to join the run's room");
    // Cleared on both ways out, so StartLoading does not try to stop a coroutine that has ended.
    loader_ = {};
    co_return;
  }
  // In a party the connection manager joins the party's room instead.
  network->JoinRoom(kRoomName);
  // Joining finishes some time after the call, and the player count below means something only
  // inside the room.
  co_await engine::WaitUntil{[] { return realtime::RealtimeClient::Get().inRoom(); }};
  ui::MainMenuUIStateLoader::SetHeroicPassWindow();
  co_await engine::WaitForSeconds{kInRoomWait};
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  // The others follow the first one's scene.
  if (client.playerCount() == 1) client.LoadLevel(kSceneName);
  loader_ = {};
}

// --- look-ups ---

int SurvivalModeController::DifficultIndex() const {
  const auto* quests =
      currentEvent_ ? dynamic_cast<const events::SurvivalModeQuestData*>(currentEvent_->questData.get()) : nullptr;
  if (!quests) return 0;
  const int last = static_cast<int>(quests->damageDifficultCoefs.size()) - 1;
  // With 4 coefficients the last index is 3: 2 wins give 2 and 6 wins give 3. An empty list makes
  // last -1, which the outer max lifts to 0.
  return std::max(0, std::min(currentEvent_->winCounts, last));
}

std::string SurvivalModeController::GetDifficultText() const {
  const std::size_t index = static_cast<std::size_t>(DifficultIndex());
  const std::vector<std::string>& names = survivalModeData_.difficultNames;
  // The index is clamped to the quest's coefficients, not to this list, so a shorter list of names
  // has to be caught here.
  return index < names.size() ? engine::Localization::Translate(names[index]) : std::string();
}

engine::Color SurvivalModeController::GetDifficultColor() const {
  const std::size_t index = static_cast<std::size_t>(DifficultIndex());
  const std::vector<engine::Color>& colors = survivalModeData_.difficultColors;
  // Guarded like the names, since the colours are a list of their own and may have another length.
  return index < colors.size() ? colors[index] : engine::Color::white;
}

std::string SurvivalModeController::GetMapName() const {
  const bool named = currentEvent_ && !currentEvent_->eventName.empty();
  return engine::Localization::Translate(named ? currentEvent_->eventName : survivalModeData_.eventName);
}

// Unlike GetMapName, this ignores the current event's name.
std::string SurvivalModeController::GetEventName() const {
  return engine::Localization::Translate(survivalModeData_.eventName);
}

// The mode's look where it is presented elsewhere, so a survival event shows one icon everywhere.
const std::string& SurvivalModeController::GetEventIcon() const { return core::GameModeLooks::Get().lastStand.icon; }

}  // namespace modes
