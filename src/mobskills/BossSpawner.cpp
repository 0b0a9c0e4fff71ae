/*
 * Registers a boss arena under its number, settles which boss and elites it gets, and answers
 * lookups over the registered arenas. The master draws and writes the choices to room properties;
 * other clients poll the same keys and resolve the stored indices against their own lists, so
 * those lists must match in order. The number, boss list and arena parts have to be set before
 * InitSpawner, and InitSpawner has to succeed before Start for the spawner to run from there. The
 * statics hold what the arenas share: the spawners, the bosses already taken, the kills and the
 * current spawner.
 */
#include "src/mobskills/BossSpawner.h"

#include <algorithm>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Random.h"
#include "realtime/NetworkView.h"
#include "realtime/Properties.h"
#include "realtime/RealtimeClient.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/mobs/FeaturesController.h"
#include "src/mobs/MobTemplates.h"
#include "src/mobs/PlayersOnBossArenaChecker.h"
#include "src/mobskills/BossCooldownText.h"
#include "src/mobskills/BossEvents.h"
#include "src/mobskills/BossSpawnTrigger.h"
#include "src/mobskills/BossSpawnerStatics.h"
#include "src/mobskills/FeatureNumbersText.h"
#include "src/net/connection/PhotonEvents.h"
#include "src/player/health/Health.h"
#include "src/run/GameManager.h"
#include "src/run/GameManagerEvents.h"
#include "src/run/GameModeController.h"
#include "src/run/GameModeType.h"

namespace mobskills {

BossSpawnerStatics& Statics() { return engine::ClientStatic<BossSpawnerStatics>(); }

void BossSpawner::BindMethods(engine::MethodTable& t) {
  // Each client reports its own hero at the summon trigger, and asks the master once its summon fills.
  t.Rpc("StartSummonBossRpc", &BossSpawner::StartSummonBossRpc, engine::Sender::Anyone());
  t.Rpc("StopSummonBossRpc", &BossSpawner::StopSummonBossRpc, engine::Sender::Anyone());
  t.Rpc("SpawnBoss", &BossSpawner::SpawnBoss, engine::Sender::Anyone());
  // From here on the calls carry decisions about the fight, so they are bound to the view's owner,
  // unlike the reports and requests above.
  t.Rpc("OnBossSpawned", &BossSpawner::OnBossSpawned, engine::Sender::Owner());
  t.Rpc("SetBossElitesFeatures", &BossSpawner::SetBossElitesFeatures, engine::Sender::Owner());
  t.Rpc("OpenRoomAndStartCooldown", &BossSpawner::OpenRoomAndStartCooldown, engine::Sender::Owner());
  t.Rpc("SetMobHpAndDamageRPC", &BossSpawner::SetMobHpAndDamageRPC, engine::Sender::Owner());
}

void BossSpawner::Setup(const Arena& arena) {
  // An arena without a centre of its own is measured from its spawn point.
  centerPoint_ = arena.centerPoint ? arena.centerPoint : arena.spawnPoint;
  spawnPoint_ = arena.spawnPoint;
  SetDoors(arena.doors);
  content_ = arena.content;
  playersChecker_ = arena.playersChecker;
  spawnBossTrigger_ = arena.spawnBossTrigger;
  cooldownText_ = arena.cooldownText;
  ifritGo_ = arena.ifritGo;
  spawnTrigger_ = arena.spawnBossTrigger ? arena.spawnBossTrigger->GetComponent<BossSpawnTrigger>() : nullptr;
}

void BossSpawner::SetDoors(std::vector<engine::GameObject*> doors) {
  doors_.clear();
  for (engine::GameObject* door : doors) doors_.emplace_back(door);
}

void BossSpawner::SetBoss(const core::BossListItem& item) {
  boss_ = item.bossPrefab;
  bossConfig_ = item.bossConfig;
}

void BossSpawner::Awake() {
  // A new list each time a spawner is created: kills are counted per level.
  Statics().killedBosses.clear();
}

// Expedition and trials arenas do not run from here, and neither does a spawner that InitSpawner
// refused or has not yet registered.
void BossSpawner::Start() {
  const run::GameModeType mode = run::GameModeController::gameMode();
  if (isRegistered_ && mode != run::GameModeType::expedition && mode != run::GameModeType::trials) RunSpawner();
}

void BossSpawner::OnDestroy() {
  BossSpawnerStatics& s = Statics();
  // Only this spawner's entries: another arena of the scene keeps its own.
  std::erase_if(s.spawners, [this](const engine::Ref<BossSpawner>& r) { return !r || r.get() == this; });
  // Gives back one mention of the boss, not all: when the choice falls back to repeats, another
  // arena may hold the same name.
  if (isRegistered_ && !boss_.empty()) {
    auto it = std::find(s.selectedBosses.begin(), s.selectedBosses.end(), boss_);
    if (it != s.selectedBosses.end()) s.selectedBosses.erase(it);
  }
  if (s.curSpawner.get() == this) s.curSpawner = nullptr;
  subs_.Clear();
  RemoveDeathHandlers();
  mobs_.clear();
}

// Plain joining: prefix "boss_st_" with number 7 gives "boss_st_7". The missing separator is why
// KeysCollide is needed.
std::string BossSpawner::KeyOf(const char* prefix, int number) { return prefix + std::to_string(number); }
std::string BossSpawner::Key(const char* prefix) const { return KeyOf(prefix, number_); }

bool BossSpawner::IsMaster() const { return realtime::RealtimeClient::Get().isMasterClient(); }

void BossSpawner::SetRoomKey(const std::string& key, engine::Value value) {
  realtime::RealtimeClient::Get().SetRoomProperties(engine::ValueDict{{engine::Value(key), std::move(value)}});
}

// "bossSpawnerElite2" + "3" reads as "bossSpawnerElite" + "23".
bool BossSpawner::KeysCollide(int other) const {
  // Tested both ways round, since either of the two may have registered first: 3 against 23
  // matches, and so does 23 against 3. 0 and 20 collide likewise.
  const std::string mine = std::to_string(number_);
  const std::string theirs = std::to_string(other);
  return mine == "2" + theirs || theirs == "2" + mine;
}

// Reads 0 until InitSpawner has stored the view.
std::int32_t BossSpawner::viewId() const { return view_ ? view_->viewID() : 0; }

// Calling it again after success changes nothing. Both refusals come before the view, the
// subscriptions and the list entry are made, so a refused spawner leaves nothing registered. True
// means registered, not that a boss is known.
bool BossSpawner::InitSpawner() {
  if (isRegistered_) return true;
  if (number_ < 0 || number_ >= kMaxNumber) {
    engine::Log::Error("BossSpawner: number " + std::to_string(number_) + " is outside 0.." +
                       std::to_string(kMaxNumber - 1) + "; the arena stays idle");
    return false;
  }
  BossSpawnerStatics& s = Statics();
  for (const engine::Ref<BossSpawner>& other : s.spawners) {
    if (!other) continue;
    if (other->number_ == number_ || KeysCollide(other->number_)) {
      engine::Log::Error("BossSpawner: number " + std::to_string(number_) + " shares room keys with spawner " +
                         std::to_string(other->number_) + "; the arena stays idle");
      return false;
    }
  }
  auto* view = GetComponent<realtime::NetworkView>();
  if (!view) view = &gameObject().AddComponent<realtime::NetworkView>();
  view->set_synchronizePosition(false);
  // The id follows from the number alone, so clients agree on it without exchanging it: number 7
  // gets 967, and the range check keeps ids within 960 to 989.
  realtime::RealtimeClient::Get().RegisterSceneView(*view, kFirstViewId + number_);
  view_ = view;
  subs_.Add<OnSpawnBossClickEvent>(this, &BossSpawner::OnSpawnBossClick);
  subs_.Add<net::MasterChangedEvent>(this, &BossSpawner::OnMasterChange);
  subs_.Add<run::OnRejoinEvent>(this, &BossSpawner::OnRejoin);
  s.spawners.emplace_back(this);
  isRegistered_ = true;
  if (mobs::PlayersOnBossArenaChecker* checker = playersChecker_.get()) {
    checker->set_enabled(true);
    checker->gameObject().SetActive(false);
  }
  // A number already in the room wins over a new draw, so a late joiner or a later master takes
  // the same boss.
  const engine::Value* stored = realtime::Properties::Find(realtime::RealtimeClient::Get().roomProperties(),
                                                           engine::Value(Key(levelBossNumberKey)));
  const std::int32_t* number = stored ? stored->as<std::int32_t>() : nullptr;
  if (stored && !number) engine::Log::Error("BossSpawner: " + Key(levelBossNumberKey) + " is not an int; read as absent");
  if (number) {
    // A stored value of another type counts as absent: the master then draws and overwrites it,
    // while the others wait for an int.
    bossNumber_ = *number;
  } else if (IsMaster()) {
    bossNumber_ = ChooseBossNumber();
    if (bossNumber_ >= 0) {
      SetRoomKey(Key(levelBossNumberKey), engine::Value(std::int32_t{bossNumber_}));
      engine::Log::Info("Set boss number: " + std::to_string(bossNumber_));
    }
  } else {
    StartCoroutine(WaitAndGetBossNumber());
  }
  // Still -1 when the master had nothing to draw or this client is waiting; in the second case
  // WaitAndGetBossNumber calls LearnBoss itself.
  if (bossNumber_ == -1) {
    engine::Log::Info("boss number == -1");
  } else {
    LearnBoss();
  }
  return true;
}

// Turns the index into a boss. The index may come from the room, so it is checked against the
// local list; one outside it puts the number back to -1 and leaves the boss unset.
void BossSpawner::LearnBoss() {
  if (bossNumber_ < 0 || bossNumber_ >= static_cast<int>(bossList_.bosses.size())) {
    engine::Log::Error("BossSpawner: boss number " + std::to_string(bossNumber_) + " is not in list \"" +
                       bossList_.name + "\"; no boss");
    bossNumber_ = -1;
    return;
  }
  SetBoss(bossList_.bosses[static_cast<std::size_t>(bossNumber_)]);
  // Every client that learns a boss records it, not just the one that drew it, so whichever client
  // draws for the next arena can leave it out.
  Statics().selectedBosses.push_back(boss_);
  if (isLastBoss_) Statics().lastBossName = boss_;
}

// Draws a list index in two passes. The first takes spawnable bosses no arena holds yet, and for a
// newbie only those marked for newbies. If that leaves none, the second accepts any spawnable one,
// repeats and non-newbie bosses included. Gives -1 only when nothing in the list can spawn.
int BossSpawner::ChooseBossNumber() const {
  const auto& bosses = bossList_.bosses;
  const auto& selected = Statics().selectedBosses;
  // A preference that was never stored reads as 0, which makes the player a newbie.
  const bool newbie = backend::NetworkPrefs::GetInt("IsNotNewbie", 0) == 0;
  const auto isSelected = [&](const core::BossListItem& b) {
    return std::find(selected.begin(), selected.end(), b.bossPrefab) != selected.end();
  };
  std::vector<int> candidates;
  for (int i = 0; i < static_cast<int>(bosses.size()); ++i) {
    const core::BossListItem& b = bosses[static_cast<std::size_t>(i)];
    if (b.canSpawn && !isSelected(b) && (!newbie || b.isNewbieBoss)) candidates.push_back(i);
  }
  if (candidates.empty()) {
    for (int i = 0; i < static_cast<int>(bosses.size()); ++i) {
      if (bosses[static_cast<std::size_t>(i)].canSpawn) candidates.push_back(i);
    }
  }
  if (candidates.empty()) {
    engine::Log::Error("BossSpawner: list \"" + bossList_.name + "\" has no boss that can spawn; none is chosen");
    return -1;
  }
  // The draw picks a place among the candidates, and the value there is the list index: with
  // candidates 1, 4 and 6, place 2 means boss 6.
  const int drawn = candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
  // The first equal item: two equal entries stand for one boss.
  const core::BossListItem& item = bosses[static_cast<std::size_t>(drawn)];
  // If entries 2 and 5 share a prefab, drawing 5 returns 2. The search ends at the drawn entry at
  // the latest.
  for (int i = 0; i < static_cast<int>(bosses.size()); ++i) {
    if (bosses[static_cast<std::size_t>(i)].bossPrefab == item.bossPrefab) return i;
  }
  return drawn;
}

// Waits a quarter second before each look and has no time limit. A value that is not an int is
// passed over like a missing one; an int of any value ends the wait, and LearnBoss judges it.
engine::Routine BossSpawner::WaitAndGetBossNumber() {
  while (true) {
    co_await engine::WaitForSeconds{kPollSeconds};
    const engine::Value* stored = realtime::Properties::Find(realtime::RealtimeClient::Get().roomProperties(),
                                                             engine::Value(Key(levelBossNumberKey)));
    const std::int32_t* number = stored ? stored->as<std::int32_t>() : nullptr;
    if (!number) continue;
    bossNumber_ = *number;
    LearnBoss();
    co_return;
  }
}

// The master draws two elites and publishes each as an index plus a feature text; the other
// clients hand over to SetElitesForSlaves. An empty elite list leaves everything untouched.
void BossSpawner::SetElites() {
  if (eliteMobs_.empty()) return;
  if (!IsMaster()) {
    StartCoroutine(SetElitesForSlaves());
    return;
  }
  elites_.clear();
  elitesFeatures_.clear();
  std::vector<int> indices;
  for (int i = 0; i < static_cast<int>(eliteMobs_.size()); ++i) indices.push_back(i);
  const std::size_t firstAt = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(indices.size())));
  const int first = indices[firstAt];
  // Taking the first pick out makes the second a different entry: of 4 mobs, drawing place 1
  // leaves 0, 2 and 3. With a single mob nothing is left, and it serves as both.
  indices.erase(indices.begin() + static_cast<std::ptrdiff_t>(firstAt));
  const int second =
      indices.empty() ? first : indices[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(indices.size())))];
  const std::pair<int, std::pair<const char*, const char*>> picks[] = {{first, {eliteKey, eliteFeaturesKey}},
                                                                       {second, {elite2Key, elite2FeaturesKey}}};
  for (const auto& [index, keys] : picks) {
    elites_.push_back(eliteMobs_[static_cast<std::size_t>(index)]);
    // The features depend on the template's type, so they are drawn after the elite is settled.
    // Both lists grow together, and entry i of one belongs to entry i of the other.
    const auto kind = static_cast<mobs::MobType>(mobs::MobTemplates::Get().Find(elites_.back()).type);
    elitesFeatures_.push_back(mobs::FeaturesController::GetRandomFeatures(kind));
    SetRoomKey(Key(keys.first), engine::Value(std::int32_t{index}));
    SetRoomKey(Key(keys.second), engine::Value(FeatureNumbersText::Join(elitesFeatures_.back())));
  }
}

// Reads the four keys in order: even steps give an elite's index, odd steps its features. Each
// step waits until its own key is usable, so the lists may be incomplete for a while.
engine::Routine BossSpawner::SetElitesForSlaves() {
  const char* keys[] = {eliteKey, eliteFeaturesKey, elite2Key, elite2FeaturesKey};
  int index = -1;
  for (int step = 0; step < 4; ++step) {
    const std::string key = Key(keys[step]);
    while (true) {
      const engine::Value* v = realtime::Properties::Find(realtime::RealtimeClient::Get().roomProperties(), engine::Value(key));
      const bool isIndex = step % 2 == 0;
      if (v && isIndex) {
        const std::int32_t* i = v->as<std::int32_t>();
        // An index outside the local list would read past its end two lines of keys later, so it
        // is logged and polled again until it is valid.
        if (i && *i >= 0 && *i < static_cast<int>(eliteMobs_.size())) {
          index = *i;
          break;
        }
        engine::Log::Error("BossSpawner: " + key + " is no elite index; waiting for a valid one");
      } else if (v) {
        const std::string* text = v->as<std::string>();
        // Unlike a bad index, a bad feature value does not hold things up: the elite is taken with
        // an empty feature list.
        if (!text) engine::Log::Error("BossSpawner: " + key + " is not a text; read as no features");
        // Old elites stay in place until the first new pair is complete, and are dropped only
        // then.
        if (step == 1) {
          elites_.clear();
          elitesFeatures_.clear();
        }
        // Uses the index that the step before has checked.
        elites_.push_back(eliteMobs_[static_cast<std::size_t>(index)]);
        elitesFeatures_.push_back(text ? FeatureNumbersText::Parse(*text) : std::vector<int>{});
        break;
      }
      co_await engine::WaitForSeconds{kPollSeconds};
    }
  }
}

void BossSpawner::RunSpawner() { StartCoroutine(WaitAndSendEventForMap()); }

engine::Routine BossSpawner::WaitAndSendEventForMap() {
  // Gives a boss number that is not yet known one frame to arrive, then goes on either way; the
  // state check and the map event do not wait for it.
  if (bossNumber_ == -1) co_await engine::NextFrame{};
  CheckBossState();
  co_await engine::WaitForSeconds{1.0f};
  const engine::GameObject* trigger = spawnBossTrigger_.get();
  // Handlers receive the address of a local and, inside it, that of the boss name, which may still
  // be empty. What they want to keep they must copy during the call.
  OnBossPlaceAppearEventArgs place{trigger ? trigger->transform().position() : transform().position(), number_, &boss_};
  core::GlobalEventManager::Get().GetEvent<OnBossPlaceAppearEvent>().Publish(&place);
}

void BossSpawner::EnableSummonBossTrigger() {
  if (engine::GameObject* trigger = spawnBossTrigger_.get()) trigger->SetActive(true);
}

// Nearest arena by its own transform, not its centre point; null when none is registered. On a tie
// the earlier one stays: distances 30, 12 and 12 give the second.
BossSpawner* BossSpawner::GetBossSpawner(engine::Vector3 position) {
  BossSpawner* best = nullptr;
  float bestDistance = 0;
  for (const engine::Ref<BossSpawner>& s : Statics().spawners) {
    if (!s) continue;
    const float d = glm::distance(s->transform().position(), position);
    if (!best || d < bestDistance) {
      best = s.get();
      bestDistance = d;
    }
  }
  return best;
}

// Entries may refer to spawners already destroyed, so each is tested before use. Null means no
// live arena has this number.
BossSpawner* BossSpawner::GetBossSpawner(int number) {
  for (const engine::Ref<BossSpawner>& s : Statics().spawners) {
    if (s && s->number_ == number) return s.get();
  }
  return nullptr;
}

BossSpawner* BossSpawner::GetBossSpawnerByID(std::int32_t viewId) {
  for (const engine::Ref<BossSpawner>& s : Statics().spawners) {
    if (s && s->viewId() == viewId) return s.get();
  }
  return nullptr;
}

// When two arenas share a boss, the first with a config answers. An empty name matches nothing,
// because arenas without a boss are passed over.
const core::BossConfig* BossSpawner::GetBossConfig(const std::string& bossName) {
  for (const engine::Ref<BossSpawner>& s : Statics().spawners) {
    if (s && !s->boss_.empty() && s->boss_ == bossName && s->bossConfig_) return s->bossConfig_;
  }
  return nullptr;
}

int BossSpawner::GetKilledBossesCount() { return static_cast<int>(Statics().killedBosses.size()); }
const std::string& BossSpawner::GetLastBossName() { return Statics().lastBossName; }
bool BossSpawner::IsPlayerOnBoss() { return Statics().isPlayerOnBoss; }
BossSpawner* BossSpawner::GetCurSpawner() { return Statics().curSpawner.get(); }

engine::GameObject* BossSpawner::GetCenterPoint() const { return centerPoint_.get(); }

engine::Vector3 BossSpawner::GetCenterPointPosition() const {
  const engine::GameObject* center = centerPoint_.get();
  return center ? center->transform().position() : transform().position();
}

// The first door still there stands for all of them; with none left the arena's own position is
// used.
engine::Vector3 BossSpawner::GetDoorPosition() const {
  for (const auto& door : doors_) {
    if (door) return door->transform().position();
  }
  return transform().position();
}

// Leaves out heroes whose object is gone but keeps dead ones, as health is not looked at.
std::vector<player::Health*> BossSpawner::GetAllHeroes() const {
  std::vector<player::Health*> out;
  for (const auto& p : players_) {
    if (p) out.push_back(p.get());
  }
  return out;
}

// Compares objects by address; an entry whose hero was destroyed reads as null and so matches
// nobody.
bool BossSpawner::IsPlayerInRoom(const player::Health& hero) const {
  return std::any_of(players_.begin(), players_.end(), [&](const auto& p) { return p.get() == &hero; });
}

// False also while this client has no hero, or one without health.
bool BossSpawner::IsCurrentPlayerInRoom() const {
  const engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer();
  const player::Health* health = hero ? player::Health::GetHealth(hero) : nullptr;
  return health && IsPlayerInRoom(*health);
}

}  // namespace mobskills
