/*
 * Hides a pet from mobs and from other players until the skill is stopped. Cast and StopCast each
 * send a call to all clients, where StartInvisible and EndInvisible do the work. The invisible
 * perk is the state they share: the receivers add and remove it, and the senders read it to refuse
 * a second start or a stop with nothing to end.
 */
#include "src/effects/pets/PetInvisibleSkill.h"

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "engine/bt/BehaviourTree.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/pools/PoolsManager.h"
#include "src/effects/pets/PetModelController.h"
#include "src/effects/pets/PetModelMaterials.h"
#include "src/mobs/AgroController.h"
#include "src/mobs/RoomMobsManager.h"
#include "src/player/stats/PlayerPerks.h"

namespace effects {

void PetInvisibleSkill::BindMethods(engine::MethodTable& t) {
  PetSkill::BindMethods(t);
  t.Rpc("StartInvisible", &PetInvisibleSkill::StartInvisible, engine::Sender::Owner());
  t.Rpc("EndInvisible", &PetInvisibleSkill::EndInvisible, engine::Sender::Owner());
}

void PetInvisibleSkill::Initialise() {
  petModelController_ = GetComponent<PetModelController>();
  modelMaterials_ = GetComponent<PetModelMaterials>();
  // A perk left from earlier use would make Cast refuse, so the skill begins without it.
  if (player::PlayerPerks* perks = playerPerks_.get()) perks->RemovePerk(player::PerkType::invisible);
}

void PetInvisibleSkill::Cast() {
  const player::PlayerPerks* perks = playerPerks_.get();
  auto* view = GetComponent<realtime::NetworkView>();
  if (!view || (perks && perks->HavePerk(player::PerkType::invisible))) return;
  view->RPC<&PetInvisibleSkill::StartInvisible>(realtime::RpcTarget::All);
  PetSkill::Cast();
}

void PetInvisibleSkill::StopCast() {
  const player::PlayerPerks* perks = playerPerks_.get();
  auto* view = GetComponent<realtime::NetworkView>();
  if (!view || !perks || !perks->HavePerk(player::PerkType::invisible)) return;
  view->RPC<&PetInvisibleSkill::EndInvisible>(realtime::RpcTarget::All);
  // Reached only after an end was sent, so a stop without invisibility does not end a cast.
  OnEndCast();
}

void PetInvisibleSkill::SpawnInvisFx() {
  // An empty name means the skill has no effect to show, at its start or its end.
  if (skillDescription_.invisFx.empty()) return;
  if (engine::GameObject* fx = core::PoolsManager::Spawn(skillDescription_.invisFx, transform().position(), transform().rotation())) {
    core::PoolsManager::Despawn(fx, kFxSeconds);
  }
}

void PetInvisibleSkill::StartInvisible() {
  if (player::PlayerPerks* perks = playerPerks_.get()) perks->AddPerk(player::PerkType::invisible, 0, true);
  SpawnInvisFx();
  // The owner keeps sight of the pet through another material. Elsewhere the model is hidden, and
  // the flag set here stays on until EndInvisible clears it.
  if (IsOwned()) {
    if (PetModelMaterials* materials = modelMaterials_.get()) materials->SetMaterial(skillDescription_.invisMaterial);
  } else if (PetModelController* model = petModelController_.get()) {
    model->SetIgnoreNetVisibility(true);
    model->HideModel();
  }
  if (!realtime::RealtimeClient::Get().isMasterClient()) return;
  // Each mob drops the pet before its tree gets the event, so the tree reacts with the pet already
  // forgotten.
  for (engine::GameObject* mob : mobs::RoomMobsManager::Get().GetMobs()) {
    if (!mob) continue;
    if (auto* agro = mob->GetComponent<mobs::AgroController>()) agro->CleanAgroForGO(&gameObject());
    if (auto* tree = mob->GetComponent<engine::bt::BehaviourTree>()) tree->SendEvent("Damaged");
  }
}

void PetInvisibleSkill::EndInvisible() {
  if (player::PlayerPerks* perks = playerPerks_.get()) perks->RemovePerk(player::PerkType::invisible);
  SpawnInvisFx();
  // Restores the look on the same two sides: default materials for the owner, a shown model for
  // the others.
  if (IsOwned()) {
    if (PetModelMaterials* materials = modelMaterials_.get()) materials->SetDefaultMaterials();
  } else if (PetModelController* model = petModelController_.get()) {
    model->SetIgnoreNetVisibility(false);
    model->ShowModel(0);
  }
}

}  // namespace effects
