/*
 * Ties a pet's maximum health and skill power to its hero's maximum health. Init keeps the hero's
 * and the pet's parameters and subscribes to the hero's maximum, and each change then runs SetHp
 * and SetSkillPower. SetOwner goes out over the hero's view, so that SetPetOwner links the pet's
 * controller to the hero on each client. CleanUp ends the subscription.
 */
#include "src/player/hero/Animal.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/data/AnimalDescription.h"
#include "src/effects/pets/PetController.h"
#include "src/effects/pets/PetHealth.h"
#include "src/player/stats/PlayerParams.h"

namespace player {

void Animal::BindMethods(engine::MethodTable& t) {
  effects::Pet::BindMethods(t);
  // Sent on the hero's view by its owner, which made the pet.
  t.Rpc("SetPetOwner", &Animal::SetPetOwner, engine::Sender::Owner());
}

void Animal::SetDescription(const core::PetDescription& description) {
  // Null for a description of another kind; SetHp and SetSkillPower then do nothing.
  description_ = dynamic_cast<const core::AnimalDescription*>(&description);
  // -1 means no modifier was added yet, so the next SetHp adds one.
  hpModifier_ = -1;
}

void Animal::SetOwner(engine::GameObject& pet) {
  auto* petView = pet.GetComponent<realtime::NetworkView>();
  auto* heroView = GetComponent<realtime::NetworkView>();
  if (!petView || !heroView) return;
  heroView->RPC<&Animal::SetPetOwner>(realtime::RpcTarget::All, petView->viewID(), heroView->viewID());
}

void Animal::SetPetOwner(std::int32_t petViewId, std::int32_t heroViewId) {
  const realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  realtime::NetworkView* petView = client.FindView(petViewId);
  realtime::NetworkView* heroView = client.FindView(heroViewId);
  auto* controller = petView ? petView->GetComponent<effects::PetController>() : nullptr;
  // Either view can be absent on this client, so both lookups are checked before use.
  if (!controller || !heroView) {
    engine::Log::Warning("Animal: \"SetPetOwner\" names view " + std::to_string(petViewId) + " or " +
                         std::to_string(heroViewId) + ", which is no pet or hero here");
    return;
  }
  controller->SetOwner(&heroView->gameObject());
}

void Animal::Init(engine::GameObject& pet) {
  // Must come before heroParams_ is replaced, or the handler would stay on the former hero.
  Unsubscribe();
  heroParams_ = GetComponent<PlayerParams>();
  petParams_ = pet.GetComponent<PlayerParams>();
  petHealth_ = pet.GetComponent<effects::PetHealth>();
  if (PlayerParams* hero = heroParams_.get()) maxHpHandler_ = hero->maxHp.onValueChange.Subscribe([this] { OnHeroMaxHpChange(); });
}

void Animal::OnHeroMaxHpChange() {
  SetHp();
  SetSkillPower();
}

void Animal::SetHp() {
  PlayerParams* hero = heroParams_.get();
  PlayerParams* pet = petParams_.get();
  if (!description_ || !hero || !pet) return;
  const float oldMax = pet->maxHp.GetValue();
  // Cut to a whole number: a hero maximum of 1010 with hpCoef 0.25 adds 252.
  const auto add = static_cast<float>(static_cast<int>(hero->maxHp.GetValue() * description_->hpCoef));
  if (hpModifier_ >= 0 && pet->maxHp.IsContainsAdditiveParamKey(hpModifier_)) {
    // The same modifier is rewritten, so repeated changes of the hero's maximum don't pile up.
    pet->maxHp.UpdateAdditiveValue(hpModifier_, add);
  } else {
    hpModifier_ = pet->maxHp.AddAdditiveValue(add);
  }
  effects::PetHealth* health = petHealth_.get();
  if (!health || oldMax <= 0) return;
  const float newMax = pet->maxHp.GetValue();
  // Keeps the pet's share of health: 300 of 600 becomes 450 when the maximum grows to 900.
  health->SetHealth(static_cast<int>(newMax * static_cast<float>(health->health()) / oldMax));
}

void Animal::SetSkillPower() {
  PlayerParams* hero = heroParams_.get();
  PlayerParams* pet = petParams_.get();
  if (!description_ || !hero || !pet) return;
  pet->skillPower.baseValue = static_cast<float>(static_cast<int>(hero->maxHp.GetValue() * description_->attackDmgCoef));
  pet->skillPower.UpdateFullVal();
}

void Animal::Unsubscribe() {
  if (PlayerParams* hero = heroParams_.get(); hero && maxHpHandler_) hero->maxHp.onValueChange.Unsubscribe(maxHpHandler_);
  maxHpHandler_ = 0;
}

void Animal::CleanUp() { Unsubscribe(); }

}  // namespace player
