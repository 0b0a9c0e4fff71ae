/*
 * Brings a pet to its owner after a map teleport. The client that owns the pet's view listens for
 * the teleport, waits, moves the pet, and wraps the move in two RPCs that show the blink effect on
 * every client.
 */
#include "src/skills/attackobjects/BlinkToOwner.h"

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshHit.h"
#include "realtime/NetworkView.h"
#include "src/effects/pets/PetController.h"
#include "src/hud/MapEvents.h"
#include "src/player/hero/PlayerAnimator.h"
#include "src/skills/area/AreaSkillRules.h"

namespace skills {

void BlinkToOwner::BindMethods(engine::MethodTable& t) {
  t.Method("OnDespawned", &BlinkToOwner::OnDespawned);
  // Sent on the pet's view by the pet's owner.
  t.Rpc("StartBlinkRPC", &BlinkToOwner::StartBlinkRPC, engine::Sender::Owner());
  t.Rpc("EndBlinkRPC", &BlinkToOwner::EndBlinkRPC, engine::Sender::Owner());
}

void BlinkToOwner::Awake() {
  petController_ = GetComponent<effects::PetController>();
  playerAnimator_ = GetComponent<player::PlayerAnimator>();
}

void BlinkToOwner::OnPhotonInstantiate(const realtime::MessageInfo&) {
  const auto* view = GetComponent<realtime::NetworkView>();
  // Other clients do not subscribe, so a teleport sends one pair of RPCs per pet rather than one
  // from each client.
  if (view && view->isMine()) subs_.Add<core::PlayerMapTelportEvent>(this, &BlinkToOwner::OnMapTeleport);
}

void BlinkToOwner::OnDestroy() { subs_.Clear(); }

void BlinkToOwner::OnDespawned() {
  subs_.Clear();
  // Drops a blink still waiting out its delay, so a despawned pet is not moved.
  StopAllCoroutines();
}

void BlinkToOwner::OnMapTeleport() { StartCoroutine(BlinkLater()); }

engine::Routine BlinkToOwner::BlinkLater() {
  co_await engine::WaitForSeconds{kBlinkDelay};
  realtime::NetworkView* view = GetComponent<realtime::NetworkView>();
  const effects::PetController* controller = petController_.get();
  // The owner is read after the delay, so the pet goes to where the owner stands by then.
  const engine::GameObject* owner = controller ? controller->GetOwner() : nullptr;
  if (!view || !owner) co_return;
  view->RPC<&BlinkToOwner::StartBlinkRPC>(realtime::RpcTarget::All);
  // Aims one unit in front of the owner: at (10, 0, 5) facing +z, that is (10, 0, 6). If no
  // navigation mesh lies within kNavReach, this point is used as it is.
  engine::Vector3 to = owner->transform().position() + owner->transform().forward();
  engine::NavMeshHit hit;
  if (engine::NavMesh::SamplePosition(to, hit, kNavReach, engine::NavMesh::AllAreas)) to = hit.position;
  auto* agent = GetComponent<engine::NavMeshAgent>();
  // Warp moves the agent along with the pet. The position is set directly only if the agent is
  // absent, disabled or refuses the warp.
  if (!agent || !agent->enabled() || !agent->Warp(to)) transform().set_position(to);
  view->RPC<&BlinkToOwner::EndBlinkRPC>(realtime::RpcTarget::All);
}

void BlinkToOwner::SpawnFx() { AreaSkillRules::SpawnFx(blinkFx_, transform().position(), transform().rotation(), kFxSeconds); }

void BlinkToOwner::StartBlinkRPC() {
  SpawnFx();
  // Zero movement stops the walk animation for the jump.
  if (player::PlayerAnimator* animator = playerAnimator_.get()) animator->MoveAnim(0, 0);
}

void BlinkToOwner::EndBlinkRPC() { SpawnFx(); }

}  // namespace skills
