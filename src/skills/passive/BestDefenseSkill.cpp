/*
 * Gives the hero a buff by chance when one of its critical hits strikes a mob. SetDescription
 * looks the asset up, OnHitTarget rolls and hands it to the base class, and disabling the skill
 * ends the running buff.
 */
#include "src/skills/passive/BestDefenseSkill.h"

#include "engine/GameObject.h"
#include "engine/physics/PhysicsLayers.h"
#include "src/core/data/PassiveSkillDescriptions.h"
#include "src/skills/SkillEvents.h"

namespace skills {

void BestDefenseSkill::SetDescription(const SkillDescription* description) {
  myDescription_ = TakeDescription<BestDefenseSkillDescription>(description, "BestDefenseSkill");
  buff_ = myDescription_ ? NamedBuff(myDescription_->buff, "BestDefenseSkill") : nullptr;
}

void BestDefenseSkill::OnSkillEnable(engine::GameObject&) {
  subs_.Add<core::OnHitTargetEvent>(this, &BestDefenseSkill::OnHitTarget);
}

void BestDefenseSkill::OnSkillDisable(engine::GameObject&) {
  // The running instance is kept in the base class's private buff_; the field of that name here is
  // the asset.
  StopBuff();
  subs_.Clear();
}

// The hit must be this hero's: the master also owns every bot's projectiles.
void BestDefenseSkill::OnHitTarget(core::OnHitTargetEventArgs* const& args) {
  if (!myDescription_ || !args || !args->isCriticalHit || !IsHero(args->atackerGo) || !Decides()) return;
  if (!args->targetGo || args->targetGo->layer() != engine::PhysicsLayers::Mob) return;
  if (RollChance(myDescription_->chance)) AddBuffToHero(buff_);
}

}  // namespace skills
