/*
 * Attaches a particle effect to a parent, plays it, and later takes it away by one of two paths,
 * chosen by whether the object has a NetworkView. SetParent plays the systems that Awake
 * collected, so Awake has to come first. StopAndDestroyFx quiets the particles and leaves the
 * removal to DestroyRoutine. The start and stop RPCs end in SetEmission and change emission only,
 * while SetParent and the local stop use Play and Stop.
 */
#include "src/effects/fx/FxController.h"

#include "engine/MethodTable.h"
#include "engine/effects/ParticleSystem.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/pools/PoolsManager.h"
#include "src/mobs/MobController.h"

namespace effects {

void FxController::BindMethods(engine::MethodTable& t) {
  // The effect's owner, or the master that runs a bot's buffs and takes over when the owner leaves.
  t.Rpc("StartParticlesRPC", &FxController::StartParticlesRPC, engine::Sender::OwnerOrMaster());
  t.Rpc("StopParticlesRPC", &FxController::StopParticlesRPC, engine::Sender::OwnerOrMaster());
}

void FxController::Awake() {
  std::vector<engine::ParticleSystem*> found;
  gameObject().GetComponentsInChildren(found, true);
  for (engine::ParticleSystem* system : found) particleSystems_.emplace_back(system);
}

void FxController::SetParent(engine::Transform& parent) {
  transform().set_position(parent.position());
  transform().SetParent(&parent);
  parent_ = &parent.gameObject();
  if (mobs::MobController* mob = mobs::MobController::GetMobController(&parent.gameObject())) mob->AddFx(gameObject());
  for (const auto& system : particleSystems_) {
    if (system) system->Play();
  }
}

void FxController::StopAndDestroyFx() {
  if (!gameObject().activeInHierarchy()) return;
  // Started ahead of the particle check, so an effect with no particle systems is still removed.
  StartCoroutine(DestroyRoutine());
  if (!IsParticlesExists()) return;
  if (auto* view = GetComponent<realtime::NetworkView>()) {
    view->RPC<&FxController::StopParticlesRPC>(realtime::RpcTarget::All);
  } else {
    for (const auto& system : particleSystems_) {
      if (system) system->Stop();
    }
  }
}

engine::Routine FxController::DestroyRoutine() {
  co_await engine::NextFrame{};
  const engine::Ref<realtime::NetworkView> networked = GetComponent<realtime::NetworkView>();
  if (!networked) {
    core::PoolsManager::Despawn(&gameObject());
    co_return;
  }
  // The Ref is tested again after each wait, as the view can be destroyed meanwhile.
  while (networked && gameObject().activeInHierarchy()) {
    realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
    realtime::NetworkView& view = *networked;
    const bool ownerPresent = client.FindPlayer(view.ownerActorNr()) != nullptr;
    // The owner acts while it is in the room, otherwise the master does. Other clients look again
    // after a second, so once the owner leaves, the master takes over on a later pass.
    if ((ownerPresent && view.isMine()) || (!ownerPresent && client.isMasterClient())) {
      client.Destroy(view);
      co_return;
    }
    co_await engine::WaitForSeconds{1};
  }
}

void FxController::StartParticlesNet() {
  if (auto* view = GetComponent<realtime::NetworkView>()) view->RPC<&FxController::StartParticlesRPC>(realtime::RpcTarget::All);
}

void FxController::StartParticlesRPC() { SetEmission(true); }

void FxController::StopParticlesRPC() { SetEmission(false); }

void FxController::SetEmission(bool enabled) {
  for (const auto& system : particleSystems_) {
    if (system) system->set_emissionEnabled(enabled);
  }
}

}  // namespace effects
