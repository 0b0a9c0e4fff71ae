#include "src/mobskills/SpiderWebController.h"

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/dungeon/rooms/RoomEvents.h"
#include "src/effects/buffs/BuffBase.h"
#include "src/effects/buffs/CurrentBuffs.h"
#include "src/skills/attackobjects/SpiderWebPlayerCollider.h"

namespace mobskills {

void SpiderWebController::BindMethods(engine::MethodTable& t) {
  t.Rpc("RemoveWebRPC", &SpiderWebController::RemoveWebRPC, engine::Sender::Master());
}

void SpiderWebController::Awake() {
  playerCollider_ = GetComponent<skills::SpiderWebPlayerCollider>();
  if (skills::SpiderWebPlayerCollider* collider = playerCollider_.get()) {
    collider->SetOnPlayerEnter([this](engine::GameObject& hero) { OnPlayerEnter(hero); });
    collider->SetOnPlayerExit([this](engine::GameObject& hero) { OnPlayerExit(hero); });
  }
}

void SpiderWebController::OnDestroy() {
  // A web whose time is up lets go of the hero still in it.
  RemoveSlows();
  if (skills::SpiderWebPlayerCollider* collider = playerCollider_.get()) {
    collider->SetOnPlayerEnter(nullptr);
    collider->SetOnPlayerExit(nullptr);
  }
}

void SpiderWebController::OnPhotonInstantiate(const realtime::MessageInfo&) {
  removed_ = false;
  subs_.Clear();
  if (realtime::RealtimeClient::Get().isMasterClient()) {
    subs_.Add<dungeon::FightEndEvent>(this, &SpiderWebController::OnFightEnd);
  }
  Run();
}

void SpiderWebController::Run() {
  if (skills::SpiderWebPlayerCollider* collider = playerCollider_.get()) collider->Activate();
}

void SpiderWebController::OnFightEnd(dungeon::FightStatusEventArgs*) {
  if (auto* view = GetComponent<realtime::NetworkView>(); view && !removed_) {
    view->RPC<&SpiderWebController::RemoveWebRPC>(realtime::RpcTarget::All);
  }
}

void SpiderWebController::RemoveWebRPC() {
  if (removed_) return;
  removed_ = true;
  if (skills::SpiderWebPlayerCollider* collider = playerCollider_.get()) collider->Deactivate();
  RemoveSlows();
  const auto* view = GetComponent<realtime::NetworkView>();
  if (view && view->isMine()) StartCoroutine(DestroyLater());
}

engine::Routine SpiderWebController::DestroyLater() {
  co_await engine::WaitForSeconds{appearTime_};
  if (auto* view = GetComponent<realtime::NetworkView>()) realtime::RealtimeClient::Get().Destroy(*view);
}

void SpiderWebController::OnPlayerEnter(engine::GameObject& hero) {
  if (!slowBuff_) return;
  if (waitCoroutine_) StopCoroutine(waitCoroutine_);
  waitCoroutine_ = StartCoroutine(WaitAndApply(engine::Ref<engine::GameObject>(&hero)));
}

void SpiderWebController::OnPlayerExit(engine::GameObject& hero) {
  if (waitCoroutine_) StopCoroutine(waitCoroutine_);
  waitCoroutine_ = {};
  const auto entry = playersBuffs_.find(&hero);
  if (entry == playersBuffs_.end()) return;
  if (std::shared_ptr<effects::BuffBase> buff = entry->second.lock(); buff && buff->isRun()) buff->ForceStop();
  playersBuffs_.erase(entry);
}

engine::Routine SpiderWebController::WaitAndApply(engine::Ref<engine::GameObject> hero) {
  // A slow of that name from another web is waited out, so the hero carries one at a time.
  while (true) {
    engine::GameObject* go = hero.get();
    if (!go) co_return;
    const auto* buffs = go->GetComponent<effects::CurrentBuffs>();
    if (!buffs || !buffs->HaveBuff(slowBuff_->name)) break;
    co_await engine::NextFrame{};
  }
  waitCoroutine_ = {};
  engine::GameObject* go = hero.get();
  if (!go) co_return;
  std::shared_ptr<effects::BuffBase> buff = effects::BuffBase::AddBuff(*slowBuff_, *go, &gameObject(), &gameObject());
  if (buff) playersBuffs_[go] = buff;
}

void SpiderWebController::RemoveSlows() {
  if (waitCoroutine_) StopCoroutine(waitCoroutine_);
  waitCoroutine_ = {};
  for (auto& [hero, held] : playersBuffs_) {
    if (std::shared_ptr<effects::BuffBase> buff = held.lock(); buff && buff->isRun()) buff->ForceStop();
  }
  playersBuffs_.clear();
}

}  // namespace mobskills
