/*
 * Hands the prepared perks and effects to a new hero in a fixed order: the picked hero's perks,
 * the store's perks, then the store's effects. Both kinds of perk go through ApplyStartPerk and
 * share the caller's perkCounter, so their names fill one run of slots. Effects take no slot; they
 * are announced and shown in the level-up panel instead.
 */
#include "src/perks/RunStartPerks.h"

#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "src/core/data/GameEffect.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/items/Items.h"
#include "src/perks/HeroStartPerk.h"
#include "src/perks/LevelupPanelController.h"
#include "src/perks/PerkApplyEvent.h"
#include "src/player/roster/HeroManager.h"
#include "src/player/stats/PlayerPerks.h"

namespace perks {

namespace {

// The counter goes up even when the hero has no PlayerPerks. Starting at 3, two perks take slots 3
// and 4 and leave 5 for the caller; null entries are passed over by the callers and use no slot.
void ApplyStartPerk(const HeroStartPerk& perk, engine::GameObject& hero, int& perkCounter) {
  perk.Impact(hero);
  if (auto* playerPerks = hero.GetComponent<player::PlayerPerks>()) playerPerks->SetPerkName(perkCounter, perk.name);
  ++perkCounter;
}

}  // namespace

void RunStartPerks::Apply(engine::GameObject& hero, int& perkCounter) {
  // The start perks offered with the hero picked in the hub; a copy, as the items' lists below.
  if (const player::HeroManager* manager = player::HeroManager::Get()) {
    const std::vector<std::shared_ptr<const HeroStartPerk>> picked = manager->heroPicked().startPerks;
    for (const auto& perk : picked) {
      if (perk) ApplyStartPerk(*perk, hero, perkCounter);
    }
  }
  // Looked up only after the picked perks, so those reach the hero even when there is no store.
  const items::Items* store = engine::Singleton<items::Items>::Get();
  if (!store) return;
  // Copies: a perk or a listener may change the store's lists while they are walked.
  const items::Items::StartPerks startPerks = store->GetPerks();
  const items::Items::GameEffects gameEffects = store->GetGameEffects();

  for (const auto& perk : startPerks) {
    if (perk) ApplyStartPerk(*perk, hero, perkCounter);
  }
  for (const core::LevelUpEffect& entry : gameEffects) {
    if (!entry.stats) {
      engine::Log::Error("RunStartPerks: a start effect without an effect is skipped");
      continue;
    }
    // Published before the effect is applied, so listeners hear of it while the hero is still
    // without it.
    core::GlobalEventManager::Get().GetEvent<PerkApplyEvent>().Publish(
        PerkApplyEventArgs{entry.stats->effectName, entry.stats->effectDescription, entry.icon, false});
    entry.stats->Apply(hero, nullptr, nullptr, {});
    // The panel is optional: without one the effect still works on the hero.
    if (LevelupPanelController* panel = engine::Singleton<LevelupPanelController>::Get()) panel->AddStartEffect(entry.stats);
  }
}

}  // namespace perks
