/*
 * Listens for the perk panel closing and, on the deciding client only, rolls for an extra choice,
 * which it announces by event.
 */
#include "src/perks/PirateLuck.h"

#include "engine/MethodTable.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/perks/LevelUpPanelEvents.h"
#include "src/perks/PirateLuckEvents.h"

namespace perks {

void PirateLuck::BindMethods(engine::MethodTable& t) { t.Method("OnDespawned", &PirateLuck::OnDespawned); }

void PirateLuck::Start() {
  if (!CacheHero() || !hero_.IsDecider()) return;
  subs_.Add<OnPerkPanelHide>(this, &PirateLuck::OnPanelHide);
}

void PirateLuck::OnDespawned() {
  subs_.Clear();
  engine::Destroy(*this);
}

void PirateLuck::OnPanelHide(const bool& isLevelUp) {
  // The level-up test comes first, so other closings use no random number. With a chance of 0.25,
  // a roll of 0.2 wins and 0.3 loses.
  if (!isLevelUp || config_->GetFullChance(hero_.PerkLevel(2)) < engine::Random::value()) return;
  core::GlobalEventManager::Get().GetEvent<OnPirateLuckApplyEvent>().Publish();
}

}  // namespace perks
