/*
 * Runs a wave fight in a single room, driven by events, a network callback and a spawning
 * coroutine. The start-room event leads to StartTournament, which fixes the cell and the wave set;
 * the master then places a starter whose use calls SrartWave. Spawn creates the mobs, OnMobDie
 * counts them down, and EndWave advances waveNum_ and either places a new starter or wins the run.
 * Progress travels through room properties: WriteProgress sends it from the master, ReadProgress
 * applies it and pays the boss gold. cell_ doubles as the started flag: SrartWave, OnEndGame and
 * the property callback return early until it is set.
 */
#include "src/modes/tournament/TournamentController.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Quat.h"
#include "engine/Random.h"
#include "engine/Singleton.h"
#include "engine/Value.h"
#include "engine/bt/BehaviourTree.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshHit.h"
#include "realtime/NetworkView.h"
#include "realtime/Properties.h"
#include "realtime/RealtimeClient.h"
#include "src/core/data/stored/TournamentWavesLists.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/dungeon/rooms/RoomEvents.h"
#include "src/dungeon/traders/TraderController.h"
#include "src/hud/BossStatisticController.h"
#include "src/mobs/MobController.h"
#include "src/mobs/WaveStarter.h"
#include "src/modes/tournament/TournamentEndWindowController.h"
#include "src/net/rooms/GameSearcher.h"
#include "src/player/health/Health.h"
#include "src/player/hero/Experience.h"
#include "src/run/GameManager.h"
#include "src/run/GameManagerEvents.h"
#include "src/shop/GoldController.h"

namespace modes {

namespace {

// Search radius around a drawn point; when no walkable floor lies within it, RandomPoint gives
// nothing and that mob is not spawned.
constexpr float kPointSearchDistance = 8.0f;

// Empty both when the key is absent and when its value is not an int32, which is why WriteProgress
// stores exactly std::int32_t.
std::optional<int> IntProperty(const engine::ValueDict& properties, const char* name) {
  const engine::Value* value = realtime::Properties::Find(properties, engine::Value(std::string(name)));
  const auto* number = value ? value->as<std::int32_t>() : nullptr;
  return number ? std::optional<int>(*number) : std::nullopt;
}

// A missing set comes back as nullptr; WaveCount then reads it as zero waves, so a tournament
// started on it is won at once by the master.
const core::TournamentWaves* FindSet(const char* name) {
  const core::TournamentWaves* set = core::TournamentWavesLists::Get().Find(name);
  if (!set) engine::Log::Error(std::string("TournamentController: no wave set \"") + name + "\"");
  return set;
}

}  // namespace

// endWindow stays null here and has to be filled in before Configure, otherwise Finish only logs
// an error.
TournamentController::Setup TournamentController::ShippedSetup() {
  Setup setup;
  setup.waves = FindSet("Tournament");
  setup.lizzardBossWave = FindSet("TournamentLizzardBoss");
  setup.stoneGolemBossWave = FindSet("TournamentStoneGolemBoss");
  setup.hasturBossWave = FindSet("TournamentHasturBoss");
  return setup;
}

TournamentController* TournamentController::Get() { return engine::Singleton<TournamentController>::Get(); }

void TournamentController::Configure(const Setup& setup) { setup_ = setup; }

void TournamentController::Awake() {
  subs_.Add<core::EndGameEvent>(this, &TournamentController::OnEndGame);
  subs_.Add<dungeon::StartRoomChangedEvent>(this, &TournamentController::OnStartRoom);
}

// The tournament build's one room is its start room, told on every client once the level stands.
void TournamentController::OnStartRoom(dungeon::RoomChangedEventArgs* const& args) {
  const net::GameSearcher* searcher = engine::Singleton<net::GameSearcher>::Get();
  if (!searcher || !searcher->isTournament()) return;
  if (!args || !args->room) {
    engine::Log::Error("TournamentController: the level has no room for the tournament");
    return;
  }
  StartTournament(*args->room);
}

void TournamentController::StartTournament(const engine::grid::Cell& cell) {
  // A repeated event for the same room must not reset mobCount_ or place a second starter and
  // trader.
  if (cell_ && cell_->id == cell.id) return;
  cell_ = cell;
  mobCount_ = 0;
  dungeon::RoomEnterdEventArgs entered{cell};
  core::GlobalEventManager::Get().GetEvent<dungeon::RoomEnterdEvent>().Publish(&entered);
  const net::GameSearcher* searcher = engine::Singleton<net::GameSearcher>::Get();
  bossFight_ = searcher ? searcher->bossFightMode() : net::BossFight::noBoss;
  // A chosen set may be null here; the wave helpers treat that as an empty list.
  switch (bossFight_) {
    case net::BossFight::lizzardBoss: curWaves_ = setup_.lizzardBossWave; break;
    case net::BossFight::hasturBoss: curWaves_ = setup_.hasturBossWave; break;
    case net::BossFight::stoneGolemBoss: curWaves_ = setup_.stoneGolemBossWave; break;
    default: curWaves_ = setup_.waves; break;
  }
  // A joiner takes the room's progress: the gold of bosses cleared before it came is not its own.
  const engine::ValueDict& properties = realtime::RealtimeClient::Get().roomProperties();
  // Has to precede ReadProgress, which pays for the difference between this count and the
  // property. With 2 bosses already cleared both are 2, so nothing is paid.
  bossGoldGiven_ = IntProperty(properties, kBossesClearedKey).value_or(0);
  ReadProgress(properties);
  if (realtime::RealtimeClient::Get().isMasterClient()) {
    bossesCleared_ = bossGoldGiven_;
    // Nothing to play: the run ends at once rather than standing before a starter that spawns nothing.
    if (!SkipInactiveWaves()) {
      Win();
      return;
    }
    PlaceStarterAndTrader();
  }
}

void TournamentController::PlaceStarterAndTrader() {
  if (!cell_) return;
  auto& client = realtime::RealtimeClient::Get();
  // Cell bounds are in grid units, 4 world units each: a centre at 5 lies at 20 in the world.
  const engine::Vector3 centre = cell_->bounds.CenterF() * static_cast<float>(kGridCellSize);
  waveStarterGo_ = client.InstantiateSceneObject(setup_.waveStarter, centre, engine::Quat::identity(), {});
  if (auto* starter = waveStarterGo_ ? waveStarterGo_->GetComponent<mobs::WaveStarter>() : nullptr) {
    // The action is set on the object held by this client, so the wave's coroutine and mob count
    // live here as well.
    starter->SetWaveStart([this] { SrartWave(); });
  } else {
    engine::Log::Error("TournamentController: no wave starter \"" + setup_.waveStarter + "\"");
  }
  traderGo_ = client.InstantiateSceneObject(setup_.trader, centre + engine::Vector3(0, 0, kTraderOffsetZ),
                                            engine::Quat::identity(), {});
  if (!traderGo_) engine::Log::Error("TournamentController: no trader \"" + setup_.trader + "\"");
}

void TournamentController::RemoveStarterAndTrader() {
  auto& client = realtime::RealtimeClient::Get();
  if (engine::GameObject* starter = waveStarterGo_.get()) {
    // The action is cleared before the destroy request, so the starter cannot call back while its
    // removal is under way.
    if (auto* wave = starter->GetComponent<mobs::WaveStarter>()) wave->SetWaveStart({});
    if (auto* view = starter->GetComponent<realtime::NetworkView>()) client.Destroy(*view);
  }
  if (engine::GameObject* trader = traderGo_.get()) {
    if (auto* controller = trader->GetComponent<dungeon::TraderController>()) controller->ResetTriggers();
    if (auto* view = trader->GetComponent<realtime::NetworkView>()) client.Destroy(*view);
  }
  waveStarterGo_ = nullptr;
  traderGo_ = nullptr;
}

void TournamentController::SrartWave() {
  // The starter may be stepped on again before its removal reaches every client.
  if (waveRunning_ || won_ || !cell_) return;
  // Set before the event and the removal, so a second call arriving during either one is turned
  // away by the check above.
  waveRunning_ = true;
  dungeon::FightStatusEventArgs args{*cell_};
  core::GlobalEventManager::Get().GetEvent<dungeon::FightStartEvent>().Publish(&args);
  RemoveStarterAndTrader();
  spawning_ = StartCoroutine(Spawn());
}

int TournamentController::WaveCount() const { return curWaves_ ? static_cast<int>(curWaves_->waves.size()) : 0; }

// The range check covers a missing set and an index taken from the room properties that does not
// fit the set.
const mobs::MobWave* TournamentController::CurrentWave() const {
  return waveNum_ >= 0 && waveNum_ < WaveCount() ? &curWaves_->waves[static_cast<std::size_t>(waveNum_)] : nullptr;
}

// With waves 1 and 2 inactive and wave 3 active, waveNum_ goes from 1 to 3. Skipped waves keep
// their index, so they still count towards the boss interval.
bool TournamentController::SkipInactiveWaves() {
  while (waveNum_ < WaveCount() && !curWaves_->waves[static_cast<std::size_t>(waveNum_)].isActive) ++waveNum_;
  if (waveNum_ < WaveCount()) {
    // Publishing here means that each successful search by the master also sends the new index and
    // boss count; the failing path leaves that to the caller.
    WriteProgress();
    return true;
  }
  // Stays at the last index, as after a won last wave.
  waveNum_ = std::max(0, WaveCount() - 1);
  return false;
}

// With a boss fight chosen, each wave is a boss wave. Otherwise the indices 4, 9, 14 and so on
// are, since waveNum_ counts from zero.
bool TournamentController::IsBossWave() const {
  return bossFight_ != net::BossFight::noBoss || (waveNum_ + 1) % kBossWaveEvery == 0;
}

engine::Routine TournamentController::Spawn() {
  if (!SkipInactiveWaves()) {
    engine::Log::Error("TournamentController: no active wave is left; the run is won");
    Win();
    co_return;
  }
  co_await engine::WaitForSeconds{kSpawnDelay};
  // Copied because the loops below suspend repeatedly: the packs being walked stay the same even
  // if waveNum_ changes meanwhile.
  const mobs::MobWave wave = *CurrentWave();
  int total = 0;
  for (const mobs::MobPack& pack : wave.packs) {
    // Negative counts add nothing, matching the spawn loop, which does not run for them: groups of
    // 3, -1 and 2 give 5.
    for (const mobs::MobGroup& group : pack.groups) total += std::max(0, group.count);
  }
  // The full total is set before the first spawn, so killing early mobs cannot bring the count to
  // zero while others are still to come.
  mobCount_ = total;
  // Without mobs no death would ever arrive to end the wave.
  if (total == 0) {
    EndWave();
    co_return;
  }
  // Decided once for the whole wave, so each of its mobs gets the same treatment across the waits.
  const bool boss = IsBossWave();
  for (const mobs::MobPack& pack : wave.packs) {
    co_await engine::WaitForSeconds{pack.spawnTime};
    for (const mobs::MobGroup& group : pack.groups) {
      for (int n = 0; n < group.count; ++n) {
        engine::GameObject* mob = SpawnMob(group.prefab, group.level);
        if (!mob) {
          // A mob that could not be made is not waited for.
          if (--mobCount_ <= 0) {
            EndWave();
            co_return;
          }
          continue;
        }
        AddMobs(*mob);
        auto* controller = mobs::MobController::GetMobController(mob);
        if (boss && controller) {
          if (hud::BossStatisticController* statistic = hud::BossStatisticController::Get()) statistic->OnBossFightModeStart();
          controller->SetBossVisibility(false);
          // Replaces the random floor point SpawnMob chose: in a boss wave each mob starts at the
          // room's centre.
          mob->transform().set_position(cell_->bounds.CenterF() * static_cast<float>(kGridCellSize));
        }
        if (auto* tree = mob->GetComponent<engine::bt::BehaviourTree>()) tree->SetVariableValue("haveMainTarget", false);
        // Awaited, not started separately, so the next mob is created only after this one's wake
        // delay.
        co_await WakeMob(mob, boss);
      }
    }
  }
}

// The mob is passed as a Ref by value, so it lives in the coroutine's frame and can be tested
// after the wait; a raw pointer could dangle if the mob was destroyed meanwhile.
engine::Routine TournamentController::WakeMob(engine::Ref<engine::GameObject> mob, bool boss) {
  co_await engine::WaitForSeconds{kWakeDelay};
  // Killed before it woke, it stays down.
  const auto* health = mob ? mob->GetComponent<player::Health>() : nullptr;
  auto* controller = mob ? mobs::MobController::GetMobController(mob.get()) : nullptr;
  if (!controller || (health && health->isDead())) co_return;
  if (boss) {
    // Hidden it could not be hit: it appears as it wakes.
    controller->SetBossVisibility(true);
    controller->BossAppear(0.0f);
  }
  controller->EnableBehavior();
}

std::optional<engine::Vector3> TournamentController::RandomPoint() const {
  if (!cell_) return std::nullopt;
  const engine::grid::Rectangle& b = cell_->bounds;
  // One grid cell is kept free along each wall: X 2 with width 5 spans 8 to 28 and draws from 12
  // to 24. A room too narrow for that, such as width 2, uses the left bound, 12.
  const int left = b.X() * kGridCellSize + kGridCellSize;
  const int right = (b.X() + b.width()) * kGridCellSize - kGridCellSize;
  const int back = b.Z() * kGridCellSize + kGridCellSize;
  const int front = (b.Z() + b.length()) * kGridCellSize - kGridCellSize;
  const engine::Vector3 drawn(static_cast<float>(right > left ? engine::Random::Range(left, right) : left), 0.0f,
                              static_cast<float>(front > back ? engine::Random::Range(back, front) : back));
  engine::NavMeshHit hit;
  if (!engine::NavMesh::SamplePosition(drawn, hit, kPointSearchDistance, engine::NavMesh::AllAreas)) return std::nullopt;
  return hit.position;
}

// Returns nullptr when there is no floor point or no mob controller; Spawn then takes that mob off
// the count, so the wave can still end.
engine::GameObject* TournamentController::SpawnMob(const std::string& templateName, int level) {
  const std::optional<engine::Vector3> point = RandomPoint();
  if (!point) {
    engine::Log::Error("TournamentController: no point of the room's floor for \"" + templateName + "\"");
    return nullptr;
  }
  engine::GameObject* go = realtime::RealtimeClient::Get().InstantiateSceneObject(
      templateName, *point, engine::Quat::identity(), {});
  mobs::MobController* mob = go ? mobs::MobController::GetMobController(go) : nullptr;
  if (!mob) {
    engine::Log::Error("TournamentController: no mob \"" + templateName + "\" could be created");
    return nullptr;
  }
  mob->SetMobPrefab(templateName);
  mob->UpdateLevel(level);
  mob->SetLevelNoMaster(level);
  return go;
}

// Leaves mobCount_ alone, as Spawn has already counted the mob. The duplicate check matters
// because a second subscription would count one death twice.
void TournamentController::AddMobs(engine::GameObject& mob) {
  auto* health = mob.GetComponent<player::Health>();
  if (!health) return;
  if (std::any_of(mobs_.begin(), mobs_.end(), [health](const Watched& held) { return held.health.get() == health; })) return;
  Watched watched;
  watched.health = health;
  // The handle is kept because both OnMobDie and OnDestroy need it to unsubscribe.
  watched.die = health->onDie.Subscribe([this](player::Health* died, engine::Vector3) { OnMobDie(died); });
  mobs_.push_back(watched);
}

void TournamentController::OnMobDie(player::Health* health) {
  const auto found = std::find_if(mobs_.begin(), mobs_.end(), [health](const Watched& held) { return held.health.get() == health; });
  if (found != mobs_.end()) {
    if (health) health->onDie.Unsubscribe(found->die);
    mobs_.erase(found);
  }
  // The count, not the size of mobs_, decides the end, because it includes mobs still to be
  // spawned. From 2, the first death leaves 1 and returns; the second reaches 0.
  mobCount_ = std::max(0, mobCount_ - 1);
  if (mobCount_ > 0) return;
  EndWave();
}

void TournamentController::EndWave() {
  if (!cell_) {
    dungeon::FightStatusEventArgs args{};
    core::GlobalEventManager::Get().GetEvent<dungeon::FightEndEvent>().Publish(&args);
    return;
  }
  waveRunning_ = false;
  // Must be asked before waveNum_ moves on: index 4 is a boss wave, index 5 is not. The boss count
  // also has to rise before SkipInactiveWaves, which writes both values together.
  if (IsBossWave()) {
    ++bossesCleared_;
    if (hud::BossStatisticController* statistic = hud::BossStatisticController::Get()) statistic->OnBossFightModeEnd();
  }
  ++waveNum_;
  if (!SkipInactiveWaves()) {
    engine::Log::Info("FINISH!");
    // The failed search wrote nothing, so the last wave's boss count would otherwise not reach the
    // room.
    WriteProgress();
    Win();
  } else {
    PlaceStarterAndTrader();
  }
  dungeon::FightStatusEventArgs args{*cell_};
  core::GlobalEventManager::Get().GetEvent<dungeon::FightEndEvent>().Publish(&args);
}

void TournamentController::Win() {
  if (won_) return;
  won_ = true;
  run::GameManager::Get().Win();
}

// Other clients return silently, so shared code such as SkipInactiveWaves can call this without
// checking who is master.
void TournamentController::WriteProgress() {
  auto& client = realtime::RealtimeClient::Get();
  if (!client.isMasterClient()) return;
  client.SetRoomProperties({{engine::Value(std::string(kWaveKey)), engine::Value(std::int32_t{waveNum_})},
                            {engine::Value(std::string(kBossesClearedKey)), engine::Value(std::int32_t{bossesCleared_})}});
}

void TournamentController::OnPhotonCustomRoomPropertiesChanged(const engine::ValueDict& changed) {
  // Changes arriving before the start can be dropped, since StartTournament reads the complete
  // properties itself.
  if (cell_) ReadProgress(changed);
}

// Also takes a partial set of changes: an absent key leaves its field as it was.
void TournamentController::ReadProgress(const engine::ValueDict& properties) {
  if (const std::optional<int> wave = IntProperty(properties, kWaveKey)) waveNum_ = *wave;
  const std::optional<int> bosses = IntProperty(properties, kBossesClearedKey);
  if (!bosses) return;
  // Each client's own hero takes the gold of every boss wave cleared, once.
  engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer();
  auto* gold = hero ? hero->GetComponent<shop::GoldController>() : nullptr;
  // Catches up one boss at a time: with 1 given and 3 in the room, SetGold runs twice. A repeated
  // or lower value pays nothing.
  while (bossGoldGiven_ < *bosses) {
    ++bossGoldGiven_;
    if (gold) {
      gold->SetGold(goldForBoss_, goldForBoss_);
    } else {
      engine::Log::Error("TournamentController: no hero to take the boss gold");
    }
  }
}

int TournamentController::Score() {
  engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer();
  const auto* experience = hero ? hero->GetComponent<player::Experience>() : nullptr;
  if (!experience) return 0;
  // The fraction is cut before multiplying, so the score is a multiple of 10: a difference of
  // 237.5 gives 2370.
  return static_cast<int>(static_cast<float>(experience->GetCurrentExperience()) - experience->AdditionalExp()) * 10;
}

void TournamentController::Finish() {
  if (!setup_.endWindow) {
    engine::Log::Error("TournamentController: no end window");
    return;
  }
  // waveNum_ is a zero-based index, so a run ending during the third wave passes 2.
  setup_.endWindow->Show(waveNum_, Score());
}

void TournamentController::OnEndGame(core::EndGameEventArgs* const&) {
  // Once per run, whatever ends it.
  if (finished_ || !cell_) return;
  finished_ = true;
  Finish();
}

void TournamentController::OnDestroy() {
  // The handlers capture this, so mobs that outlive the controller must not keep them. A mob
  // already gone yields null and is skipped.
  for (const Watched& held : mobs_) {
    if (player::Health* health = held.health.get()) health->onDie.Unsubscribe(held.die);
  }
  mobs_.clear();
  subs_.Clear();
}

}  // namespace modes
