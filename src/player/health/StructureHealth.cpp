/*
 * Scales a structure's hit points at each spawn, then counts them down on every client. The owning
 * client filters hits in Damage and sends the amount to all, where SetHealthRPC subtracts it; when
 * its own copy falls below 1 it sends StuctureDestroy too. That marks the death and emits onDie,
 * while RemoveRoutine waits before the master destroys the object.
 */
#include "src/player/health/StructureHealth.h"

#include <algorithm>

#include "engine/MethodTable.h"
#include "engine/Singleton.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/net/rooms/CitadelPortals.h"
#include "src/net/rooms/Difficult.h"

namespace player {

void StructureHealth::BindMethods(engine::MethodTable& t) {
  t.Rpc("SetHealthRPC", &StructureHealth::SetHealthRPC, engine::Sender::Owner());
  t.Rpc("StuctureDestroy", &StructureHealth::StuctureDestroy, engine::Sender::Owner());
}

void StructureHealth::OnPhotonInstantiate(const realtime::MessageInfo&) {
  isDead_ = false;
  set_enabled(true);
  if (!authoredMaxHp_) authoredMaxHp_ = maxHp_;
  int max = *authoredMaxHp_;
  const int portal = net::CitadelPortals::GetCurrentPortalNumber();
  // With 1000 authored, portal 3 and rate 1.5 the maximum is (1000 + 3 × 200) × 1.5 = 2400; portal
  // 1 adds nothing.
  if (portal > 1) max += portal * healthPerLevel_;
  const net::Difficult* difficult = engine::Singleton<net::Difficult>::Get();
  const float rate = difficult ? difficult->GetMobHpRate() : 1.0f;
  maxHp_ = static_cast<int>(rate * static_cast<float>(max));
  _health = maxHp_;
}

// A reported or computed value beyond the structure's range would show a bar past its ends.
void StructureHealth::SetHealth(int h) { _health = std::clamp(h, 0, maxHp_); }

void StructureHealth::Damage(int value, int playerId, engine::GameObject*, engine::Vector3, bool, bool,
                             const std::any*) {
  auto* view = GetComponent<realtime::NetworkView>();
  if (!view || !view->isMine() || isDead_) return;
  if (playerId != -1) lastHitPlayerId_ = playerId;
  view->RPC<&StructureHealth::SetHealthRPC>(realtime::RpcTarget::All, static_cast<std::int32_t>(value));
  // Counts on the call above having already run locally, since that is what lowers _health.
  if (_health < 1) view->RPC<&StructureHealth::StuctureDestroy>(realtime::RpcTarget::All);
}

// The value is the damage dealt, not the new health.
void StructureHealth::SetHealthRPC(std::int32_t value) { SetHealth(_health - value); }

void StructureHealth::StuctureDestroy() {
  // A repeated call would otherwise emit onDie again and start a second removal.
  if (isDead_) return;
  _health = 0;
  isDead_ = true;
  if (gameObject().activeInHierarchy()) StartCoroutine(RemoveRoutine());
  onDie.Emit(this, engine::Vector3(0));
}

engine::Routine StructureHealth::RemoveRoutine() {
  set_enabled(false);
  co_await engine::WaitForSeconds{destroyDelay_};
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  auto* view = GetComponent<realtime::NetworkView>();
  if (client.isMasterClient() && view) client.Destroy(*view);
}

}  // namespace player
