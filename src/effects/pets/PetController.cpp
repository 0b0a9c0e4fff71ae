/*
 * Ties a pet to its hero and switches its movement and decisions on and off. Awake finds the agent
 * and the tree; the network spawn then enables the agent and, after a delay, the tree, on the
 * owning client alone. SetOwner supplies the hero separately, and both despawning and destruction
 * end in DisablePet.
 */
#include "src/effects/pets/PetController.h"

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "engine/bt/BehaviourTree.h"
#include "engine/navigation/NavMeshAgent.h"
#include "realtime/NetworkView.h"
#include "src/effects/pets/PetCastProjectileSkill.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/stats/PlayerParams.h"
#include "src/skills/projectiles/ProjectileIdCounter.h"

namespace effects {

void PetController::BindMethods(engine::MethodTable& t) { t.Method("OnDespawned", &PetController::OnDespawned); }

void PetController::Awake() {
  agent_ = GetComponent<engine::NavMeshAgent>();
  tree_ = GetComponent<engine::bt::BehaviourTree>();
}

void PetController::OnDestroy() { DisablePet(); }

void PetController::OnDespawned() { DisablePet(); }

bool PetController::IsOwned() const {
  const auto* view = GetComponent<realtime::NetworkView>();
  return view && view->isMine();
}

void PetController::OnPhotonInstantiate(const realtime::MessageInfo&) {
  if (!IsOwned()) return;
  if (engine::NavMeshAgent* agent = agent_.get()) agent->set_enabled(true);
  // The handle is kept so that DisablePet can cancel a start that is still waiting.
  if (tree_) treeRoutine_ = StartCoroutine(EnableTreeLater());
}

engine::Routine PetController::EnableTreeLater() {
  co_await engine::WaitForSeconds{kTreeDelay};
  // The wait is over, so the handle is dropped and DisablePet has no finished routine to stop.
  treeRoutine_ = {};
  if (engine::bt::BehaviourTree* tree = tree_.get()) tree->EnableTree();
}

// A null owner clears all three links and the projectile skill's health as well.
void PetController::SetOwner(engine::GameObject* owner) {
  owner_ = owner;
  ownerView_ = owner ? owner->GetComponent<realtime::NetworkView>() : nullptr;
  ownerParams_ = owner ? owner->GetComponent<player::PlayerParams>() : nullptr;
  if (auto* projectile = GetComponent<PetCastProjectileSkill>()) {
    projectile->SetOwnerHealth(owner ? owner->GetComponent<player::PlayerHealth>() : nullptr);
  }
}

std::int32_t PetController::GetProjectileID() { return skills::ProjectileIdCounter::Get().Reserve(1); }

void PetController::DisablePet() {
  owner_ = nullptr;
  ownerView_ = nullptr;
  ownerParams_ = nullptr;
  // Without this stop, a pet despawned within 0.8 seconds of its spawn would have its tree
  // switched back on by the waiting routine.
  if (treeRoutine_) StopCoroutine(treeRoutine_);
  treeRoutine_ = {};
  if (engine::bt::BehaviourTree* tree = tree_.get()) tree->DisableTree();
  if (engine::NavMeshAgent* agent = agent_.get()) agent->set_enabled(false);
}

}  // namespace effects
