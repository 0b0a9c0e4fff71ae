/*
 * Gives the hero a buff by chance when a projectile from the configured spell slot hits a mob.
 * OnHitTarget checks attacker, slot and target layer before it rolls, and the buff ends with the
 * skill.
 */
#include "src/skills/passive/TimeShiftSkill.h"

#include "engine/GameObject.h"
#include "engine/physics/PhysicsLayers.h"
#include "src/core/data/PassiveSkillDescriptions.h"
#include "src/skills/SkillEvents.h"

namespace skills {

void TimeShiftSkill::SetDescription(const SkillDescription* description) {
  myDescription_ = TakeDescription<RechargeSkillDescription>(description, "TimeShiftSkill");
  buff_ = myDescription_ ? NamedBuff(myDescription_->buff, "TimeShiftSkill") : nullptr;
}

void TimeShiftSkill::OnSkillEnable(engine::GameObject&) {
  subs_.Add<core::OnHitTargetEvent>(this, &TimeShiftSkill::OnHitTarget);
}

void TimeShiftSkill::OnSkillDisable(engine::GameObject&) {
  // Disabling the skill cuts a running buff short. StopBuff acts on the instance last given, not
  // on the asset in buff_.
  StopBuff();
  subs_.Clear();
}

// The hit must be this hero's: the master also owns every bot's projectiles.
void TimeShiftSkill::OnHitTarget(core::OnHitTargetEventArgs* const& args) {
  if (!myDescription_ || !args || !IsHero(args->atackerGo) || !Decides()) return;
  if (args->slotId != static_cast<int>(myDescription_->triggerSpellSlot)) return;
  if (!args->targetGo || args->targetGo->layer() != engine::PhysicsLayers::Mob) return;
  if (RollChance(myDescription_->rechargeChance)) AddBuffToHero(buff_);
}

}  // namespace skills
