/*
 * Keeps refs to the scene's mobs in two lists, all and elites, and answers searches over them.
 * Most searches filter a fresh copy from GetMobHealths, while the nearest-mob ones walk a list
 * directly through Nearest. The refs can go empty when a mob is destroyed, so readers skip empty
 * entries and RemoveMob sweeps them out. After a rejoin, AskForActiveMobs sends this client's view
 * ids to the master, AskForActiveMobsRPC compares them there, and GetActiveMobs handles the answer
 * and ends the asking.
 */
#include "src/mobs/RoomMobsManager.h"

#include <algorithm>
#include <string>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Singleton.h"
#include "engine/Time.h"
#include "src/mobs/MobController.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/data/DifficultData.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/data/HealSpawnData.h"
#include "src/mobs/RoomMobsManagerEvents.h"
#include "src/run/GameManager.h"
#include "engine/DataAssets.h"
#include "engine/Random.h"
#include "engine/Format.h"
#include "src/player/health/MobHealth.h"

namespace mobs {

namespace {
// A type of its own for ClientStatic to hold, which keeps the death signal apart from any registry
// instance.
struct MobDieListeners {
  engine::Signal<player::MobHealth*, std::int32_t> signal;
};

bool ListsMobViewId(const std::vector<std::int32_t>& ids, std::int32_t id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// A mob without a view yields 0, and that 0 goes into the id lists like any other id.
std::int32_t RegisteredMobViewId(const player::MobHealth& mob) {
  const auto* view = mob.GetComponent<realtime::NetworkView>();
  return view ? view->viewID() : 0;
}

// Saves the square root; callers compare with the squared radius, so a radius of 5 is tested
// against 25.
float SquaredDistance(const player::MobHealth& mob, engine::Vector3 point) {
  const engine::Vector3 d = mob.transform().position() - point;
  return glm::dot(d, d);
}

bool IsLiving(const player::MobHealth& mob) { return !mob.isDead(); }
}  // namespace

void RoomMobsManager::BindMethods(engine::MethodTable& t) {
  // Only the asker may speak for its own mobs: a forged ask would kill the room's mobs.
  t.Rpc("AskForActiveMobsRPC", &RoomMobsManager::AskForActiveMobsRPC, engine::Sender::Actor(0));
  // The answer makes a client drop mobs, so it is accepted from the master alone.
  t.Rpc("GetActiveMobs", &RoomMobsManager::GetActiveMobs, engine::Sender::Master());
}

RoomMobsManager& RoomMobsManager::Get() {
  if (RoomMobsManager* found = engine::Singleton<RoomMobsManager>::Get()) return *found;
  return engine::GameObject::Create("RoomMobsManager").AddComponent<RoomMobsManager>();
}

engine::Signal<player::MobHealth*, std::int32_t>& RoomMobsManager::onMobDie() {
  return engine::ClientStatic<MobDieListeners>().signal;
}

// The view needs the same fixed id on every client, because the asks and answers travel between
// the registries through it. A view already on the object is reused.
void RoomMobsManager::Awake() {
  engine::Singleton<RoomMobsManager>::Remembered() = this;
  auto* view = GetComponent<realtime::NetworkView>();
  if (!view) view = &gameObject().AddComponent<realtime::NetworkView>();
  view->set_synchronizePosition(false);
  realtime::RealtimeClient::Get().RegisterSceneView(*view, kSceneViewId);
  view_ = view;
}

void RoomMobsManager::OnDestroy() {
  curMobHealths_.clear();
  elites_.clear();
}

// The two lists are checked separately, so a mob first added as common can still enter the elites
// by a later call, without a second event. NewMobAddedEvent goes out before the elite entry is
// made: a handler that calls GetElitesCount does not see the new elite yet.
void RoomMobsManager::AddMob(player::MobHealth& mob, bool isElite) {
  const auto same = [&](const engine::Ref<player::MobHealth>& entry) { return entry.get() == &mob; };
  if (std::none_of(curMobHealths_.begin(), curMobHealths_.end(), same)) {
    curMobHealths_.emplace_back(&mob);
    core::GlobalEventManager::Get().GetEvent<NewMobAddedEvent>().Publish(&mob);
  }
  if (isElite && std::none_of(elites_.begin(), elites_.end(), same)) elites_.emplace_back(&mob);
}

void RoomMobsManager::RemoveMob(player::MobHealth& mob) {
  // Also matches empty refs, so each removal clears out mobs that were destroyed without being
  // removed.
  const auto same = [&](const engine::Ref<player::MobHealth>& entry) { return entry.get() == &mob || !entry; };
  std::erase_if(curMobHealths_, same);
  std::erase_if(elites_, same);
  // Published after the erasing, so handlers find lists without this mob. It goes out even if the
  // mob was not registered.
  core::GlobalEventManager::Get().GetEvent<MobRemovedEvent>().Publish(&mob);
}

std::vector<player::MobHealth*> RoomMobsManager::GetMobHealths() const {
  std::vector<player::MobHealth*> list;
  FillMobHealths(list);
  return list;
}

void RoomMobsManager::FillMobHealths(std::vector<player::MobHealth*>& out) const {
  // The buffer is emptied but keeps its capacity, which spares repeated callers an allocation.
  out.clear();
  for (const auto& entry : curMobHealths_) {
    if (entry) out.push_back(entry.get());
  }
}

// Dead elites count until they are removed or destroyed.
int RoomMobsManager::GetElitesCount() const {
  return static_cast<int>(std::count_if(elites_.begin(), elites_.end(), [](const auto& e) { return bool(e); }));
}

void RoomMobsManager::SendMobDieEvent(player::MobHealth& health, std::int32_t damagerViewId) {
  onMobDie().Emit(&health, damagerViewId);
}

const core::DifficultData& RoomMobsManager::difficultData() const { return core::DifficultData::Get(); }

float RoomMobsManager::GetBossDamageCoef() const { return difficultData().bossDamageCoef; }

float RoomMobsManager::GetBossHPCoef() const { return difficultData().bossHpCoef; }

const core::HealSpawnData& RoomMobsManager::healSpawnData() const { return core::HealSpawnData::Get(); }

std::vector<engine::GameObject*> RoomMobsManager::GetMobs() const {
  std::vector<engine::GameObject*> list;
  for (player::MobHealth* mob : GetMobHealths()) list.push_back(&mob->gameObject());
  return list;
}

std::vector<engine::GameObject*> RoomMobsManager::GetNotDeadMobs() const {
  std::vector<engine::GameObject*> list;
  for (player::MobHealth* mob : GetNotDeadMobsHealths()) list.push_back(&mob->gameObject());
  return list;
}

std::vector<player::MobHealth*> RoomMobsManager::GetNotDeadMobsHealths() const {
  std::vector<player::MobHealth*> list = GetMobHealths();
  std::erase_if(list, [](const player::MobHealth* mob) { return !IsLiving(*mob); });
  return list;
}

std::vector<player::MobHealth*> RoomMobsManager::GetMobHealthsForPets() const {
  std::vector<player::MobHealth*> list = GetMobHealths();
  std::erase_if(list, [](const player::MobHealth* mob) { return mob->IsIgnoreForPets(); });
  return list;
}

std::vector<player::MobHealth*> RoomMobsManager::GetCommonMobsInRadius(engine::Vector3 point, float radius) const {
  std::vector<player::MobHealth*> list = GetNotDeadMobsHealths();
  std::erase_if(list, [&](const player::MobHealth* mob) {
    // Only a strictly greater distance is dropped: with radius 5, a squared distance of 25 stays.
    return mob->GetMobType() != MobType::common || SquaredDistance(*mob, point) > radius * radius;
  });
  return list;
}

std::vector<player::MobHealth*> RoomMobsManager::GetMobsInRadius(engine::Vector3 point, float radius,
                                                                 const engine::GameObject* skip) const {
  std::vector<player::MobHealth*> list = GetNotDeadMobsHealths();
  std::erase_if(list, [&](const player::MobHealth* mob) {
    // A null skip matches no mob, so nothing is left out.
    return &mob->gameObject() == skip || SquaredDistance(*mob, point) > radius * radius;
  });
  return list;
}

// Walks the list once and tests ref, life and the caller's predicate before measuring. For squared
// distances 9, 4 and 4 the second mob is returned, as the third is not strictly nearer. Gives
// nullptr when no mob passes.
template <class Keep>
player::MobHealth* RoomMobsManager::Nearest(const std::vector<engine::Ref<player::MobHealth>>& list, engine::Vector3 point,
                                            Keep keep) {
  player::MobHealth* best = nullptr;
  float bestDistance = 0;
  for (const auto& entry : list) {
    player::MobHealth* mob = entry.get();
    if (!mob || !IsLiving(*mob) || !keep(*mob)) continue;
    const float d = SquaredDistance(*mob, point);
    // The null test lets the first candidate in whatever its distance, so bestDistance needs no
    // large starting value.
    if (!best || d < bestDistance) {
      best = mob;
      bestDistance = d;
    }
  }
  return best;
}

player::MobHealth* RoomMobsManager::GetNearestMob(engine::Vector3 point, float maxDistance, const engine::GameObject* skip) const {
  return Nearest(curMobHealths_, point, [&](const player::MobHealth& mob) {
    return &mob.gameObject() != skip && SquaredDistance(mob, point) <= maxDistance * maxDistance;
  });
}

player::MobHealth* RoomMobsManager::GetNearestMob(engine::Vector3 point, const engine::GameObject* skip) const {
  return Nearest(curMobHealths_, point, [&](const player::MobHealth& mob) { return &mob.gameObject() != skip; });
}

// For a hero of level 10, mobs from level 8 upward qualify.
player::MobHealth* RoomMobsManager::GetNearestMob(engine::Vector3 point, int heroLevel) const {
  return Nearest(curMobHealths_, point, [&](const player::MobHealth& mob) { return mob.GetLevel() >= heroLevel - 2; });
}

player::MobHealth* RoomMobsManager::GetRandomMob() const {
  const std::vector<player::MobHealth*> living = GetNotDeadMobsHealths();
  // An empty list has no index to draw, so it is answered before the random pick.
  if (living.empty()) return nullptr;
  return living[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(living.size())))];
}

// A mob matches if its area id equals either argument, so one call covers a spawner's own area and
// its wave area.
std::vector<player::MobHealth*> RoomMobsManager::GetMobsFromSpawner(int areaViewId, int waveAreaViewId) const {
  std::vector<player::MobHealth*> list = GetNotDeadMobsHealths();
  std::erase_if(list, [&](const player::MobHealth* mob) {
    const int origin = mob->GetMobAreaViewID();
    return origin != areaViewId && origin != waveAreaViewId;
  });
  return list;
}

player::MobHealth* RoomMobsManager::GetNearestMobFromSpawner(engine::Vector3 point, int areaViewId, int waveAreaViewId) const {
  return Nearest(curMobHealths_, point, [&](const player::MobHealth& mob) {
    const int origin = mob.GetMobAreaViewID();
    return origin == areaViewId || origin == waveAreaViewId;
  });
}

player::MobHealth* RoomMobsManager::GetNearestElite() const {
  const engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer();
  if (!hero) return nullptr;
  // The predicate accepts all, because Nearest already leaves out dead and destroyed elites.
  return Nearest(elites_, hero->transform().position(), [](const player::MobHealth&) { return true; });
}

void RoomMobsManager::ShowMobsInRoom() const {
  const std::vector<player::MobHealth*> mobs = GetMobHealths();
  engine::Log::Info("mobs count in room: " + std::to_string(mobs.size()));
  for (const player::MobHealth* mob : mobs) {
    const engine::Vector3 p = mob->transform().position();
    engine::Log::Info(std::string(40, '-'));
    engine::Log::Info("name: " + mob->gameObject().name());
    engine::Log::Info(std::to_string(RegisteredMobViewId(*mob)));
    engine::Log::Info(std::string("is dead: ") + (mob->isDead() ? "true" : "false"));
    engine::Log::Info(engine::Format("coords: ({0}, {1}, {2})", p.x, p.y, p.z));
  }
}

// Dead mobs that are still registered are listed too, so both sides compare what they hold and not
// only what lives.
std::vector<std::int32_t> RoomMobsManager::RegistryViewIds() const {
  std::vector<std::int32_t> ids;
  for (const player::MobHealth* mob : GetMobHealths()) ids.push_back(RegisteredMobViewId(*mob));
  return ids;
}

void RoomMobsManager::AskForActiveMobs() {
  if (realtime::RealtimeClient::Get().isMasterClient()) return;
  engine::Log::Info("AskForActiveMobs");
  // Stopping the earlier loop keeps a single one running, however often the ask is repeated.
  if (askingMobs_) StopCoroutine(askingMobs_);
  askingMobs_ = StartCoroutine(AskingMobs());
}

// Has no exit of its own: GetActiveMobs stops it when the master's answer arrives. The first ask
// goes out without a wait, and the ids are gathered anew for each one, so a late answer rests on a
// recent list.
engine::Routine RoomMobsManager::AskingMobs() {
  for (;;) {
    if (view_) {
      view_->RPC<&RoomMobsManager::AskForActiveMobsRPC>(realtime::RpcTarget::MasterClient,
                                                        realtime::RealtimeClient::Get().localActorNumber(), RegistryViewIds());
    }
    co_await engine::WaitForSeconds{kAskInterval};
  }
}

// Compares by view id. If the master holds 11, 12 and 13 and the asker lists 11, 12 and 14, mob 13
// is killed here unless it is too new, and the answer lets the asker drop 14.
void RoomMobsManager::AskForActiveMobsRPC(std::int32_t actorNumber, const std::vector<std::int32_t>& viewIds) {
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  // The role may have moved on while the ask was under way; a client that is no longer master must
  // not judge the room's mobs.
  if (!client.isMasterClient()) return;
  const float now = engine::Time::time();
  // GetMobHealths returns a copy, so a kill that changes the registry does not disturb this loop.
  for (player::MobHealth* mob : GetMobHealths()) {
    if (ListsMobViewId(viewIds, RegisteredMobViewId(*mob))) continue;
    const MobController* controller = mob->GetMobController();
    // A mob made 1.5 seconds ago is spared, one made 2 seconds ago is not. Without a controller
    // there is no creation time to go by, so no grace applies.
    if (controller && now - controller->createdAt() < kNewMobGrace) continue;
    mob->KillMob(engine::Vector3(0.0f));
  }
  if (!client.FindPlayer(actorNumber)) {
    engine::Log::Info("Player with id is nor found to send active mobs");
    return;
  }
  // The ids are read after the kills, so the answer reflects the registry as they left it.
  if (view_) view_->RpcToPlayer<&RoomMobsManager::GetActiveMobs>(actorNumber, RegistryViewIds());
}

void RoomMobsManager::GetActiveMobs(const std::vector<std::int32_t>& viewIds) {
  engine::Log::Info("get active mobs");
  // Any answer ends the asking, even one that leads to no removals.
  if (askingMobs_) StopCoroutine(askingMobs_);
  askingMobs_ = {};
  int inactive = 0;
  for (player::MobHealth* mob : GetMobHealths()) {
    if (ListsMobViewId(viewIds, RegisteredMobViewId(*mob))) continue;
    // Acts on this client alone; the master has already left these mobs out of its list.
    mob->DisableAndDestroyLocaly();
    ++inactive;
  }
  engine::Log::Info("inactive mobs: " + std::to_string(inactive));
}

}  // namespace mobs
