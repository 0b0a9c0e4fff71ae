/*
 * Creates the component a perk configuration names, for a player or a bot, and hands it the
 * configuration.
 */
#include "src/perks/HeroPerkConfig.h"

#include <string>

#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "src/perks/HeroPerkClasses.h"
#include "src/perks/HeroPerkSkill.h"

namespace perks {

HeroPerkSkill* HeroPerkConfig::ApplyHeroPerk(engine::GameObject& hero) const { return Attach(hero, PlayerComponent()); }

HeroPerkSkill* HeroPerkConfig::ApplyHeroPerkForBot(engine::GameObject& hero) const { return Attach(hero, BotComponent()); }

HeroPerkSkill* HeroPerkConfig::Attach(engine::GameObject& hero, std::string_view className) const {
  // Has to come before Create, which looks the class up by name.
  RegisterHeroPerkClasses();
  engine::Component* made = engine::ComponentRegistry::Create(className, hero);
  auto* skill = dynamic_cast<HeroPerkSkill*>(made);
  if (!skill) {
    if (made) {
      engine::Log::Error(std::string(className) + " is not a perk component");
      // A component of the wrong kind is already on the hero, so it is taken off again.
      engine::Destroy(*made);
    }
    return nullptr;
  }
  // The component keeps a pointer to this configuration, which must outlive it.
  skill->SetConfig(*this);
  return skill;
}

}  // namespace perks
