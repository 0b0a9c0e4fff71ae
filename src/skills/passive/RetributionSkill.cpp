/*
 * Turns the unblocked part of a hit on the hero back on its damager. OnPlayerGetDamage finds the
 * damager's view by its id and calls Damage on its Health in the hero's name.
 */
#include "src/skills/passive/RetributionSkill.h"

#include "engine/GameObject.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/data/PassiveSkillDescriptions.h"
#include "src/player/health/Health.h"
#include "src/player/health/HealthEvents.h"

namespace skills {

void RetributionSkill::SetDescription(const SkillDescription* description) {
  myDescription_ = TakeDescription<RetributionSkillDescription>(description, "RetributionSkill");
}

void RetributionSkill::OnSkillEnable(engine::GameObject&) {
  subs_.Add<core::PlayerGetDamageEvent>(this, &RetributionSkill::OnPlayerGetDamage);
}

void RetributionSkill::OnSkillDisable(engine::GameObject&) { subs_.Clear(); }

void RetributionSkill::OnPlayerGetDamage(core::PlayerGetDamageEventArgs* const& args) {
  const realtime::NetworkView* hero = heroView();
  // A damager id below 1 is not looked up, so such a hit is left unanswered.
  if (!myDescription_ || !args || !hero || !IsHeroHit(*args) || args->damagerId < 1) return;
  const int damage = DamageBeyondBlocked(*args);
  // A hit of 30 with 30 blocked ends here; with 10 blocked, 20 goes back.
  if (damage == 0) return;
  const realtime::NetworkView* damager = realtime::RealtimeClient::Get().FindView(args->damagerId);
  player::Health* health = damager ? player::Health::GetHealth(&damager->gameObject()) : nullptr;
  if (health) health->Damage(damage, hero->ownerActorNr(), playerGo(), engine::Vector3(0), false, false, nullptr);
}

}  // namespace skills
