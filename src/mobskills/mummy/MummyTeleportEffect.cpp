/*
 * Plays the mummy's disappearance and return as timed coroutines on the clients. The Start and End
 * calls send a remote call to the room, whose handler starts Vanish or Reappear; these switch the
 * animator flag, spawn the effect, toggle the model parts and finish by emitting a signal. Both
 * handlers share phase_, so a new phase or the mob's death stops the running one, and a stopped
 * phase emits no further signal.
 */
#include "src/mobskills/mummy/MummyTeleportEffect.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioManager.h"
#include "realtime/NetworkView.h"
#include "src/core/pools/PoolsManager.h"
#include "src/player/health/MobHealth.h"
#include "src/player/stats/PlayerPerks.h"

namespace mobskills {

void MummyTeleportEffect::BindMethods(engine::MethodTable& t) {
  t.Rpc("MummyTeleportRPC", &MummyTeleportEffect::MummyTeleportRPC, engine::Sender::Master());
  t.Rpc("MummyEndTeleportRPC", &MummyTeleportEffect::MummyEndTeleportRPC, engine::Sender::Master());
}

void MummyTeleportEffect::Set(Look look) {
  modelParts_.assign(look.modelParts.begin(), look.modelParts.end());
  fx_ = std::move(look.fx);
  teleortSound_ = std::move(look.teleortSound);
  animationDelay_ = look.animationDelay;
}

void MummyTeleportEffect::Awake() {
  playerPerks_ = GetComponent<player::PlayerPerks>();
  mobHealth_ = GetComponent<player::MobHealth>();
}

void MummyTeleportEffect::OnPhotonInstantiate(const realtime::MessageInfo&) {
  // A reused mob may have been left hidden, and its earlier death listener must go before a new id
  // replaces it.
  SetVisible();
  Unsubscribe();
  // A boss that dies away shows its body for its death.
  if (player::MobHealth* health = mobHealth_.get()) {
    deathListener_ = health->onDie.Subscribe([this](player::Health*, engine::Vector3) {
      if (phase_) StopCoroutine(phase_);
      phase_ = {};
      SetVisible();
    });
  }
}

void MummyTeleportEffect::OnDestroy() { Unsubscribe(); }

void MummyTeleportEffect::Unsubscribe() {
  if (player::MobHealth* health = mobHealth_.get(); health && deathListener_) health->onDie.Unsubscribe(deathListener_);
  deathListener_ = 0;
}

void MummyTeleportEffect::StartTeleportEffects() {
  if (auto* view = GetComponent<realtime::NetworkView>()) view->RPC<&MummyTeleportEffect::MummyTeleportRPC>(realtime::RpcTarget::All);
}

void MummyTeleportEffect::EndTeleportEffects() {
  if (auto* view = GetComponent<realtime::NetworkView>()) {
    view->RPC<&MummyTeleportEffect::MummyEndTeleportRPC>(realtime::RpcTarget::All);
  }
}

void MummyTeleportEffect::MummyTeleportRPC() {
  if (phase_) StopCoroutine(phase_);
  phase_ = StartCoroutine(Vanish());
}

void MummyTeleportEffect::MummyEndTeleportRPC() {
  if (phase_) StopCoroutine(phase_);
  phase_ = StartCoroutine(Reappear());
}

// With the default delay of 1.5 s the model hides 1.5 s after the call, and onStartEffectsDone
// follows 0.2 s later, at about 1.7 s.
engine::Routine MummyTeleportEffect::Vanish() {
  SetTeleportAnimation(true);
  co_await engine::WaitForSeconds{animationDelay_};
  const player::PlayerPerks* perks = playerPerks_.get();
  // Checked once, after the wind-up: a control perk held at that moment ends the phase with
  // onInterrupt instead of onStartEffectsDone, while the model is still visible. A perk gained
  // later no longer stops it.
  if (perks && perks->HaveControlPerk()) {
    SetTeleportAnimation(false);
    onInterrupt.Emit();
    co_return;
  }
  SpawnFx();
  SetInvisible();
  co_await engine::WaitForSeconds{kShowDelay};
  if (!teleortSound_.empty() && engine::AudioManager::Exists()) engine::AudioManager::Get().PlayAt(teleortSound_, transform().position());
  onStartEffectsDone.Emit();
}

// The effect starts 0.2 s before the model returns, and 0.5 s more pass before onEndEffectsDone,
// about 0.7 s in total.
engine::Routine MummyTeleportEffect::Reappear() {
  SpawnFx();
  co_await engine::WaitForSeconds{kShowDelay};
  SetVisible();
  SetTeleportAnimation(false);
  co_await engine::WaitForSeconds{kSettleSeconds};
  onEndEffectsDone.Emit();
}

void MummyTeleportEffect::SpawnFx() {
  if (fx_.empty()) return;
  if (engine::GameObject* spawned = core::PoolsManager::Inst(fx_, transform().position(), engine::Quaternion(1, 0, 0, 0))) {
    // The effect gets 3 s before it goes back to the pool; no handle is kept, so stopping a phase
    // leaves it playing.
    core::PoolsManager::Despawn(spawned, kFxSeconds);
  }
}

void MummyTeleportEffect::SetTeleportAnimation(bool on) {
  if (auto* animator = GetComponent<engine::Animator>()) animator->SetBool(kTeleportParameter, on);
}

void MummyTeleportEffect::SetVisible() {
  visible_ = true;
  for (const engine::Ref<engine::GameObject>& part : modelParts_) {
    if (engine::GameObject* go = part.get()) go->SetActive(true);
  }
}

void MummyTeleportEffect::SetInvisible() {
  visible_ = false;
  for (const engine::Ref<engine::GameObject>& part : modelParts_) {
    if (engine::GameObject* go = part.get()) go->SetActive(false);
  }
}

}  // namespace mobskills
