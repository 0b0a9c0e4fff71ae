/*
 * Puts the skill description's effects on the pet on every client when the druid's improve-pet
 * event is raised. The event reaches OnImprovePets, where only the owner of a living pet goes on
 * to Cast, and the RPC sent there runs ApplyEffectsRPC everywhere.
 */
#include "src/effects/pets/PetApplyEffectSkill.h"

#include <any>
#include <string>

#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/audio/AudioManager.h"
#include "realtime/NetworkView.h"
#include "src/core/data/GameEffect.h"
#include "src/core/data/GameEffects.h"
#include "src/effects/pets/PetHealth.h"
#include "src/skills/SkillEvents.h"

namespace effects {

void PetApplyEffectSkill::BindMethods(engine::MethodTable& t) {
  PetSkill::BindMethods(t);
  t.Rpc("ApplyEffectsRPC", &PetApplyEffectSkill::ApplyEffectsRPC, engine::Sender::Owner());
}

void PetApplyEffectSkill::Initialise() { subs_.Add<core::DruidUseImprovePetSkillEvent>(this, &PetApplyEffectSkill::OnImprovePets); }

void PetApplyEffectSkill::CleanUp() { subs_.Clear(); }

void PetApplyEffectSkill::OnImprovePets() {
  // A pet without a PetHealth counts as alive here.
  const PetHealth* health = health_.get();
  if (!IsOwned() || (health && health->isDead())) return;
  Cast();
}

// Without a network view nothing is sent, and the base Cast is not reached either.
void PetApplyEffectSkill::Cast() {
  auto* view = GetComponent<realtime::NetworkView>();
  if (!view) return;
  view->RPC<&PetApplyEffectSkill::ApplyEffectsRPC>(realtime::RpcTarget::All);
  PetSkill::Cast();
}

void PetApplyEffectSkill::ApplyEffectsRPC() {
  if (!skillDescription_.sound.empty()) engine::AudioManager::Get().Play(skillDescription_.sound, &transform());
  for (const std::string& name : skillDescription_.effects) {
    const GameEffect* effect = GameEffects::Get().Find(name);
    if (!effect) {
      engine::Log::Error("PetApplyEffectSkill: no game effect \"" + name + "\"");
      // An unknown name is logged and skipped, so the remaining effects still apply.
      continue;
    }
    effect->Apply(gameObject(), &gameObject(), &gameObject(), std::any{});
  }
}

}  // namespace effects
