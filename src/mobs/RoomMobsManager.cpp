#include "src/mobs/RoomMobsManager.h"

#include <algorithm>
#include <string>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Singleton.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/data/DifficultData.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/mobs/RoomMobsManagerEvents.h"
#include "src/player/health/MobHealth.h"

namespace mobs {

namespace {
struct MobDieListeners {
  engine::Signal<player::MobHealth*, std::int32_t> signal;
};

bool ListsMobViewId(const std::vector<std::int32_t>& ids, std::int32_t id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

std::int32_t RegisteredMobViewId(const player::MobHealth& mob) {
  const auto* view = mob.GetComponent<realtime::NetworkView>();
  return view ? view->viewID() : 0;
}
}  // namespace

void RoomMobsManager::BindMethods(engine::MethodTable& t) {
  t.Method("AskForActiveMobsRPC", &RoomMobsManager::AskForActiveMobsRPC);
  t.Method("GetActiveMobs", &RoomMobsManager::GetActiveMobs);
}

RoomMobsManager& RoomMobsManager::Get() {
  if (RoomMobsManager* found = engine::Singleton<RoomMobsManager>::Get()) return *found;
  return engine::GameObject::Create("RoomMobsManager").AddComponent<RoomMobsManager>();
}

engine::Signal<player::MobHealth*, std::int32_t>& RoomMobsManager::onMobDie() {
  return engine::ClientStatic<MobDieListeners>().signal;
}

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

void RoomMobsManager::AddMob(player::MobHealth& mob, bool isElite) {
  const auto same = [&](const engine::Ref<player::MobHealth>& entry) { return entry.get() == &mob; };
  if (std::none_of(curMobHealths_.begin(), curMobHealths_.end(), same)) {
    curMobHealths_.emplace_back(&mob);
    core::GlobalEventManager::Get().GetEvent<NewMobAddedEvent>().Publish(&mob);
  }
  if (isElite && std::none_of(elites_.begin(), elites_.end(), same)) elites_.emplace_back(&mob);
}

void RoomMobsManager::RemoveMob(player::MobHealth& mob) {
  const auto same = [&](const engine::Ref<player::MobHealth>& entry) { return entry.get() == &mob || !entry; };
  std::erase_if(curMobHealths_, same);
  std::erase_if(elites_, same);
  core::GlobalEventManager::Get().GetEvent<MobRemovedEvent>().Publish(&mob);
}

std::vector<player::MobHealth*> RoomMobsManager::GetMobHealths() const {
  std::vector<player::MobHealth*> list;
  for (const auto& entry : curMobHealths_) {
    if (entry) list.push_back(entry.get());
  }
  return list;
}

int RoomMobsManager::GetElitesCount() const {
  return static_cast<int>(std::count_if(elites_.begin(), elites_.end(), [](const auto& e) { return bool(e); }));
}

void RoomMobsManager::SendMobDieEvent(player::MobHealth& health, std::int32_t damagerViewId) {
  onMobDie().Emit(&health, damagerViewId);
}

const core::DifficultData& RoomMobsManager::difficultData() const { return core::DifficultData::Get(); }

std::vector<std::int32_t> RoomMobsManager::RegistryViewIds() const {
  std::vector<std::int32_t> ids;
  for (const player::MobHealth* mob : GetMobHealths()) ids.push_back(RegisteredMobViewId(*mob));
  return ids;
}

void RoomMobsManager::AskForActiveMobs() {
  if (realtime::RealtimeClient::Get().isMasterClient()) return;
  engine::Log::Info("AskForActiveMobs");
  if (askingMobs_) StopCoroutine(askingMobs_);
  askingMobs_ = StartCoroutine(AskingMobs());
}

engine::Routine RoomMobsManager::AskingMobs() {
  for (;;) {
    if (view_) {
      view_->RPC<&RoomMobsManager::AskForActiveMobsRPC>(realtime::RpcTarget::MasterClient,
                                                        realtime::RealtimeClient::Get().localActorNumber(), RegistryViewIds());
    }
    co_await engine::WaitForSeconds{kAskInterval};
  }
}

void RoomMobsManager::AskForActiveMobsRPC(std::int32_t actorNumber, const std::vector<std::int32_t>& viewIds) {
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  if (!client.isMasterClient()) return;
  // Only the asker may speak for its own mobs: a forged ask would kill the room's mobs.
  if (actorNumber != client.messageInfo().senderActor) {
    engine::Log::Warning("AskForActiveMobsRPC from " + std::to_string(client.messageInfo().senderActor) +
                         " for actor " + std::to_string(actorNumber) + " ignored");
    return;
  }
  for (player::MobHealth* mob : GetMobHealths()) {
    if (!ListsMobViewId(viewIds, RegisteredMobViewId(*mob))) mob->KillMob(engine::Vector3(0.0f));
  }
  if (!client.FindPlayer(actorNumber)) {
    engine::Log::Info("Player with id is nor found to send active mobs");
    return;
  }
  if (view_) view_->RpcToPlayer<&RoomMobsManager::GetActiveMobs>(actorNumber, RegistryViewIds());
}

void RoomMobsManager::GetActiveMobs(const std::vector<std::int32_t>& viewIds) {
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  if (client.messageInfo().senderActor != client.masterActorNumber()) return;
  engine::Log::Info("get active mobs");
  if (askingMobs_) StopCoroutine(askingMobs_);
  askingMobs_ = {};
  int inactive = 0;
  for (player::MobHealth* mob : GetMobHealths()) {
    if (ListsMobViewId(viewIds, RegisteredMobViewId(*mob))) continue;
    mob->DisableAndDestroyLocaly();
    ++inactive;
  }
  engine::Log::Info("inactive mobs: " + std::to_string(inactive));
}

}  // namespace mobs
