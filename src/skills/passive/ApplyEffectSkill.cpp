/*
 * Rolls a chance of fear on the target of the hero's main-slot hits. OnSkillEnable fetches the
 * hero's CurrentBuffs before it subscribes; OnHitTarget then filters each hit event by attacker,
 * slot and target and asks that component for the fear buff.
 */
#include "src/skills/passive/ApplyEffectSkill.h"

#include "engine/GameObject.h"
#include "realtime/NetworkView.h"
#include "src/core/data/PassiveSkillDescriptions.h"
#include "src/effects/buffs/CurrentBuffs.h"
#include "src/skills/SkillEvents.h"

namespace skills {

void ApplyEffectSkill::SetDescription(const SkillDescription* description) {
  myDescription_ = TakeDescription<ApplyEffectSkillDescription>(description, "ApplyEffectSkill");
}

void ApplyEffectSkill::OnSkillEnable(engine::GameObject& player) {
  buffs_ = player.GetComponent<effects::CurrentBuffs>();
  subs_.Add<core::OnHitTargetEvent>(this, &ApplyEffectSkill::OnHitTarget);
}

void ApplyEffectSkill::OnSkillDisable(engine::GameObject&) { subs_.Clear(); }

void ApplyEffectSkill::OnHitTarget(core::OnHitTargetEventArgs* const& args) {
  effects::CurrentBuffs* buffs = buffs_.get();
  const realtime::NetworkView* hero = heroView();
  if (!myDescription_ || !args || !buffs || !hero || !IsHero(args->atackerGo)) return;
  if (args->slotId != static_cast<int>(SpellSlot::main) || !args->targetGo) return;
  const auto* target = args->targetGo->GetComponent<realtime::NetworkView>();
  // The roll stands last, so a random number is drawn only for a hit that passed the other checks,
  // and it succeeds only on the hero's deciding client.
  if (!target || !RollChance(myDescription_->applyingChance)) return;
  buffs->ApplyFearBuff(target->viewID(), hero->viewID(), args->isCriticalHit);
}

}  // namespace skills
