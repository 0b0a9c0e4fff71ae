/*
 * Listens for damage dealt to mobs and, on a critical hit that passes the cooldown and the chance
 * roll, heals the hero on the deciding client. Start makes the subscriptions and OnDespawned drops
 * them before it destroys the component.
 */
#include "src/perks/HeroPerkDemonHealing.h"

#include "engine/MethodTable.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "src/player/health/HealthEvents.h"
#include "src/player/health/PlayerHealth.h"

namespace perks {

void HeroPerkDemonHealing::BindMethods(engine::MethodTable& t) { t.Method("OnDespawned", &HeroPerkDemonHealing::OnDespawned); }

void HeroPerkDemonHealing::Start() {
  if (!CacheHero()) return;
  // A bot's perk subscribes on every client and checks the decider at each event, while a player's
  // perk settles that once, here.
  if (IsBotPerk()) {
    subs_.Add<player::OnMobBotDamageEvent>(this, &HeroPerkDemonHealing::OnMobDamage);
  } else if (hero_.IsDecider()) {
    subs_.Add<player::OnMobDamageEvent>(this, &HeroPerkDemonHealing::OnMobDamage);
  }
}

void HeroPerkDemonHealing::OnDespawned() {
  subs_.Clear();
  engine::Destroy(*this);
}

void HeroPerkDemonHealing::OnMobDamage(const player::MobDamageEventArgs& args) {
  // For bots the event must also name this very object as the damager, or one bot would heal on
  // another's hits.
  if (IsBotPerk() && (!hero_.IsDecider() || args.damager != &gameObject())) return;
  // Hits on low-level mobs do not count unless the mob is a boss.
  if (!args.isCritical || (args.isLowLevel && !args.isBoss)) return;
  const float now = engine::Time::time();
  // With a cd of 10 and a last heal at 30, a hit at 40 is still too early. A failed roll leaves
  // lastCastTime_ alone, so the next critical hit may roll again.
  if (now <= lastCastTime_ + config_->cd || engine::Random::value() > config_->chance) return;
  if (player::PlayerHealth* health = GetComponent<player::PlayerHealth>()) {
    health->Heal(config_->GetFullHeal(hero_.PerkLevel(2)));
  }
  lastCastTime_ = now;
}

}  // namespace perks
