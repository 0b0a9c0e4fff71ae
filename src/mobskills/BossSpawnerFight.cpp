/*
 * Runs the boss fight from the summon click to the moment the arena empties, and rebuilds it after
 * a rejoin or a change of master. A click goes to the master, which counts the heroes on the
 * arena, creates the boss and its elites and announces the fight; each client then shuts the
 * doors, makes its own count and watches its heroes every frame. The master alone records mobs in
 * mobs_, whose death handlers decide a win, while an empty players_ means defeat. Room keys hold
 * the running state and the due time of later elites, so CheckBossState can restore both.
 */
#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Singleton.h"
#include "realtime/NetworkView.h"
#include "realtime/Properties.h"
#include "realtime/RealtimeClient.h"
#include "src/bots/Bot.h"
#include "src/bots/BotsController.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/time/TimeManager.h"
#include "src/heroes/AtlasController.h"
#include "src/hud/HUDManager.h"
#include "src/hud/MessagePanel.h"
#include "engine/Rng.h"
#include "src/mobs/AgroController.h"
#include "src/mobs/FeaturesController.h"
#include "src/mobs/LootTable.h"
#include "src/mobs/MobController.h"
#include "src/mobs/PlayersOnBossArenaChecker.h"
#include "src/mobs/RoomMobsManager.h"
#include "src/mobskills/BossCooldownText.h"
#include "src/mobskills/BossEvents.h"
#include "src/mobskills/BossSpawnTrigger.h"
#include "src/mobskills/BossSpawner.h"
#include "src/mobskills/BossSpawnerStatics.h"
#include "src/mobskills/MobSkillKamikadze.h"
#include "src/player/health/Health.h"
#include "src/player/health/MobHealth.h"
#include "src/player/health/PlayerHealth.h"
#include "src/run/GameManager.h"

namespace mobskills {

namespace {

const engine::Value* RoomValue(const std::string& key) {
  return realtime::Properties::Find(realtime::RealtimeClient::Get().roomProperties(), engine::Value(key));
}

// Due times for elites are kept in these whole seconds, while the boss cooldown uses the realtime
// client's clock; values of the two must not be mixed.
std::int64_t UnixNow() { return core::TimeManager::GetUtcNow().ToUnixSeconds(); }

}  // namespace

void BossSpawner::SendStartSummonBoss() {
  if (realtime::NetworkView* view = view_.get()) view->RPC<&BossSpawner::StartSummonBossRpc>(realtime::RpcTarget::All);
}

void BossSpawner::SendStopSummonBoss() {
  if (realtime::NetworkView* view = view_.get()) view->RPC<&BossSpawner::StopSummonBossRpc>(realtime::RpcTarget::All);
}

void BossSpawner::SetPlayerInSummonTrigger(bool inside) {
  if (BossSpawnTrigger* trigger = spawnTrigger_.get()) trigger->SetPlayerInside(inside);
}

void BossSpawner::StartSummonBossRpc() {
  if (BossSpawnTrigger* trigger = spawnTrigger_.get()) trigger->StartSummoningBoss();
}

void BossSpawner::StopSummonBossRpc() {
  if (BossSpawnTrigger* trigger = spawnTrigger_.get()) trigger->StopSummoningBoss();
}

void BossSpawner::OnSpawnBossClick(engine::GameObject* const& trigger) {
  // The event carries whichever trigger was clicked, so a spawner has to filter out those that are
  // not its own. A running fight or cooldown also refuses the click before anything is sent.
  if (trigger != spawnBossTrigger_.get() || isBossSpawned_ || curSeconds_ >= 1) return;
  if (realtime::NetworkView* view = view_.get()) view->RPC<&BossSpawner::SpawnBoss>(realtime::RpcTarget::MasterClient);
}

// Takes the handle by reference and empties it, so callers may stop a routine without asking
// whether it runs, and a second stop does nothing.
void BossSpawner::StopRoutine(engine::Coroutine& routine) {
  if (routine) StopCoroutine(routine);
  routine = {};
}

void BossSpawner::SpawnBoss() {
  // Sent to the master: a call that arrives after the role moved on is not this client's to act on.
  if (!IsMaster()) return;
  engine::Log::Info("Spawn boss");
  if (isBossSpawned_ || boss_.empty()) return;
  // isBossSpawned_ turns true only once OnBossSpawned runs, so it cannot hold back a second
  // request made during the count. Restarting the count here keeps two requests from creating two
  // bosses.
  StopRoutine(spawningBoss_);
  spawningBoss_ = StartCoroutine(GetPlayersCountInRoomAndSpawnBoss());
  core::GlobalEventManager::Get().GetEvent<OnBossSummonedEvent>().Publish();
}

engine::GameObject* BossSpawner::CreateMob(const std::string& templateName, engine::Vector3 position,
                                           engine::Quaternion rotation, int level, int playersCount) {
  // These values carry no names, so their order and types are what the reader of the data relies
  // on. Level and player count travel as one byte each: the clamp turns 300 into 255, where a bare
  // cast would wrap it to 44.
  engine::ValueArray data{engine::Value(viewId()), engine::Value(static_cast<std::uint8_t>(std::clamp(level, 0, 255))),
                          engine::Value(std::int32_t{number_}),
                          engine::Value(static_cast<std::uint8_t>(std::clamp(playersCount, 0, 255)))};
  engine::GameObject* mob = realtime::RealtimeClient::Get().InstantiateSceneObject(templateName, position, rotation, std::move(data));
  if (!mob) engine::Log::Error("BossSpawner: mob \"" + templateName + "\" could not be created");
  return mob;
}

// Fills the caller's vector after a wait of two frames, so that vector must stay alive until the
// routine ends. One caller passes a local in its own coroutine frame, the other the member
// players_.
engine::Routine BossSpawner::CountHeroesOnArena(std::vector<engine::Ref<player::Health>>& heroes) {
  mobs::PlayersOnBossArenaChecker* checker = playersChecker_.get();
  // A fresh count: the last fight's heroes who have left would scale the boss for nobody.
  if (checker) {
    checker->Clear();
    checker->gameObject().SetActive(true);
  }
  // The checker is read two frames after being switched on, which gives it time to notice who
  // stands in the arena.
  co_await engine::NextFrame{};
  co_await engine::NextFrame{};
  heroes.clear();
  // Fetched again because the checker may have been destroyed during the wait.
  if ((checker = playersChecker_.get())) {
    for (player::Health* h : checker->GetPlayers()) heroes.emplace_back(h);
    checker->gameObject().SetActive(false);
  }
}

engine::Routine BossSpawner::GetPlayersCountInRoomAndSpawnBoss() {
  std::vector<engine::Ref<player::Health>> heroes;
  co_await CountHeroesOnArena(heroes);
  const engine::Vector3 at = spawnPoint_ ? spawnPoint_->transform().position() : transform().position();
  // Scaled by the count just made, since players_ is filled later, by GetPlayersInRoom.
  engine::GameObject* boss = CreateMob(boss_, at, engine::Quaternion(1, 0, 0, 0), 1, static_cast<int>(heroes.size()));
  spawningBoss_ = {};
  // Without a boss nothing is announced and no room key is written, so the next click can try
  // again.
  if (!boss) co_return;
  if (mobs::MobController* controller = boss->GetComponent<mobs::MobController>()) {
    controller->SetMobPrefab(boss_);
    controller->BossAppear(0.0f);
    controller->EnableBehavior();
    controller->SetIsInCombat(true);
    const heroes::AtlasController* atlas = heroes::AtlasController::Get();
    // An unknown boss, or no atlas at all, gives -1 and leaves the icon as it is.
    if (const int bossId = atlas ? atlas->GetBossId(boss_) : -1; bossId >= 0) controller->SetBossIcon(bossId);
  }
  StartCoroutine(WaitAndAddAgro(engine::Ref<engine::GameObject>(boss), heroes, 10));
  AddMob(*boss);
  // Trials and expedition arenas bring their pair of elites with the boss.
  SpawnChunkBossElites(heroes);
  // Stored in the room so that a client rejoining, or one taking over as master, finds the fight
  // running in CheckBossState.
  SetRoomKey(Key(bossStateKey), engine::Value(true));
  if (!elites_.empty()) {
    // An absolute time, not a delay, lets another master resume the wait where it stood. A setting
    // of 1.5 minutes is due 90 seconds from now.
    const std::int64_t due = UnixNow() + static_cast<std::int64_t>(minutesForSpawnElites * 60.0);
    SetRoomKey(Key(elitesSpawnTime), engine::Value(due));
    StopRoutine(waitAndSpawnElites_);
    waitAndSpawnElites_ = StartCoroutine(WaitAndSpawnElites(due));
  }
  if (realtime::NetworkView* view = view_.get()) view->RPC<&BossSpawner::OnBossSpawned>(realtime::RpcTarget::All);
  engine::Log::Info("Spawn boss");
}

void BossSpawner::OnBossSpawned() {
  engine::Log::Info("OnBossSpawned");
  // A countdown still running would show the content again at its end, in the middle of the fight.
  if (bossTimer_) {
    StopCoroutine(bossTimer_);
    if (BossCooldownText* text = cooldownText_.get()) text->Clear();
  }
  isBossSpawned_ = true;
  SetDoorsActive(true);
  SetContentShown(false);
  StartCoroutine(GetPlayersInRoom());
  if (engine::GameObject* ifrit = ifritGo_.get()) ifrit->SetActive(false);
  StartCoroutine(WaitAndSendFightBossMessage());
}

engine::Routine BossSpawner::WaitAndSendFightBossMessage() {
  // One frame more than the count in CountHeroesOnArena takes, so the message goes out after the
  // heroes have been gathered.
  for (int frame = 0; frame < 3; ++frame) co_await engine::NextFrame{};
  if (hud::MessagePanel* feed = hud::MessagePanel::Get()) feed->OnBossStartFight(GetAllHeroes(), number_);
}

// Each client counts for itself and sets up just its own side: bots are told of the fight, and the
// bar, the boss flag and the start event are for the local player. Remote heroes are skipped, as
// their own clients do the same for them.
engine::Routine BossSpawner::GetPlayersInRoom() {
  engine::Log::Info("GetPlayersInRoom");
  co_await CountHeroesOnArena(players_);
  // A fight that ended during the count takes no one in: the bar would stay up over an open arena.
  if (!isBossSpawned_) {
    players_.clear();
    co_return;
  }
  const engine::GameObject* local = run::GameManager::Get().GetCurrentPlayer();
  for (const auto& hero : players_) {
    if (!hero) continue;
    if (bots::Bot* bot = bots::BotsController::GetBot(&hero->gameObject())) {
      bot->OnBotsStartFightBoss(number_);
      continue;
    }
    if (&hero->gameObject() != local) continue;
    if (hud::HUDManager* hud = engine::Singleton<hud::HUDManager>::Get()) {
      hud->SetBossNumber(number_);
      hud->ShowBossHpBar(number_);
    }
    if (auto* health = hero->gameObject().GetComponent<player::PlayerHealth>()) health->SetOnBoss(true);
    Statics().curSpawner = this;
    Statics().isPlayerOnBoss = true;
    core::GlobalEventManager::Get().GetEvent<OnBossFightStartEvent>().Publish();
  }
  // CheckBossState can start this routine again during a fight; stopping the old watcher keeps a
  // single one running.
  StopRoutine(checkingPlayers_);
  checkingPlayers_ = StartCoroutine(CheckPlayers());
}

// Looks at the heroes every frame and keeps those present, active and near enough. It never adds
// anyone, so a hero who steps out of range is out of the list even after walking back.
engine::Routine BossSpawner::CheckPlayers() {
  while (isBossSpawned_) {
    const engine::Vector3 center = GetCenterPointPosition();
    std::vector<engine::Ref<player::Health>> kept;
    for (const auto& hero : players_) {
      player::Health* h = hero.get();
      if (!h || !h->gameObject().activeInHierarchy()) continue;
      const engine::Vector3 d = h->gameObject().transform().position() - center;
      // Compares squares to avoid a root: a hero 3 along x and 4 along z from the centre gives 25.
      // Height counts too, and standing exactly on the limit is already outside.
      if (glm::dot(d, d) >= maxPlayerDistanceSqr) continue;
      if (std::none_of(kept.begin(), kept.end(), [&](const auto& k) { return k.get() == h; })) kept.emplace_back(h);
    }
    players_ = std::move(kept);
    // Also true on the first pass if the count found nobody, so such a fight ends at once as a
    // defeat.
    if (players_.empty()) {
      for (FightMob& mob : mobs_) {
        player::Health* h = mob.health.get();
        if (!h) continue;
        // Unsubscribed before the mob is removed, so that no onDie raised by the removal can reach
        // OnMobDeath and pass for a win.
        h->onDie.Unsubscribe(mob.handler);
        if (auto* m = dynamic_cast<player::MobHealth*>(h)) m->DisableAndDestroy();
      }
      mobs_.clear();
      CheckAndClearMobs();
      checkingPlayers_ = {};
      // Every client sees the arena empty for itself, but one sender is enough; otherwise the end
      // would run once per client.
      if (IsMaster()) {
        if (realtime::NetworkView* view = view_.get()) {
          view->RPC<&BossSpawner::OpenRoomAndStartCooldown>(realtime::RpcTarget::All, true, std::int32_t{0},
                                                            realtime::RealtimeClient::Get().time());
        }
      }
      co_return;
    }
    co_await engine::NextFrame{};
  }
  checkingPlayers_ = {};
}

// Polls the clock once a second, so a due time already past spawns the elites without waiting. The
// role is checked after the wait, not before, because CheckBossState starts this on any client and
// the master may change meanwhile.
engine::Routine BossSpawner::WaitAndSpawnElites(std::int64_t unixSeconds) {
  while (UnixNow() < unixSeconds) co_await engine::WaitForSeconds{1.0f};
  waitAndSpawnElites_ = {};
  if (IsMaster()) SpawnElites();
}

void BossSpawner::SpawnElites() {
  engine::Vector3 direction(engine::Random::Range(-1.0f, 1.0f), 0.0f, engine::Random::Range(-1.0f, 1.0f));
  const float length = glm::length(direction);
  direction = length > 0.00001f ? direction / length : engine::Vector3(0);
  const engine::Vector3 at = spawnPoint_ ? spawnPoint_->transform().position() : transform().position();
  std::vector<std::int32_t> ids;
  for (const std::string& elite : elites_) {
    if (engine::GameObject* mob = SpawnMob(elite, at + direction * 4.0f, engine::Quaternion(1, 0, 0, 0), 1)) {
      if (auto* view = mob->GetComponent<realtime::NetworkView>()) ids.push_back(view->viewID());
    }
    // Elites alternate between two opposite points 4 units from the centre: the first and third
    // share one, the second and fourth the other.
    direction = -direction;
  }
  if (realtime::NetworkView* view = view_.get()) view->RPC<&BossSpawner::SetBossElitesFeatures>(realtime::RpcTarget::All, ids);
}

void BossSpawner::SetBossElitesFeatures(const std::vector<std::int32_t>& viewIds) {
  for (std::size_t i = 0; i < viewIds.size(); ++i) {
    realtime::NetworkView* view = realtime::RealtimeClient::Get().FindView(viewIds[i]);
    // An elite this client does not have, perhaps already destroyed, is passed over and the others
    // are still set up.
    if (!view) continue;
    engine::GameObject& mob = view->gameObject();
    if (auto* controller = mob.GetComponent<mobs::MobController>()) {
      controller->SetOnBoss();
      controller->SetIsInCombat(true);
    }
    if (auto* loot = mob.GetComponent<mobs::LootTable>()) loot->DisableLoot();
    if (auto* features = mob.GetComponent<mobs::FeaturesController>()) {
      // Seeded by the elite's view id, so every client draws the same one.
      const std::vector<int> drawn = i < elitesFeatures_.size() ? elitesFeatures_[i] : std::vector<int>{};
      engine::Rng rng(static_cast<std::uint32_t>(viewIds[i]));
      features->SetBossFeatureNumber(
          mobs::FeaturesController::DrawFeatures(drawn, 1, [&rng](int n) { return rng.Range(0, n); }));
    }
    if (IsMaster()) StartCoroutine(WaitAndAddAgro(engine::Ref<engine::GameObject>(&mob), players_, 10));
  }
}

// Mob and heroes are taken by value because the routine sleeps for a frame: the caller's vector
// may be a local that is gone by then. The refs are tested again on waking, so a mob or hero
// destroyed meanwhile is skipped.
engine::Routine BossSpawner::WaitAndAddAgro(engine::Ref<engine::GameObject> mob,
                                            std::vector<engine::Ref<player::Health>> heroes, int amount) {
  co_await engine::NextFrame{};
  mobs::AgroController* agro = mob ? mobs::AgroController::GetAgroController(mob.get()) : nullptr;
  if (!agro) co_return;
  for (const auto& hero : heroes) {
    if (hero) agro->AddAgro(&hero->gameObject(), amount);
  }
}

engine::GameObject* BossSpawner::SpawnMob(const std::string& templateName, engine::Vector3 position,
                                          engine::Quaternion rotation, int level) {
  return Enlist(CreateMob(templateName, position, rotation, level, static_cast<int>(players_.size())));
}

engine::GameObject* BossSpawner::SpawnKamikadze(const std::string& templateName, engine::Vector3 position,
                                                engine::Quaternion rotation, int level, engine::GameObject* target) {
  engine::GameObject* mob = CreateMob(templateName, position, rotation, level, static_cast<int>(players_.size()));
  if (!mob) return nullptr;
  const auto* targetView = target ? target->GetComponent<realtime::NetworkView>() : nullptr;
  auto* kamikaze = mob->GetComponent<MobSkillKamikadze>();
  // Set before Enlist switches the behaviour on, so the mob does not start without its target. A
  // target lacking a network view cannot be named by id, and the mob then spawns without one.
  if (kamikaze && targetView) kamikaze->SetTarget(targetView->viewID());
  return Enlist(mob);
}

// Passes null through, so SpawnMob can hand it the result of CreateMob unchecked.
engine::GameObject* BossSpawner::Enlist(engine::GameObject* mob) {
  if (!mob) return nullptr;
  if (mobs::MobController* controller = mob->GetComponent<mobs::MobController>()) {
    controller->SetIsInCombat(true);
    controller->EnableBehavior();
    controller->SetSpawned();
  }
  AddMob(*mob);
  return mob;
}

void BossSpawner::AddMob(engine::GameObject& mob) {
  // On other clients mobs_ gains nothing here, which leaves the decision that a fight is won to
  // the master.
  if (!IsMaster()) return;
  if (player::Health* health = player::Health::GetHealth(&mob)) RegisterMob(*health);
}

void BossSpawner::RegisterMob(player::Health& health) {
  // A mob listed twice would carry two handlers and be counted as two opponents.
  if (std::any_of(mobs_.begin(), mobs_.end(), [&](const FightMob& m) { return m.health.get() == &health; })) return;
  // The handler captures this spawner, and the returned id is the means to remove it again, so it
  // is kept beside the health.
  const std::uint64_t handler = health.onDie.Subscribe([this](player::Health* dead, engine::Vector3) { OnMobDeath(dead); });
  mobs_.push_back(FightMob{engine::Ref<player::Health>(&health), handler});
}

// Has to run before mobs_ is cleared, because the handler ids are stored there and would be lost.
void BossSpawner::RemoveDeathHandlers() {
  for (FightMob& mob : mobs_) {
    if (player::Health* h = mob.health.get()) h->onDie.Unsubscribe(mob.handler);
  }
}

// Searches the recorded mobs, so it returns null where none are recorded and also once the boss
// has died, even if elites fight on.
engine::GameObject* BossSpawner::GetCurBoss() const {
  for (const FightMob& mob : mobs_) {
    const auto* h = dynamic_cast<const player::MobHealth*>(mob.health.get());
    if (h && h->isBoss()) return &const_cast<player::MobHealth*>(h)->gameObject();
  }
  return nullptr;
}

void BossSpawner::SetDoorsActive(bool active) {
  for (const auto& door : doors_) {
    if (door) door->SetActive(active);
  }
}

void BossSpawner::SetContentShown(bool shown) {
  if (engine::GameObject* content = content_.get()) content->SetActive(shown);
}

void BossSpawner::OnMasterChange(const realtime::RoomPlayer&) {
  if (IsMaster()) CheckBossState();
}

void BossSpawner::OnRejoin() { CheckBossState(); }

// Starts from the idle look, doors open and content shown, and then applies what the room keys
// say. With a fight running it closes the arena again and recounts the heroes; otherwise it
// resumes a cooldown if one was stored and clears leftover mobs.
void BossSpawner::CheckBossState() {
  SetDoorsActive(false);
  SetContentShown(true);
  StopRoutine(waitAndSpawnElites_);
  const engine::Value* state = RoomValue(Key(bossStateKey));
  const bool* running = state ? state->as<bool>() : nullptr;
  if (state && !running) engine::Log::Error("BossSpawner: " + Key(bossStateKey) + " is not a bool; read as absent");
  // A missing or mistyped key leaves the flag at its current value.
  if (running) isBossSpawned_ = *running;
  if (running && *running) {
    SetDoorsActive(true);
    SetContentShown(false);
    StartCoroutine(GetPlayersInRoom());
    mobs::RoomMobsManager& registry = mobs::RoomMobsManager::Get();
    // A new master has no death handlers yet, so it rebuilds the list from the registry. Mobs
    // already at zero health are removed instead of recorded, as the fight would otherwise wait
    // for a death that has passed.
    if (IsMaster()) {
      RemoveDeathHandlers();
      mobs_.clear();
      for (player::MobHealth* mob : registry.GetMobsFromSpawner(viewId(), -1)) {
        if (mob->health() > 0) {
          RegisterMob(*mob);
        } else {
          mob->DisableAndDestroy();
        }
      }
    } else {
      // A client that is not the master drops its records, so deaths it sees cannot end the fight
      // a second time.
      RemoveDeathHandlers();
      mobs_.clear();
    }
    const engine::Value* due = RoomValue(Key(elitesSpawnTime));
    const std::int64_t* at = due ? due->as<std::int64_t>() : nullptr;
    if (due && !at) engine::Log::Error("BossSpawner: " + Key(elitesSpawnTime) + " is not a long; read as absent");
    // Elites that fell due while no master ran the timer still come, since the fight goes on.
    if (at && !elites_.empty()) waitAndSpawnElites_ = StartCoroutine(WaitAndSpawnElites(*at));
    return;
  }
  // An end time long past does no harm: the countdown finishes at once and shows the content.
  if (RoomValue(Key(bossEndCDKey))) StartTimer();
  CheckAndClearMobs();
}

// Removes from the arena the mobs the registry knows for this spawner, including those missing
// from mobs_. Handlers come off before each removal; a client that is not the master just forgets
// its own records.
void BossSpawner::CheckAndClearMobs() {
  if (IsMaster()) {
    for (player::MobHealth* mob : mobs::RoomMobsManager::Get().GetMobsFromSpawner(viewId(), -1)) {
      for (FightMob& m : mobs_) {
        if (m.health.get() == mob) mob->onDie.Unsubscribe(m.handler);
      }
      mob->DisableAndDestroy();
    }
  }
  RemoveDeathHandlers();
  mobs_.clear();
}

}  // namespace mobskills
