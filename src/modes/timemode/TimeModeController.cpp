/*
 * Prepares a time mode run and keeps its clock, kill rewards and time bonuses. A heroic challenge
 * start goes through BuildRun, which picks a map, converts the waves, gathers elites and pool
 * sizes, switches the game mode and starts LoadRun to join the room and load the scene.
 * SetCurrentEvent also sets map, waves and elites, but loads nothing. Later scene loads fill the
 * mob pools from the stored sizes, while bus events start, refill or extend the timer. Most map
 * look-ups go through levelNumber_, an index into levelsData, so it has to be set before they are
 * asked.
 */
#include "src/modes/timemode/TimeModeController.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <memory>
#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Template.h"
#include "engine/Singleton.h"
#include "engine/loc/Localization.h"
#include "realtime/RealtimeClient.h"
#include "src/backend/services/GameAnalytics.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/pools/PoolsManager.h"
#include "src/eventmodes/HeroicChallengeGameEventData.h"
#include "src/events/GameEventChallengeData.h"
#include "src/events/GameEventsEvents.h"
#include "src/events/GameEventsManager.h"
#include "src/mobs/GeneratedSpawnLists.h"
#include "src/modes/EventRunHero.h"
#include "src/modes/PointsEvents.h"
#include "src/modes/timemode/TimeModeEvents.h"
#include "src/net/connection/PhotonNetworkManager.h"
#include "src/player/health/HealthEvents.h"
#include "src/player/health/PlayerHealth.h"
#include "src/run/LocalHero.h"
#include "src/run/GameManager.h"
#include "src/run/GameManagerEvents.h"
#include "src/run/GameModeController.h"
#include "src/run/GameModeEvents.h"
#include "src/run/SceneChanger.h"
#include "src/ui/JihnInteractEvents.h"
#include "src/ui/WorldCanvasDrawer.h"
#include "src/ui/menu/MainMenuUIStateLoader.h"
#include "src/ui/modes/ModeButtonEvents.h"

namespace modes {

namespace {

constexpr float kTimeTipRise = 3.0f;

// Returns the entry at index, held within the list: with three entries, index 5 gives the third
// and -1 the first. An empty list gives null, which callers turn into their own default. The
// pointer goes stale once the vector is changed.
template <class T>
const T* Clamped(const std::vector<T>& list, int index) {
  if (list.empty()) return nullptr;
  return &list[std::min(static_cast<std::size_t>(std::max(index, 0)), list.size() - 1)];
}

// The list must not be empty; callers check first. The size is passed as the upper bound, so this
// relies on the integer Range excluding it.
template <class T>
const T& Drawn(const std::vector<T>& list) {
  return list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}

bool IsTimeMode() { return run::GameModeController::gameMode() == run::GameModeType::time; }

// The spawn areas' form of the named waves: one list, each mob kind with its waves of packs.
core::MobsSpawnList ConvertToMobsSpawnList(const std::vector<dungeon::MobsDataExpedition>& source) {
  core::MobsSpawnList list;
  list.name = TimeModeController::kMobsListName;
  list.mobs.reserve(source.size());
  for (const dungeon::MobsDataExpedition& entry : source) {
    core::MobSpawnData& mob = list.mobs.emplace_back();
    mob.canSpawn = true;
    mob.mobPrefab = entry.prefab;
    mob.config = entry.config.ConvertToMobSpawnConfig();
    // The wave part is optional and SetMobsToDynamicPool skips mobs without it, so it is created
    // here even when the entry has no waves.
    core::MobsWaves& waves = mob.wave.emplace();
    for (const dungeon::MobWaveExpedition& wave : entry.waves) {
      core::MobsWave& converted = waves.mobsWaves.emplace_back();
      for (const dungeon::MobGroupExpedition& group : wave.group) {
        mobs::MobPacks& packs = converted.packsGroup.emplace_back();
        packs.spawnTime = group.spawnTime;
        for (const dungeon::MobPackExpedition& pack : group.pack) {
          mobs::MobGroup& spawned = packs.pack.emplace_back();
          spawned.config = pack.config.ConvertToMobSpawnConfig();
          spawned.count = pack.count;
          // Every converted group starts at level 1, whatever the source entry holds; the map's
          // extra levels come separately from GetMobsLevel.
          spawned.level = 1;
          spawned.prefab = pack.prefab;
          spawned.spawnTime = pack.spawnTime;
        }
      }
    }
  }
  return list;
}

// Sums counts per template, so each name has a single row. The search is linear and rows stay in
// the order the names were first met.
void AddToPool(std::vector<std::pair<std::string, int>>& sizes, const std::string& templateName, int count) {
  auto found = std::find_if(sizes.begin(), sizes.end(), [&](const auto& row) { return row.first == templateName; });
  if (found == sizes.end()) {
    sizes.emplace_back(templateName, count);
  } else {
    found->second += count;
  }
}

}  // namespace

TimeModeController* TimeModeController::Get() { return engine::Singleton<TimeModeController>::Get(); }

bool TimeModeController::isUnlock() { return backend::NetworkPrefs::GetInt(kUnlockKey, 0) == 1; }

void TimeModeController::UnlockMode() { backend::NetworkPrefs::SetInt(kUnlockKey, 1); }

void TimeModeController::Awake() {
  // A later instance returns before subscribing to anything, so events are not handled twice and
  // registered_ stays false for it.
  if (!engine::Singleton<TimeModeController>::KeepFirst(*this)) return;
  // This is a copy, so SetTimeModeData replaces this controller's settings without touching the
  // shared data.
  timeModeData_ = TimeModeData::Get();
  subs_.Add<run::OnGameModeUnlockEvent>(this, &TimeModeController::OnGameModeUnlock);
  subs_.Add<events::OnStartPlayEventSuccesEvent>(this, &TimeModeController::OnStartPlayEventSucces);
  subs_.Add<OnAddTimeEvent>(this, &TimeModeController::OnAddTime);
  subs_.Add<core::PlayerCreateEvent>(this, &TimeModeController::OnPlayerCreate);
  subs_.Add<player::OnMobKillEvent>(this, &TimeModeController::OnMobKill);
  subs_.Add<ui::OnJihnInteractEndEvent>(this, &TimeModeController::OnJihnInteractEnd);
  registered_ = true;
  sceneLoaded_ = engine::SceneManager::Get().sceneLoaded.Subscribe(
      [this](engine::Scene& scene, engine::LoadSceneMode) { OnSceneLoaded(scene); });
}

void TimeModeController::OnDestroy() {
  subs_.Clear();
  // Only the instance that got through Awake holds a scene subscription; for another one
  // sceneLoaded_ is still 0 and must not be used to unsubscribe.
  if (registered_) engine::SceneManager::Get().sceneLoaded.Unsubscribe(sceneLoaded_);
  registered_ = false;
}

void TimeModeController::OnGameModeUnlock(const run::GameModeType& mode) {
  if (mode != run::GameModeType::time || isUnlock()) return;
  // Stored before the event goes out, so listeners that ask isUnlock already get true. A repeated
  // unlock stops at the check above and publishes nothing.
  UnlockMode();
  core::GlobalEventManager::Get().GetEvent<OnTimeModeUnlockEvent>().Publish();
}

void TimeModeController::OnSceneLoaded(const engine::Scene& scene) const {
  if (!IsTimeMode()) return;
  // The mob templates may come with the map's scene, loaded into the run's: both fill the pools,
  // and a template still missing with the map is logged.
  const bool map = scene.name == GetTimeModeLevelName();
  if (scene.name != kSceneName && !map) return;
  core::PoolsManager& pools = core::PoolsManager::Get();
  // The sizes come from the last SetMobsToDynamicPool call, so the waves and elites must be set
  // before the scene starts loading.
  for (const auto& [templateName, count] : mobsPoolSizes_) {
    engine::TemplateRef found = core::PoolsManager::FindTemplate(templateName);
    if (found) {
      pools.RegisterPrefabInPool(found, count);
    } else if (map) {
      engine::Log::Error("TimeModeController: no mob template \"" + templateName + "\" for the run's pools");
    }
  }
}

// --- the run's start ---

void TimeModeController::OnStartPlayEventSucces(const std::shared_ptr<events::GameEventChallengeData>& data) {
  if (!data || data->eventType != events::GameEventType::heroic_challenge) return;
  // The event type alone does not prove the object's class, so the cast is checked before any run
  // state is changed.
  auto* event = dynamic_cast<eventmodes::HeroicChallengeGameEventData*>(data.get());
  if (!event) {
    engine::Log::Error("TimeModeController: a heroic challenge start without its run settings; no run");
    return;
  }
  BuildRun(*event);
}

// The order matters. The new event must exist before ChooseMap writes the map into it,
// levelNumber_ is read from that choice, and both the spawn list and the elites must be in place
// before the pool sizes are counted. Loading starts last, when all of it is ready.
void TimeModeController::BuildRun(eventmodes::HeroicChallengeGameEventData& event) {
  engine::Json ticket = engine::Json::object();
  // The ticket object has one key, golden_ticket or common_ticket, with the value 1.
  ticket[event.isGolenTicketChoose ? "golden_ticket" : "common_ticket"] = 1;
  backend::GameAnalytics::SendEvent("StartPlayHeroicChallenge", "start_play_heroic_challenge", ticket, true);

  currentEvent_ = std::make_shared<events::TimeModeEventData>();
  difficult_ = event.difficult;
  timeFromMobs_ = event.timeFromMobs;
  timeFromMobsChance_ = event.timeFromMobsChance;
  startLevelTime_ = event.startLevelTime;
  rewards_ = event.mobsAndTokens;
  currentEvent_->elitesNames = event.elitesNames;
  currentEvent_->endDate = event.endDate;
  ChooseMap();
  levelNumber_ = currentEvent_->mapNumber;
  currentEvent_->eventType = events::GameEventType::time_mode;
  currentEvent_->mobsWavesNames = event.mobsWavesNames;
  SetSpawnList(event.mobsWavesNames);
  // A run without elites gets an empty list rather than keeping the previous run's, so
  // GetRandomElite returns null and no pool room is counted for them.
  elites_ = event.canSpawnElites ? timeModeData_.GetElitesList(event.elitesNames) : std::vector<TimeModeElite>{};
  run::GameModeController::SetTimeMode();
  SetMobsToDynamicPool();
  // A non-empty result is stored in the event's lastHeroName, which is why the event is taken by
  // mutable reference; an empty one leaves that field as it was.
  if (std::string lent = LendEventRunHero({event.heroLevel, event.weaponItem, event.weaponItemLevel, event.chestItem,
                                           event.chestItemLevel});
      !lent.empty()) {
    event.lastHeroName = std::move(lent);
  }
  StartTimeMode();
}

// Draws a map uniformly and, if it is the one played last, draws again among the others. With maps
// A, B and C and B played last, A and C each come up with chance 1/3 + 1/3 * 1/2 = 1/2. The
// pointers refer into levelsData, which must not change during the draw.
void TimeModeController::ChooseMap() {
  std::vector<const TimeModeLevelData*> maps;
  for (const TimeModeLevelData& level : timeModeData_.levelsData) maps.push_back(&level);
  if (maps.empty()) {
    engine::Log::Error("TimeModeController: the time mode has no maps");
    return;
  }
  const TimeModeLevelData* chosen = Drawn(maps);
  const std::string last = eventmodes::HeroicChallengeGameEventData::GetLastMapName();
  if (chosen->levelNameTranslateKey == last) {
    maps.erase(std::find_if(maps.begin(), maps.end(), [&](const auto* map) { return map->levelNameTranslateKey == last; }));
    // The only map is played again rather than none.
    if (!maps.empty()) chosen = Drawn(maps);
  }
  currentEvent_->eventName = chosen->levelNameTranslateKey;
  currentEvent_->mapNumber = chosen->mapNumber;
  // Remembered by translation key, the same value compared above, so the next draw can avoid this
  // map.
  eventmodes::HeroicChallengeGameEventData::SetLastMapName(chosen->levelNameTranslateKey);
}

void TimeModeController::StartTimeMode() {
  if (net::PhotonNetworkManager* network = engine::Singleton<net::PhotonNetworkManager>::Get()) network->SetOffline();
  // A start while an earlier load is still under way replaces it, so two loaders never join the
  // room side by side.
  if (loader_) StopCoroutine(loader_);
  loader_ = StartCoroutine(LoadRun());
}

// Runs across several frames: a one second pause, the scene change event, the wait for the fade to
// end, the room join, then the level load. Each wait must finish before the next step, as the
// player count is only read once the client is in the room.
engine::Routine TimeModeController::LoadRun() {
  co_await engine::WaitForSeconds{1.0f};
  core::GlobalEventManager::Get().GetEvent<core::SceneChangeEvent>().Publish();
  co_await engine::WaitWhile{run::SceneChanger::IsFading};
  net::PhotonNetworkManager* network = engine::Singleton<net::PhotonNetworkManager>::Get();
  if (!network) {
    engine::Log::Error("TimeModeController: no connection manager to join the run's room");
    // The handle is cleared on both ways out, so StartTimeMode stops only a loader that has not
    // finished.
    loader_ = {};
    co_return;
  }
  network->JoinRoom(kRoomName);
  co_await engine::WaitUntil{[] { return realtime::RealtimeClient::Get().inRoom(); }};
  ui::MainMenuUIStateLoader::SetHeroicPassWindow();
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  // Only a client alone in the room loads the level from here.
  if (client.playerCount() == 1) client.LoadLevel(kSceneName);
  loader_ = {};
}

// --- the older entry ---

void TimeModeController::SetCurrentEvent(std::shared_ptr<events::TimeModeEventData> event) {
  // Noted before the member is overwritten: the button event below is for replacing one event with
  // another during time mode, not for setting the first one.
  const bool hadEvent = currentEvent_ != nullptr;
  currentEvent_ = std::move(event);
  if (!currentEvent_) {
    engine::Log::Info("current time mode event is null, set adventure mode");
    if (IsTimeMode()) {
      run::GameModeController::SetAdventureMode();
      core::GlobalEventManager::Get().GetEvent<ui::OnAdventureButtonClickEvent>().Publish();
    }
    return;
  }
  // Unlike BuildRun, this path leaves the difficulty, the start time, the kill time bonus and the
  // points table as they are.
  levelNumber_ = currentEvent_->mapNumber;
  SetSpawnList(currentEvent_->mobsWavesNames);
  elites_ = timeModeData_.GetElitesList(currentEvent_->elitesNames);
  SetMobsToDynamicPool();
  if (hadEvent && IsTimeMode()) core::GlobalEventManager::Get().GetEvent<ui::OnTimeModeButtonClickEvent>().Publish();
}

engine::DateTime TimeModeController::GetEndDate() const {
  return currentEvent_ ? currentEvent_->endDate : engine::DateTime::MinValue;
}

void TimeModeController::SetSpawnList(const std::vector<std::string>& waveNames) {
  const std::vector<dungeon::MobsDataExpedition> waves = timeModeData_.GetMobsList(waveNames);
  if (waves.empty()) engine::Log::Error("TimeModeController: none of the run's waves is authored; no mobs spawn");
  // The list is replaced even when no wave was found, so a run never keeps the mobs of the one
  // before. The generated copy is published under kMobsListName for lookup by name.
  mobsSpawnList_.assign(1, ConvertToMobsSpawnList(waves));
  mobs::GeneratedSpawnLists::Set(mobsSpawnList_.front());
}

void TimeModeController::SetElites(std::vector<TimeModeElite> elites) {
  elites_ = std::move(elites);
  // Each elite takes a place in the pool sizes, so they are counted again whenever the elites
  // change.
  SetMobsToDynamicPool();
}

// Rebuilds the sizes from nothing, since adding to the old ones would count mobs twice. A template
// found in packs of 3 and 4 and once among the elites ends up with 3 + 4 + 1 = 8.
void TimeModeController::SetMobsToDynamicPool() {
  mobsPoolSizes_.clear();
  for (const core::MobsSpawnList& list : mobsSpawnList_) {
    for (const core::MobSpawnData& mob : list.mobs) {
      if (!mob.wave) continue;
      for (const core::MobsWave& wave : mob.wave->mobsWaves) {
        for (const mobs::MobPacks& packs : wave.packsGroup) {
          for (const mobs::MobGroup& group : packs.pack) AddToPool(mobsPoolSizes_, group.prefab, group.count);
        }
      }
    }
  }
  for (const TimeModeElite& elite : elites_) AddToPool(mobsPoolSizes_, elite.mob, 1);
}

// --- the level timer ---

void TimeModeController::OnJihnInteractEnd(const int& id) {
  // Only id -1 starts the level clock; other ids leave it untouched, as does any id outside time
  // mode.
  if (id != -1 || !IsTimeMode()) return;
  SetClock(startLevelTime_);
  StartTimer();
}

void TimeModeController::OnAddTime() {
  // The clock is set to this amount, not extended by it: whatever time was left is overwritten.
  SetClock(timeModeData_.timeFromADS);
  StartTimer();
}

// Splits seconds into the two clock fields, 125 becoming 2 and 5. Negative input counts as 0,
// which makes a started timer end at once.
void TimeModeController::SetClock(int totalSeconds) {
  totalSeconds = std::max(totalSeconds, 0);
  minutes_ = totalSeconds / 60;
  seconds_ = totalSeconds % 60;
}

void TimeModeController::StartTimer() {
  // Two timers running together would each take a second off the same clock, so the old one is
  // stopped first.
  if (timer_) StopCoroutine(timer_);
  timerRunning_ = true;
  timer_ = StartCoroutine(Timer());
}

// Counts the shared clock down once a second. The fields are read afresh on every pass, so time
// added by AddTime or set by SetTime counts without a restart. The hero's health is looked up
// once, at the start; without it the clock runs with no pause.
engine::Routine TimeModeController::Timer() {
  engine::GameObject* hero = run::LocalHero();
  const engine::Ref<player::PlayerHealth> health = hero ? hero->GetComponent<player::PlayerHealth>() : nullptr;
  while (true) {
    if (minutes_ < 1 && seconds_ < 1) {
      // Cleared before the event, so listeners that ask isTimerRunning get false.
      timerRunning_ = false;
      core::GlobalEventManager::Get().GetEvent<OnTimeOverEvent>().Publish();
      co_return;
    }
    co_await engine::WaitForSeconds{1.0f};
    // While the hero is dead the seconds pass without being taken off, and no update is published.
    if (health && health->isDead()) continue;
    // Borrows from the minutes: 1:00 goes to second -1, which becomes 0:59.
    if (--seconds_ < 0) {
      seconds_ = 59;
      --minutes_;
    }
    core::GlobalEventManager::Get().GetEvent<OnTimeModeLevelTimerUpdateEvent>().Publish();
  }
}

// --- kills ---

void TimeModeController::OnPlayerCreate(core::PlayerCreateEventArgs* const&) {
  rewardNumber_ = 0;
  mobsKilled_ = 0;
}

void TimeModeController::OnMobKill(const player::MobKillEventArgs& args) {
  // Only kills by the local hero add time, and the mob must be present because its position places
  // the tip.
  if (!IsTimeMode() || !args.killer || args.killer != run::LocalHero() || !args.mob) return;
  int added = 0;
  // A mob that is not common gives its time for certain; a common one must pass the chance roll,
  // so 0.25 pays for about one kill in four.
  if (!args.isCommon) {
    added = timeModeData_.timeFromElite;
  } else if (engine::Random::Range(0.0f, 1.0f) <= timeFromMobsChance_) {
    added = timeFromMobs_;
  }
  if (added > 0) AddTime(added, args.mob->transform().position());
}

void TimeModeController::AddTime(int seconds, engine::Vector3 mobPosition) {
  // Carries full minutes over: 50 seconds left plus 15 makes 65, adding one minute and leaving 5
  // seconds.
  const int total = seconds_ + seconds;
  minutes_ += total / 60;
  seconds_ = total - total / 60 * 60;
  char text[16] = {'+'};
  // Writes the digits after the plus sign, as in "+15". to_chars adds no terminator, so the length
  // is taken from the end pointer; 15 characters are enough for any 32-bit int.
  const std::to_chars_result written = std::to_chars(text + 1, text + sizeof(text), seconds);
  ui::WorldCanvasDrawer::Get().AddTimeTip(mobPosition + engine::Vector3(0, kTimeTipRise, 0),
                                          std::string_view(text, static_cast<std::size_t>(written.ptr - text)));
}

void TimeModeController::AddKilledMob() {
  ++mobsKilled_;
  if (mobsKilled_ >= GetMobsKillsForReward()) {
    // The payout is read before rewardNumber_ moves on, so it belongs to the row just completed.
    // The cast drops the fraction: 5 tokens at a coefficient of 1.5 pay 7.
    const float coef = events::GameEventsManager::Get().GetPointsCoef();
    core::GlobalEventManager::Get().GetEvent<OnPointsGotEvent>().Publish(
        static_cast<int>(coef * static_cast<float>(GetRewardTokensCount())));
    // Each row counts its kills from zero, not from the start of the run.
    mobsKilled_ = 0;
    if (rewardNumber_ < static_cast<int>(timeModeData_.rewards.size()) - 1) ++rewardNumber_;
  }
  core::GlobalEventManager::Get().GetEvent<OnGameEventMobKilledEvent>().Publish();
}

int TimeModeController::GetMobsKillsForReward() const {
  const events::PointsForMobs* row = Clamped(rewards_, rewardNumber_);
  return row ? row->mobsKills : 0;
}

int TimeModeController::GetRewardTokensCount() const {
  const events::PointsForMobs* row = Clamped(rewards_, rewardNumber_);
  return row ? row->tokensCount : 0;
}

// --- look-ups ---

int TimeModeController::GetMobsLevel(int spawnCount) const {
  const TimeModeLevelData* level = CurrentLevel();
  const int* found = level ? Clamped(level->mobsAdditionalLevels, spawnCount) : nullptr;
  return found ? *found : 0;
}

const core::MobsSpawnList* TimeModeController::GetRandomMobsWave() const {
  // SetSpawnList stores exactly one list, so after it the draw returns that one. The pointer lasts
  // until the list is next replaced.
  return mobsSpawnList_.empty() ? nullptr : &Drawn(mobsSpawnList_);
}

const TimeModeElite* TimeModeController::GetRandomElite() const { return elites_.empty() ? nullptr : &Drawn(elites_); }

int TimeModeController::GetEliteLevel(int spawnCount) const {
  const int* level = Clamped(CurrentElites().elitesLevels, spawnCount);
  return level ? *level : 0;
}

// Treats a map number as a position in levelsData, which holds because TimeModeData::AfterRead
// rejects data where the two differ.
const TimeModeLevelData* TimeModeController::LevelAt(int index) const {
  const std::vector<TimeModeLevelData>& levels = timeModeData_.levelsData;
  if (index < 0 || static_cast<std::size_t>(index) >= levels.size()) return nullptr;
  return &levels[static_cast<std::size_t>(index)];
}

const TimeModeLevelData* TimeModeController::CurrentLevel() const { return LevelAt(levelNumber_); }

std::string TimeModeController::GetTimeModeLevelName() const {
  const TimeModeLevelData* level = CurrentLevel();
  return level ? level->sceneName : std::string();
}

int TimeModeController::GetMapNumber() const {
  const TimeModeLevelData* level = CurrentLevel();
  return level ? level->mapNumber : 0;
}

const core::WorldsData::MapData& TimeModeController::GetMapData() const {
  // Static, so the returned reference stays valid when there is no map.
  static const core::WorldsData::MapData kNone;
  const TimeModeLevelData* level = CurrentLevel();
  return level ? level->mapData : kNone;
}

std::string TimeModeController::GetMapImage(int mapIndex) const {
  const TimeModeLevelData* level = LevelAt(mapIndex);
  return level ? level->mapData.mapImage : std::string();
}

std::string TimeModeController::GetButtonBg(int mapIndex) const {
  const TimeModeLevelData* level = LevelAt(mapIndex);
  return level ? level->buttonBg : std::string();
}

std::string TimeModeController::GetLockButtonBg(int mapIndex) const {
  const TimeModeLevelData* level = LevelAt(mapIndex);
  return level ? level->lockButtonBg : std::string();
}

std::string TimeModeController::GetLoadingScreenImage() const {
  // Uses the event's map number rather than levelNumber_, so SetLevelNumber does not change this
  // picture.
  const TimeModeLevelData* level = currentEvent_ ? LevelAt(currentEvent_->mapNumber) : nullptr;
  return level ? level->loadingScreen : std::string();
}

std::string TimeModeController::GetMapLocKey() const { return currentEvent_ ? currentEvent_->eventName : std::string(); }

std::string TimeModeController::GetMapName() const {
  return currentEvent_ ? engine::Localization::Translate(currentEvent_->eventName) : std::string();
}

std::string TimeModeController::GetModeName() const { return engine::Localization::Translate(timeModeData_.nameTk); }

const TimeModeElites& TimeModeController::CurrentElites() const {
  static const TimeModeElites kDefaults;
  const TimeModeLevelData* level = CurrentLevel();
  return level ? level->elites : kDefaults;
}

}  // namespace modes
