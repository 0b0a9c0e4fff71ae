/*
 * Gives pet skills their common base: it finds the pet's components, stamps the time of each cast
 * and tells listeners when a cast ends. Awake connects the death and control signals to virtual
 * hooks that a skill may override, and OnDestroy disconnects them.
 */
#include "src/effects/pets/PetSkill.h"

#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Quat.h"
#include "engine/Time.h"
#include "engine/physics/CapsuleCollider.h"
#include "realtime/NetworkView.h"
#include "src/effects/pets/PetController.h"
#include "src/effects/pets/PetHealth.h"
#include "src/player/hero/PlayerAnimator.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"

namespace effects {

void PetSkill::BindMethods(engine::MethodTable& t) { t.Method("OnDespawned", &PetSkill::OnDespawned); }

PetSkill* PetSkill::Find(const engine::GameObject& pet, std::string_view kind) {
  std::vector<PetSkill*> skills;
  pet.GetComponents(skills);
  for (PetSkill* skill : skills) {
    // With two skills of the same kind, the first one in component order is returned.
    if (skill->kindName() == kind) return skill;
  }
  return nullptr;
}

void PetSkill::Awake() {
  playerParams_ = GetComponent<player::PlayerParams>();
  petController_ = GetComponent<PetController>();
  petAnimator_ = GetComponent<player::PlayerAnimator>();
  health_ = GetComponent<PetHealth>();
  playerPerks_ = GetComponent<player::PlayerPerks>();
  capsuleCollider_ = GetComponent<engine::CapsuleCollider>();
  if (player::PlayerPerks* perks = playerPerks_.get()) controlHandler_ = perks->onControlPerkApply.Subscribe([this] { OnControlled(); });
  if (PetHealth* health = health_.get()) {
    dieHandler_ = health->onDie.Subscribe([this](player::Health* h, engine::Vector3 force) { OnDie(h, force); });
  }
  // Runs last, so a subclass finds the component references and subscriptions already set up.
  Initialise();
}

void PetSkill::OnDestroy() {
  engine::Log::Info("On pet skill destroy");
  if (player::PlayerPerks* perks = playerPerks_.get(); perks && controlHandler_) perks->onControlPerkApply.Unsubscribe(controlHandler_);
  if (PetHealth* health = health_.get(); health && dieHandler_) health->onDie.Unsubscribe(dieHandler_);
  // Listeners are dropped before CleanUp, so an end of cast raised there reaches nobody.
  onEndCast_.UnsubscribeAll();
  CleanUp();
}

// Only the end-of-cast listeners go here; the death and control handlers stay until OnDestroy.
void PetSkill::OnDespawned() { onEndCast_.UnsubscribeAll(); }

bool PetSkill::IsOwned() const {
  const auto* view = GetComponent<realtime::NetworkView>();
  return view && view->isMine();
}

void PetSkill::Cast() { lastTimeSkillUse_ = engine::Time::time(); }

// The base ignores the target and just starts the cooldown; an override has to call Cast itself,
// as the melee skill does.
void PetSkill::CastToTarget(engine::GameObject*) { Cast(); }

void PetSkill::StopCast() { OnEndCast(); }

void PetSkill::OnEndCast() { onEndCast_.Emit(); }

void PetSkill::OnDie(player::Health*, engine::Vector3) {}

void PetSkill::TurnTo(const engine::GameObject& target) {
  engine::Vector3 d = target.transform().position() - transform().position();
  d.y = 0;
  // A target straight above or below leaves no direction to face, so the pet keeps its rotation.
  // The limit is on the squared length, which is about 0.00001 units.
  if (d.x * d.x + d.z * d.z <= 1e-10f) return;
  transform().set_rotation(engine::Quat::LookRotation(d));
}

}  // namespace effects
