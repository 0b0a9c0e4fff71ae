/*
 * Answers hits on the hero with a chance of the game effect its description names. SetDescription
 * resolves that name to an asset, and OnPlayerGetDamage applies the asset to the hero while the
 * subscription lasts.
 */
#include "src/skills/passive/ApplyEffectWhenDamagedSkill.h"

#include <any>

#include "engine/GameObject.h"
#include "src/core/data/GameEffect.h"
#include "src/core/data/PassiveSkillDescriptions.h"
#include "src/player/health/HealthEvents.h"

namespace skills {

void ApplyEffectWhenDamagedSkill::SetDescription(const SkillDescription* description) {
  myDescription_ = TakeDescription<ApplyEffectSkillWhenDamagedDescription>(description, "ApplyEffectWhenDamagedSkill");
  gameEffect_ = myDescription_ ? NamedEffect(myDescription_->gameEffect, "ApplyEffectWhenDamagedSkill") : nullptr;
}

void ApplyEffectWhenDamagedSkill::OnSkillEnable(engine::GameObject&) {
  subs_.Add<core::PlayerGetDamageEvent>(this, &ApplyEffectWhenDamagedSkill::OnPlayerGetDamage);
}

void ApplyEffectWhenDamagedSkill::OnSkillDisable(engine::GameObject&) { subs_.Clear(); }

void ApplyEffectWhenDamagedSkill::OnPlayerGetDamage(core::PlayerGetDamageEventArgs* const& args) {
  engine::GameObject* hero = playerGo();
  if (!myDescription_ || !gameEffect_ || !args || !hero || !IsHeroHit(*args)) return;
  if (!RollChance(myDescription_->applyingChance)) return;
  // A fully blocked hit gets here too and passes 0. The value travels as an int inside std::any,
  // so an effect has to read it as int.
  gameEffect_->Apply(*hero, nullptr, nullptr, std::any(DamageBeyondBlocked(*args)));
}

}  // namespace skills
