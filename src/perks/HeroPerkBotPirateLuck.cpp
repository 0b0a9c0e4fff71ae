/*
 * Rolls for a bonus whenever the bot applies a level-up. Start subscribes to the bot's event and
 * OnDestroy unsubscribes, as the callback captures this component.
 */
#include "src/perks/HeroPerkBotPirateLuck.h"

#include "engine/MethodTable.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "src/bots/Bot.h"

namespace perks {

void HeroPerkBotPirateLuck::BindMethods(engine::MethodTable& t) {
  t.Method("OnDespawned", &HeroPerkBotPirateLuck::OnDespawned);
}

void HeroPerkBotPirateLuck::Start() {
  if (!CacheHero()) return;
  if (bots::Bot* bot = hero_.bot()) subscription_ = bot->onLevelUpApply.Subscribe([this] { OnBotLevelUpApply(); });
}

void HeroPerkBotPirateLuck::OnDestroy() {
  // An id of 0 means that Start never subscribed.
  if (bots::Bot* bot = hero_.bot(); bot && subscription_ != 0) bot->onLevelUpApply.Unsubscribe(subscription_);
  subscription_ = 0;
}

void HeroPerkBotPirateLuck::OnDespawned() { engine::Destroy(*this); }

// Perk picks are the master's to write.
void HeroPerkBotPirateLuck::OnBotLevelUpApply() {
  bots::Bot* bot = hero_.bot();
  // A chance of 0.3 passes a roll of 0.25 and stops one of 0.4.
  if (!bot || !hero_.IsDecider() || config_->GetFullChance(hero_.PerkLevel(2)) < engine::Random::value()) return;
  bot->ApplyPirateLuck();
}

}  // namespace perks
