/*
 * Rebuilds a hero's signature perks each time the networked hero is created and destroys them when
 * it despawns. AssignPerks finds the hero's configuration by the name in the creation data, then
 * follows one of three paths: bot, another player's copy, or the local player's own hero. Each
 * path ends in Apply, which records the result in heroPerks_ for DestroyPerks to undo.
 */
#include "src/perks/HeroPerks.h"

#include <cstdint>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/World.h"
#include "realtime/NetworkView.h"
#include "src/bots/Bot.h"
#include "src/heroes/HeroesController.h"
#include "src/perks/HeroPerkSkill.h"
#include "src/perks/HeroStartPerk.h"
#include "src/player/roster/HeroConfig.h"
#include "src/player/roster/HeroData.h"

namespace perks {

namespace {
// The hero's name in its creation data.
constexpr std::size_t kHeroNameIndex = 3;
}  // namespace

void HeroPerks::BindMethods(engine::MethodTable& t) { t.Method("OnDespawned", &HeroPerks::OnDespawned); }

void HeroPerks::OnPhotonInstantiate(const realtime::MessageInfo&) {
  bot_ = engine::Ref<bots::Bot>(GetComponent<bots::Bot>());
  AssignPerks();
}

void HeroPerks::OnDespawned() { DestroyPerks(); }

void HeroPerks::DestroyPerks() {
  // Entries may be empty, either from a perk that adds no component or because the component is
  // already gone.
  for (const engine::Ref<HeroPerkSkill>& perk : heroPerks_) {
    if (perk) engine::Destroy(*perk);
  }
  heroPerks_.clear();
}

void HeroPerks::AssignPerks() {
  // Clearing first keeps a second creation on the same object from stacking components.
  DestroyPerks();
  const realtime::NetworkView* view = GetComponent<realtime::NetworkView>();
  if (!view) return;
  const engine::ValueArray& data = view->instantiationData();
  const std::string* name = data.size() > kHeroNameIndex ? data[kHeroNameIndex].as<std::string>() : nullptr;
  const std::string heroName = name ? *name : std::string();
  heroes::HeroesController* roster = heroes::HeroesController::Get();
  const player::HeroConfig* config = roster ? roster->GetHeroConfig(heroName) : nullptr;
  if (!config) {
    engine::Log::Error("hero " + heroName + " config not found");
    return;
  }
  if (bot_) {
    // A byte, read unsigned: 255 is the top power, not -1.
    const std::uint8_t power = bot_->GetPhotonProperty<std::uint8_t>(bots::BotPhotonProperty::powerLevel);
    // The unlock level itself counts: with a level of 10, power 10 gets the perk and 9 does not. A
    // locked perk leaves no entry at all.
    if (power >= roster->GetPerk1UnlockLevel(*config)) Apply(config->heroPerk1, true);
    if (power >= roster->GetPerk2UnlockLevel()) Apply(config->heroPerk2, true);
    return;
  }
  if (!view->isMine()) {
    // The owner sends calls only for the perks it has; the copy listens for both.
    Apply(config->heroPerk1, false);
    Apply(config->heroPerk2, false);
    return;
  }
  const player::HeroData* own = roster->GetCurrentHeroData();
  const bool training = heroes::HeroesController::IsTrainingGame();
  const int power = own ? own->powerLevel : 0;
  // The roster's current hero data takes precedence over the configuration found by name, which is
  // only the fallback.
  const player::HeroConfig& ownConfig = own && own->config ? *own->config : *config;
  if (training || power >= roster->GetPerk1UnlockLevel(ownConfig)) Apply(ownConfig.heroPerk1, false);
  if (training || power >= roster->GetPerk2UnlockLevel()) Apply(ownConfig.heroPerk2, false);
}

// Adds an entry even when there is no perk or it returns no component, so an empty entry is
// normal.
void HeroPerks::Apply(const HeroStartPerk* perk, bool forBot) {
  HeroPerkSkill* added = nullptr;
  if (perk) added = forBot ? perk->ApplyHeroPerkForBot(gameObject()) : perk->ApplyHeroPerk(gameObject());
  heroPerks_.emplace_back(added);
}

}  // namespace perks
