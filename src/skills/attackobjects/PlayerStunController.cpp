/*
 * Holds a stun on one combatant and lets go of it on the first of two events. SetParent sends the
 * view id to every client, and SetParentRPC finds the combatant there, attaches the stun and
 * listens for its death. That death and the end trigger both lead to Release, which ends the
 * subscription and then removes the stun over the network or locally.
 */
#include "src/skills/attackobjects/PlayerStunController.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/pools/PoolsManager.h"
#include "src/dungeon/Trigger.h"
#include "src/player/health/Health.h"

namespace skills {

void PlayerStunController::BindMethods(engine::MethodTable& t) {
  t.Rpc("SetParentRPC", &PlayerStunController::SetParentRPC, engine::Sender::Owner());
  t.Method("OnDespawned", &PlayerStunController::OnDespawned);
}

// Has to come before Awake, the one place that subscribes to the trigger.
void PlayerStunController::SetEndStunTrigger(dungeon::Trigger* trigger) { endStunTrigger_ = trigger; }

void PlayerStunController::Awake() {
  if (dungeon::Trigger* trigger = endStunTrigger_.get()) trigger->Subscribe(this, &PlayerStunController::OnEndStun);
}

void PlayerStunController::OnDestroy() {
  Unhook();
  if (dungeon::Trigger* trigger = endStunTrigger_.get()) trigger->Unsubscribe(this, &PlayerStunController::OnEndStun);
}

void PlayerStunController::OnDespawned() { Unhook(); }

void PlayerStunController::SetParent(std::int32_t viewId) {
  if (auto* view = GetComponent<realtime::NetworkView>()) view->RPC<&PlayerStunController::SetParentRPC>(realtime::RpcTarget::All, viewId);
}

void PlayerStunController::SetParentRPC(std::int32_t viewId) {
  realtime::NetworkView* target = realtime::RealtimeClient::Get().FindView(viewId);
  // An unknown view and a view without health both end up as null here and share the error path
  // below.
  player::Health* health = target ? player::Health::GetHealth(&target->gameObject()) : nullptr;
  if (!health) {
    // Nothing to hold: an unheld stun would stand in the room for good.
    engine::Log::Error("PlayerStunController: \"SetParentRPC\" names view " + std::to_string(viewId) +
                       ", which is no combatant here; the stun goes back");
    Release();
    return;
  }
  // When the stun moves to another combatant, the death of the former one must no longer release
  // it.
  Unhook();
  transform().set_position(target->transform().position());
  transform().SetParent(&target->transform());
  parentHealth_ = health;
  dieSubscription_ = health->onDie.Subscribe([this](player::Health*, engine::Vector3) { Release(); });
}

void PlayerStunController::OnEndStun(std::int32_t) { Release(); }

void PlayerStunController::Release() {
  Unhook();
  // The owner takes it away from every client, so a stun freed on the master alone is not left
  // holding the combatant elsewhere; another client just puts its own copy away.
  auto* view = GetComponent<realtime::NetworkView>();
  // A view id of 0 counts as not networked, so such a stun takes the local branch, as does one
  // without a view.
  if (view && view->viewID() != 0 && view->isMine()) {
    realtime::RealtimeClient::Get().Destroy(*view);
  } else {
    core::PoolsManager::DespawnOrDestroy(gameObject());
  }
}

// May run repeatedly: the first call clears parentHealth_, so a later one, as when Release is
// followed by OnDespawned, finds nothing to unsubscribe.
void PlayerStunController::Unhook() {
  if (player::Health* health = parentHealth_.get()) health->onDie.Unsubscribe(dieSubscription_);
  parentHealth_ = nullptr;
  dieSubscription_ = 0;
}

}  // namespace skills
