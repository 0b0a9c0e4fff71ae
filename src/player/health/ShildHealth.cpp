/*
 * Keeps a shield's hit points on its owning client and removes the shield through the master.
 * Damage lowers _health at the owner and, at zero or below, sends ShildDestroy to the master,
 * which starts RemoveRoutine; the death of the protected mob starts the same routine with a delay
 * of half a second. The owner's stream carries _health to the other clients.
 */
#include "src/player/health/ShildHealth.h"

#include "engine/MethodTable.h"
#include "realtime/NetworkStream.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/player/health/MobHealth.h"

namespace player {

// The shield's owner asks the master to remove it once it breaks.
void ShildHealth::BindMethods(engine::MethodTable& t) {
  t.Rpc("ShildDestroy", &ShildHealth::ShildDestroy, engine::Sender::Owner());
}

void ShildHealth::set_OwnerHealth(MobHealth* mob) {
  if (!realtime::RealtimeClient::Get().isMasterClient()) return;
  // Runs before owner_ changes, because unsubscribing goes through the old mob.
  StopListeningToOwner();
  owner_ = engine::Ref<MobHealth>(mob);
  if (!mob) return;
  ownerDieSubscription_ = mob->onDie.Subscribe([this](Health*, engine::Vector3) { StartRemoval(0.5f); });
}

void ShildHealth::StopListeningToOwner() {
  if (MobHealth* mob = owner_.get(); mob && ownerDieSubscription_ != 0) mob->onDie.Unsubscribe(ownerDieSubscription_);
  // Zero marks no subscription, so a repeated call does nothing.
  ownerDieSubscription_ = 0;
}

void ShildHealth::OnDestroy() {
  StopListeningToOwner();
  Health::OnDestroy();
}

void ShildHealth::OnPhotonInstantiate(const realtime::MessageInfo&) {
  isDead_ = false;
  _health = maxHp_;
}

void ShildHealth::SetMaxHp(int amount, int level) {
  // The whole level counts, not just the levels above the first: amount 100 at level 3 gives 100 +
  // 3 × 50 = 250, at level 1 just 100.
  maxHp_ = level > 1 ? amount + level * hpPerLevel_ : amount;
  _health = maxHp_;
}

void ShildHealth::SetHealth(int h) { _health = h; }

void ShildHealth::Damage(int value, int playerId, engine::GameObject*, engine::Vector3, bool, bool, const std::any*) {
  auto* view = GetComponent<realtime::NetworkView>();
  if (!view || !view->isMine() || isDead_) return;
  // -1 names no player, so the last real hitter stays recorded.
  if (playerId != -1) lastHitPlayerId_ = playerId;
  _health -= value;
  if (_health < 1) view->RPC<&ShildHealth::ShildDestroy>(realtime::RpcTarget::MasterClient);
}

void ShildHealth::ShildDestroy() {
  _health = 0;
  isDead_ = true;
  StartRemoval(0);
}

void ShildHealth::StartRemoval(float delay) {
  if (gameObject().activeInHierarchy()) StartCoroutine(RemoveRoutine(delay));
}

engine::Routine ShildHealth::RemoveRoutine(float delay) {
  // Dropped before the wait, so a mob that dies during it starts no second removal.
  if (realtime::RealtimeClient::Get().isMasterClient()) StopListeningToOwner();
  set_enabled(false);
  co_await engine::WaitForSeconds{delay};
  onDie.Emit(this, engine::Vector3(0));
  if (auto* view = GetComponent<realtime::NetworkView>()) realtime::RealtimeClient::Get().Destroy(*view);
}

void ShildHealth::OnPhotonSerializeView(realtime::NetworkStream& stream, const realtime::MessageInfo&) {
  if (stream.isWriting()) {
    stream.SendNext(static_cast<std::int32_t>(_health));
  } else {
    const engine::Value received = stream.ReceiveNext();
    if (const auto* v = received.as<std::int32_t>()) SetHealth(*v);
  }
}

}  // namespace player
