/*
 * Keeps a place in the level filled with mobs, with the master doing the spawning. Areas work in
 * pairs: a constant area refills its common mobs up to a maximum, and a wave area linked to it
 * holds the wave that goes with the chosen mob type. Creation of the wave area completes the pair:
 * it links the two, initialises both and starts them. The chosen type, the active flag and the end
 * time live in room properties, where other clients can read them. Spawned mobs are hooked, and
 * their death or despawn leads to the check that resets an area once no common mob is left.
 */
#include "src/mobs/MobSpawnerArea.h"

#include <algorithm>
#include <cmath>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Quat.h"
#include "engine/Random.h"
#include "engine/Template.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshHit.h"
#include "realtime/NetworkView.h"
#include "realtime/Properties.h"
#include "realtime/RealtimeClient.h"
#include "src/core/data/stored/MobsSpawnLists.h"
#include "src/mobs/GeneratedSpawnLists.h"
#include "src/mobs/LootTable.h"
#include "src/mobs/MobController.h"
#include "src/mobs/SpawnAreaEvents.h"
#include "src/modes/expedition/ExpeditionController.h"
#include "src/modes/timemode/TimeModeController.h"
#include "src/modes/tournament/TournamentController.h"
#include "src/core/data/MobConfigExpedition.h"
#include "src/net/rooms/GameSearcher.h"
#include "engine/Singleton.h"
#include "src/run/GameModeController.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/net/connection/PhotonEvents.h"
#include "src/player/health/MobHealth.h"
#include "src/run/GameManager.h"
#include "src/run/GameManagerEvents.h"

namespace mobs {

namespace {
// Raw pointers that own nothing: InitSpawner adds an area and OnDestroy takes it out. The order in
// the first list also sets the start delay in ConstantSpawn.
struct AreaLists {
  std::vector<MobSpawnerArea*> all;
  std::vector<MobSpawnerArea*> constant;
};
AreaLists& Lists() { return engine::ClientStatic<AreaLists>(); }

float Distance(engine::Vector3 a, engine::Vector3 b) {
  const engine::Vector3 d = a - b;
  return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

// A null hero, or one without a Health, counts as not living.
bool IsLiving(const engine::GameObject* hero) {
  const player::Health* health = hero ? player::Health::GetHealth(hero) : nullptr;
  return health && !health->isDead();
}
}  // namespace

void MobSpawnerArea::BindMethods(engine::MethodTable& t) {
  // An area is a room object, run by the master; bots, which ask for a reset, are the master's too.
  t.Rpc("ResetSpawnRPC", &MobSpawnerArea::ResetSpawnRPC, engine::Sender::Owner());
  t.Rpc("ResetCdRPC", &MobSpawnerArea::ResetCdRPC, engine::Sender::Owner());
  t.Rpc("SetPackNumber", &MobSpawnerArea::SetPackNumber, engine::Sender::Owner());
}

void MobSpawnerArea::RegisterTemplate() {
  engine::TemplateRegistry::Get().Register(kTemplate, [](engine::GameObject& go) { go.AddComponent<MobSpawnerArea>(); });
}

// The constant area has to come first, because the wave area carries its view id as the parent. If
// the first has no view, the pair is returned empty and no wave area is made.
std::pair<engine::GameObject*, engine::GameObject*> MobSpawnerArea::CreatePair(engine::Vector3 position, int number,
                                                                             int level, const std::string& spawnList,
                                                                             float radius) {
  auto& client = realtime::RealtimeClient::Get();
  // The -1 in fourth place marks a constant area; a wave area has its parent's view id there.
  engine::GameObject* area = client.InstantiateSceneObject(
      kTemplate, position, engine::Quat::identity(),
      {std::int32_t{number}, std::int32_t{level}, spawnList, std::int32_t{-1}, radius});
  auto* view = area ? area->GetComponent<realtime::NetworkView>() : nullptr;
  if (!view) {
    engine::Log::Error("MobSpawnerArea: the area " + std::to_string(number) + " could not be created");
    return {};
  }
  // Number -1 keeps InitSpawner from choosing a mob type for the wave area, since it does so for
  // numbers above 0.
  engine::GameObject* wave = client.InstantiateSceneObject(
      kTemplate, position, engine::Quat::identity(), {std::int32_t{-1}, std::int32_t{level}, std::string(), view->viewID(), radius});
  return {area, wave};
}

// Finds an area once InitSpawner has listed it; before that, or for an unknown id, the result is
// null.
MobSpawnerArea* MobSpawnerArea::GetSpawnerArea(std::int32_t viewId) {
  for (MobSpawnerArea* area : Lists().all) {
    if (area->GetViewID() == viewId) return area;
  }
  return nullptr;
}

const std::vector<MobSpawnerArea*>& MobSpawnerArea::GetAllSpawnAreas() { return Lists().all; }
const std::vector<MobSpawnerArea*>& MobSpawnerArea::GetConstSpawnAreas() { return Lists().constant; }

// Handles both halves of a pair. A constant area stores its values, looks up its list and waits;
// the wave area, created second, finds it through the view id and starts both.
void MobSpawnerArea::OnPhotonInstantiate(const realtime::MessageInfo&) {
  const auto* view = GetComponent<realtime::NetworkView>();
  const engine::ValueArray& data = view->instantiationData();
  const bool sized = data.size() == 5;
  const auto* number = sized ? data[0].as<std::int32_t>() : nullptr;
  const auto* level = sized ? data[1].as<std::int32_t>() : nullptr;
  const auto* list = sized ? data[2].as<std::string>() : nullptr;
  const auto* parent = sized ? data[3].as<std::int32_t>() : nullptr;
  const auto* radius = sized ? data[4].as<float>() : nullptr;
  if (!number || !level || !list || !parent || !radius || !(*radius > 0)) {
    engine::Log::Error("MobSpawnerArea: creation data is not [int, int, string, int, float > 0]; the area stays idle");
    return;
  }
  radius_ = waveRadius_ = *radius;
  number_ = *number;
  level_ = *level;
  if (*parent == -1) {
    mobsList_ = core::MobsSpawnLists::Get().Find(*list);
    // The stored lists are asked first, so a stored list wins over a generated one of the same
    // name.
    if (!mobsList_) mobsList_ = GeneratedSpawnLists::Find(*list);
    if (!mobsList_) engine::Log::Error("MobSpawnerArea: no spawn list \"" + *list + "\"; the area spawns nothing");
    return;
  }
  realtime::NetworkView* parentView = realtime::RealtimeClient::Get().FindView(*parent);
  MobSpawnerArea* constant = parentView ? parentView->GetComponent<MobSpawnerArea>() : nullptr;
  // A constant area that already has a wave area keeps it, so a pair is linked once.
  if (!constant || constant->waveArea_) {
    engine::Log::Error("MobSpawnerArea: no constant area " + std::to_string(*parent) + " for this wave area");
    return;
  }
  // The link comes first because InitSpawner and ApplyMobNumber reach the wave area through it.
  // The level follows initialisation, which can copy in a wave with levels of its own. The event
  // goes out before StartSpawners, which looks at the mob and the maximum count as they stand at
  // that moment.
  constant->waveArea_ = this;
  constant->InitConstantAndWaveSpawners();
  constant->SetWaveMobsLevel(level_);
  core::GlobalEventManager::Get().GetEvent<SpawnAreaReadyEvent>().Publish(constant);
  constant->StartSpawners();
}

void MobSpawnerArea::StartSpawners() { RunConstAndWaveSpawners(); }

// The lists and the mobs' handlers both hold this address, so both have to let go of it here.
void MobSpawnerArea::OnDestroy() {
  subs_.Clear();
  AreaLists& lists = Lists();
  std::erase(lists.all, this);
  std::erase(lists.constant, this);
  UnhookAll();
}

// Drops the handlers but leaves mobs_ as it is. A health that no longer exists is skipped.
void MobSpawnerArea::UnhookAll() {
  for (Hooked& hooked : hooks_) {
    if (!hooked.health) continue;
    hooked.health->onDie.Unsubscribe(hooked.die);
    hooked.health->onDespawn.Unsubscribe(hooked.despawn);
    hooked.health->onGetDamaged.Unsubscribe(hooked.damaged);
  }
  hooks_.clear();
}

void MobSpawnerArea::SetCounts(int maxCount, float respawnMobCd, float respawnPackCd) {
  maxCount_ = maxCount;
  respawnMobCd_ = respawnMobCd;
  respawnPackCd_ = respawnPackCd;
}

void MobSpawnerArea::InitConstantAndWaveSpawners() {
  InitSpawner();
  if (waveArea_) waveArea_->InitSpawner();
}

// Runs once per area; a second pass would subscribe twice and list the area twice.
void MobSpawnerArea::InitSpawner() {
  if (initialised_) return;
  initialised_ = true;
  subs_.Add<run::OnRejoinEvent>(this, &MobSpawnerArea::OnRejoin);
  subs_.Add<net::MasterChangedEvent>(this, &MobSpawnerArea::OnMasterChanged);
  AreaLists& lists = Lists();
  lists.all.push_back(this);
  if (number_ > 0) SetMobNumber();
  if (IsConstantArea()) {
    lists.constant.push_back(this);
    waveArea_->parentArea_ = this;
  }
}

// Changes the wave area's own copy, made by SetWave, so the shared spawn list keeps its levels.
// Without a wave there is nothing to do.
void MobSpawnerArea::SetWaveMobsLevel(int level) {
  if (!waveArea_ || !waveArea_->mobsWave_) return;
  for (MobPacks& pack : waveArea_->mobsWave_->packsGroup) {
    for (MobGroup& group : pack.pack) group.level = level;
  }
}

void MobSpawnerArea::RunConstAndWaveSpawners() {
  RunSpawner();
  if (waveArea_) waveArea_->RunSpawner();
}

// Does nothing on a client that is not master. The loop needs a mob name and a maximum above 0,
// and a handle that is still set means it already runs.
void MobSpawnerArea::RunSpawner() {
  if (!realtime::RealtimeClient::Get().isMasterClient()) return;
  if (waveArea_) waveArea_->canSpawnWaves_ = false;
  if (!mob_.empty() && maxCount_ > 0 && !spawnCoroutine_) spawnCoroutine_ = StartCoroutine(ConstantSpawn());
}

void MobSpawnerArea::RestartConstantSpawn() {
  if (spawnCoroutine_) StopCoroutine(spawnCoroutine_);
  // A stopped routine does not reach the line that clears its handle, so it is cleared here.
  spawnCoroutine_ = {};
  if (!mob_.empty() && maxCount_ > 0) spawnCoroutine_ = StartCoroutine(ConstantSpawn());
}

void MobSpawnerArea::SetWave(const core::MobsWave& wave) { mobsWave_ = wave; }

void MobSpawnerArea::SetWave(const core::MobsWave& wave, MobSpawnerArea& parent) {
  mobsWave_ = wave;
  parentArea_ = &parent;
}

// The features are copied into this area before the move hands them to the wave area. SetMiniboss
// writes the same list, so the later of the two calls decides it.
void MobSpawnerArea::SetEliteMob(const std::string& templateName, int cooldown, std::vector<int> featuresNums) {
  eliteMob_ = templateName;
  elitCD_ = cooldown;
  featuresNums_ = featuresNums;
  if (waveArea_) waveArea_->SetEliteMob(templateName, cooldown, std::move(featuresNums));
}

void MobSpawnerArea::SetMiniboss(const std::string& templateName, int cooldown, std::vector<int> featuresNums) {
  miniboss_ = templateName;
  minibossCD_ = cooldown;
  featuresNums_ = featuresNums;
  if (waveArea_) waveArea_->SetMiniboss(templateName, cooldown, std::move(featuresNums));
}

std::int32_t MobSpawnerArea::GetViewID() const {
  const auto* view = GetComponent<realtime::NetworkView>();
  return view ? view->viewID() : 0;
}

// No wave area gives -1, whereas GetViewID gives 0 for an area without a view.
std::int32_t MobSpawnerArea::GetWaveAreaViewID() const { return waveArea_ ? waveArea_->GetViewID() : -1; }

// A wave area goes by its parent's number, as CreatePair gives it -1; both halves thus share one
// number for their keys.
int MobSpawnerArea::KeyNumber() const { return parentArea_ ? parentArea_->number_ : number_; }

// A missing property and one of the wrong type both read as 0; the second is logged as well. A
// caller that must tell missing from 0 has to look the key up itself, as SetMobNumber does.
int MobSpawnerArea::ReadIntProperty(const std::string& key) const {
  const engine::Value* value = realtime::Properties::Find(realtime::RealtimeClient::Get().roomProperties(), key);
  if (!value) return 0;
  if (const auto* number = value->as<std::int32_t>()) return *number;
  engine::Log::Error("MobSpawnerArea: room property " + key + " is not an int; read as 0");
  return 0;
}

// On a client that is not master this silently does nothing, so the setters below can be called
// anywhere.
void MobSpawnerArea::WriteProperty(const std::string& key, engine::Value value) const {
  auto& client = realtime::RealtimeClient::Get();
  if (client.isMasterClient()) client.SetRoomProperties({{engine::Value(key), std::move(value)}});
}

// An area counts as active until the property says otherwise, so a fresh room needs no write.
// Outside a room the answer is false.
bool MobSpawnerArea::IsAreaActive() const {
  const auto& client = realtime::RealtimeClient::Get();
  if (!client.inRoom()) return false;
  const std::string key = areaActiveKey + std::to_string(GetViewID());
  const engine::Value* value = realtime::Properties::Find(client.roomProperties(), key);
  if (!value) return true;
  if (const bool* active = value->as<bool>()) return *active;
  engine::Log::Error("MobSpawnerArea: room property " + key + " is not a bool; read as true");
  return true;
}

// The result is a point in time, not a duration; 0 means that none is stored.
double MobSpawnerArea::GetEndTime() const {
  const std::string key = areaTimeKey + std::to_string(GetViewID());
  const engine::Value* value = realtime::Properties::Find(realtime::RealtimeClient::Get().roomProperties(), key);
  if (!value) return 0;
  if (const double* time = value->as<double>()) return *time;
  engine::Log::Error("MobSpawnerArea: room property " + key + " is not a double; read as 0");
  return 0;
}

void MobSpawnerArea::SetActiveState(bool active) const {
  WriteProperty(areaActiveKey + std::to_string(GetViewID()), active);
}

// Stores the moment the time runs out: at client time 1000, 30 seconds give 1030. A reader
// compares that with the clock and needs no countdown of its own.
void MobSpawnerArea::SetEndTime(float seconds) const {
  const auto& client = realtime::RealtimeClient::Get();
  if (client.inRoom()) WriteProperty(areaTimeKey + std::to_string(GetViewID()), client.time() + seconds);
}

// Height counts in this distance, and a point exactly on the limit is inside.
bool MobSpawnerArea::IsInArea(engine::Vector3 point) const {
  return Distance(transform().position(), point) <= playerCheckDistance_;
}

// Settles which entry of the list the area spawns. A number already in the room wins, so a client
// that comes later uses the same one; else the master draws and publishes it, and other clients
// wait for it.
void MobSpawnerArea::SetMobNumber() {
  const std::string key = spawnerNumberKey + std::to_string(number_);
  auto& client = realtime::RealtimeClient::Get();
  if (realtime::Properties::Find(client.roomProperties(), key)) {
    mobNumber_ = ReadIntProperty(key);
  } else if (client.isMasterClient() && mobsList_) {
    // Holds indexes into the mobs list, not the entries. If entries 0 and 3 can spawn, it is {0,
    // 3}; a draw of 1 picks 3, and 3 is what gets written to the room.
    std::vector<int> candidates;
    for (std::size_t i = 0; i < mobsList_->mobs.size(); ++i) {
      if (mobsList_->mobs[i].canSpawn) candidates.push_back(static_cast<int>(i));
    }
    if (!candidates.empty()) {
      mobNumber_ = candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
      WriteProperty(key, std::int32_t{mobNumber_});
    }
  } else {
    if (numberCoroutine_) StopCoroutine(numberCoroutine_);
    numberCoroutine_ = StartCoroutine(WaitAndGetMobNumber());
  }
  if (mobNumber_ == -1) {
    engine::Log::Error("mob number == -1");
    return;
  }
  ApplyMobNumber();
}

// Looks four times a second until the number appears in the room, then does what SetMobNumber
// would have done at once.
engine::Routine MobSpawnerArea::WaitAndGetMobNumber() {
  while (!realtime::Properties::Find(realtime::RealtimeClient::Get().roomProperties(),
                                     spawnerNumberKey + std::to_string(number_))) {
    co_await engine::WaitForSeconds{0.25f};
  }
  mobNumber_ = ReadIntProperty(spawnerNumberKey + std::to_string(number_));
  numberCoroutine_ = {};
  ApplyMobNumber();
}

// The number can come from the room, so it is checked against this client's own list: with 4
// entries, 0 to 3 pass. Anything else sets it to -1 and leaves the mob as it was.
void MobSpawnerArea::ApplyMobNumber() {
  if (!mobsList_ || mobNumber_ < 0 || mobNumber_ >= static_cast<int>(mobsList_->mobs.size())) {
    engine::Log::Error("MobSpawnerArea " + std::to_string(number_) + ": no spawn type " + std::to_string(mobNumber_));
    mobNumber_ = -1;
    return;
  }
  const core::MobSpawnData& entry = mobsList_->mobs[static_cast<std::size_t>(mobNumber_)];
  mob_ = entry.mobPrefab;
  mobConfig_ = entry.config;
  // The wave area gets the first of the entry's waves; an entry without a wave leaves it
  // untouched.
  if (entry.wave && waveArea_) waveArea_->SetWave(entry.wave->mobsWaves.front());
}

// The flag decides about a hero exactly at the distance: at 10 of 10 he is in the result when
// inclusive and left out when not.
std::vector<engine::GameObject*> MobSpawnerArea::LivingHeroesNear(engine::Vector3 center, float distance,
                                                                 bool inclusive) {
  std::vector<engine::GameObject*> near;
  for (engine::GameObject* hero : run::GameManager::Get().GetAllPlayersCloneList()) {
    if (!IsLiving(hero)) continue;
    const float d = Distance(center, hero->transform().position());
    if (inclusive ? d <= distance : d < distance) near.push_back(hero);
  }
  return near;
}

// Tries up to 50 random points and gives no value if none fits, so callers have to handle an empty
// result.
std::optional<engine::Vector3> MobSpawnerArea::GetPositionInRadius(engine::Vector3 center, float radius,
                                                                   const std::vector<engine::GameObject*>& heroes) {
  for (int sample = 0; sample < 50; ++sample) {
    const engine::Vector2 u = engine::Random::insideUnitCircle();
    const engine::Vector3 point = center + engine::Vector3(u.x * radius, 0.0f, u.y * radius);
    engine::NavMeshHit hit;
    // Moves the point onto the navigation mesh if there is some within 4 units.
    if (!engine::NavMesh::SamplePosition(point, hit, 4.0f, AreaMask)) continue;
    const float dx = hit.position.x - center.x;
    const float dz = hit.position.z - center.z;
    // That move can carry the point out of the circle, so the radius is checked again, on the
    // ground plane and without height.
    if (std::sqrt(dx * dx + dz * dz) > radius) continue;
    const bool inBand = std::any_of(heroes.begin(), heroes.end(), [&](const engine::GameObject* hero) {
      const engine::Vector3 h = hero->transform().position();
      // Either axis being close is enough, so each hero blocks a cross of two strips rather than a
      // circle. With a distance of 5, a point 20 away in x and 1 away in z is refused because 1 <
      // 5.
      return std::abs(hit.position.x - h.x) < distanceToPlayer || std::abs(hit.position.z - h.z) < distanceToPlayer;
    });
    if (!inBand) return hit.position;
  }
  return std::nullopt;
}

// The master's refill loop. Each round counts the living common mobs, compares them with
// spawnedCount_ and maxCount_, and then spawns, corrects the count or waits.
engine::Routine MobSpawnerArea::ConstantSpawn() {
  const std::vector<MobSpawnerArea*>& all = Lists().all;
  const auto index = std::find(all.begin(), all.end(), this) - all.begin();
  // Spreads the areas over one second so that they do not all spawn together: of 4 areas, the
  // third waits 2 / 4 = 0.5 seconds.
  co_await engine::WaitForSeconds{static_cast<float>(index) / static_cast<float>(std::max<std::size_t>(1, all.size()))};
  auto& client = realtime::RealtimeClient::Get();
  while (client.isMasterClient()) {
    int common = 0;
    bool anyInCombat = false;
    for (const engine::Ref<MobController>& mob : mobs_) {
      // References to mobs that are gone are skipped, and so are elites and other special types,
      // which take no place among the common mobs.
      if (!mob || mob->type() != MobType::common) continue;
      ++common;
      anyInCombat = anyInCombat || mob->IsInCombat();
    }
    if (spawnedCount_ < maxCount_ && common < maxCount_) {
      // Written just when the flag is off, which spares a room property update for each mob.
      if (!IsAreaActive()) SetActiveState(true);
      co_await engine::WaitForSeconds{respawnMobCd_};
      // The client can lose the master role during the wait, and the mob must then not be created
      // here.
      if (!client.isMasterClient()) break;
      AddNewMob(mob_, 0);
    } else if (spawnedCount_ < maxCount_) {
      // The count has fallen behind the mobs really there; taking their number ends the refill.
      spawnedCount_ = common;
      co_await engine::NextFrame{};
    } else if (common > 0 && common < spawnedCount_ && !anyInCombat) {
      // Some mobs died and the rest are out of combat: with a maximum of 5 and 3 left, the count
      // falls from 5 to 3 and later rounds refill two. With none left this branch is skipped, as a
      // cleared area is handled by ResetIfCleared.
      spawnedCount_ = common;
      co_await engine::WaitForSeconds{3.0f};
      co_await engine::NextFrame{};
    } else {
      // Nothing to do this round, but without a wait the loop would spin and block the frame.
      co_await engine::NextFrame{};
    }
  }
  // Lets RunSpawner start the loop again if this client becomes master once more.
  spawnCoroutine_ = {};
}

// Picks the place, rotation, stats and level for one mob of this area. A custom level of 0 stands
// for the area's own level.
engine::GameObject* MobSpawnerArea::AddNewMob(const std::string& templateName, int customLevel) {
  // Heroes at or beyond waveRadius_ are left out and so do not restrict where the mob may stand.
  const std::vector<engine::GameObject*> near = LivingHeroesNear(transform().position(), waveRadius_, false);
  const std::optional<engine::Vector3> point = GetPositionInRadius(transform().position(), radius_, near);
  if (!point) {
    engine::Log::Error("Can't find point to instance mob");
    return nullptr;
  }
  const auto rotation = engine::Quat::Euler(0.0f, static_cast<float>(engine::Random::Range(0, 360)), 0.0f);
  const bool elite = templateName == eliteMob_;
  const std::optional<core::MobSpawnConfig> config = elite ? GetEliteConfig(templateName) : mobConfig_;
  const bool timeMode = run::GameModeController::gameMode() == run::GameModeType::time;
  // An elite is told to despawn without players nearby, except in time mode, where it stays.
  return SpawnMob(templateName, config, *point, rotation, customLevel != 0 ? customLevel : level_, elite && !timeMode);
}

engine::GameObject* MobSpawnerArea::SpawnElite(const std::string& templateName, int level) { return AddNewMob(templateName, level); }

void MobSpawnerArea::SetConfig(const modes::MobConfigExpedition& config) { mobConfig_ = config.ConvertToMobSpawnConfig(); }

std::optional<core::MobSpawnConfig> MobSpawnerArea::GetEliteConfig(const std::string& templateName) const {
  switch (run::GameModeController::gameMode()) {
    case run::GameModeType::time: return mobConfig_;
    case run::GameModeType::expedition: return modes::ExpeditionController::GetEliteConfig(templateName);
    // Without a config SpawnMob sends an empty stats list.
    default: return std::nullopt;
  }
}

// In time mode the controller sets the rest time and the coefficient has no effect. Otherwise it
// scales the pack cooldown: 60 seconds at 0.5 give 30.
float MobSpawnerArea::GetRestTime(float cdCoef) const {
  if (run::GameModeController::gameMode() == run::GameModeType::time) {
    if (const auto* time = engine::Singleton<modes::TimeModeController>::Get()) return time->GetSpawnerCD();
  }
  return respawnPackCd_ * cdCoef;
}

void MobSpawnerArea::OnMobSpawned(engine::GameObject& mob) {
  const net::GameSearcher* searcher = engine::Singleton<net::GameSearcher>::Get();
  if (!searcher || !searcher->isTournament()) return;
  if (auto* tournament = engine::Singleton<modes::TournamentController>::Get()) {
    tournament->AddMobCount(1);
    tournament->AddMobs(mob);
  }
}

// Creates the mob over the network, then sets it up, hooks it and counts it. A failed creation
// returns before the count, so ConstantSpawn tries again after its next cooldown.
engine::GameObject* MobSpawnerArea::SpawnMob(const std::string& templateName,
                                             const std::optional<core::MobSpawnConfig>& config, engine::Vector3 position,
                                             engine::Quaternion rotation, int level, bool despawnIfNoNearPlayers) {
  auto& client = realtime::RealtimeClient::Get();
  if (!client.isMasterClient()) return nullptr;
  std::vector<std::int32_t> stats;
  if (config) stats = {config->damage, config->damageAdd, config->health, config->healthAdd};
  engine::GameObject* go = client.InstantiateSceneObject(
      templateName, position, rotation,
      {GetViewID(), static_cast<std::uint8_t>(level & 0xFF), std::move(stats)});
  MobController* mob = go ? MobController::GetMobController(go) : nullptr;
  if (!mob) {
    engine::Log::Error("MobSpawnerArea: no mob \"" + templateName + "\" could be created");
    return nullptr;
  }
  if (despawnIfNoNearPlayers) mob->DespawnIfNoNearPlayers();
  mob->SetMobPrefab(templateName);
  mob->EnableBehavior();
  // Hooked before it is counted, so its death is noticed from here on.
  Hook(*mob);
  OnMobSpawned(*go);
  ++spawnedCount_;
  // The mob that brings the count to this number gets the heal rune. The number is then cleared,
  // because the count can fall and reach it again: with 4, a refill from 3 would hand out a second
  // rune.
  if (spawnedCount_ == mobNumberForHeal_) {
    if (auto* loot = go->GetComponent<LootTable>()) loot->SetHealRune();
    mobNumberForHeal_ = -1;
  }
  return go;
}

// A mob without a MobHealth is neither hooked nor put in mobs_, so it does not count as living in
// the area.
void MobSpawnerArea::Hook(MobController& mob) {
  auto* health = mob.GetComponent<player::MobHealth>();
  if (!health) return;
  Hooked hooked;
  hooked.health = health;
  hooked.die = health->onDie.Subscribe([this](player::Health* dead, engine::Vector3) {
    OnMobGone(static_cast<player::MobHealth*>(dead));
  });
  hooked.despawn = health->onDespawn.Subscribe([this](player::MobHealth* gone) { OnMobGone(gone); });
  hooked.damaged = health->onGetDamaged.Subscribe([this](int, engine::GameObject*, const std::any*) { OnMobDamaged(); });
  hooks_.push_back(hooked);
  mobs_.emplace_back(&mob);
}

void MobSpawnerArea::Unhook(player::MobHealth& health) {
  const auto found = std::find_if(hooks_.begin(), hooks_.end(), [&](const Hooked& h) { return h.health.get() == &health; });
  if (found == hooks_.end()) return;
  health.onDie.Unsubscribe(found->die);
  health.onDespawn.Unsubscribe(found->despawn);
  health.onGetDamaged.Unsubscribe(found->damaged);
  hooks_.erase(found);
}

// One hit puts the whole group in combat, which also holds back the refill in ConstantSpawn. Mobs
// with their navigation switched off are left alone.
void MobSpawnerArea::OnMobDamaged() {
  for (const engine::Ref<MobController>& mob : mobs_) {
    if (mob && mob->IsNavMeshEnabled()) mob->SetIsInCombat(true);
  }
}

void MobSpawnerArea::OnMobGone(player::MobHealth* health) {
  if (!health) return;
  // Death and despawn both lead here; removing all three handlers at the first keeps the other
  // from reporting the same mob again.
  Unhook(*health);
  MobController* gone = MobController::GetMobController(&health->gameObject());
  const auto found = std::find_if(mobs_.begin(), mobs_.end(),
                                  [&](const engine::Ref<MobController>& mob) { return mob.get() == gone; });
  if (found == mobs_.end()) {
    engine::Log::Warning("cant find mob: " + health->gameObject().name() + " in list to delete");
  } else {
    mobs_.erase(found);
  }
  // The loss of an elite or another special mob does not reset the area; that is left to the
  // common ones.
  if (gone && gone->type() != MobType::common) return;
  ResetIfCleared();
}

void MobSpawnerArea::ResetIfCleared() {
  // A wave area with packs still queued is not cleared yet, even if no mob stands at the moment.
  if (!IsConstantArea() && parentArea_ && HasQueuedPacks()) return;
  const bool commonLeft = std::any_of(mobs_.begin(), mobs_.end(), [](const engine::Ref<MobController>& mob) {
    return mob && mob->type() == MobType::common;
  });
  if (commonLeft) return;
  float coef = respawnCdCoef;
  // TrySpawnWaves is asked for a constant area alone, as a wave area has none of its own. If no
  // wave follows, the rest time uses the other coefficient.
  if (IsConstantArea() && !waveArea_->TrySpawnWaves()) coef = noWaveCdCoef;
  // Sent to all clients, this one included, with the coefficient chosen here so that they use the
  // same value.
  if (auto* view = GetComponent<realtime::NetworkView>()) view->RPC<&MobSpawnerArea::ResetSpawnRPC>(realtime::RpcTarget::All, coef);
}

}  // namespace mobs
