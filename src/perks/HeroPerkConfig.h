#pragma once
#include <string_view>

#include "src/perks/HeroStartPerk.h"

namespace perks {

// A signature perk that acts through a component: the configuration adds its player or bot
// component to the hero by class name.
class HeroPerkConfig : public HeroStartPerk {
 public:
  HeroPerkSkill* ApplyHeroPerk(engine::GameObject& hero) const override;
  HeroPerkSkill* ApplyHeroPerkForBot(engine::GameObject& hero) const override;

  // The class names of the components the perk adds, found in the registry of classes by name.
  virtual std::string_view PlayerComponent() const = 0;
  virtual std::string_view BotComponent() const = 0;

 private:
  HeroPerkSkill* Attach(engine::GameObject& hero, std::string_view className) const;
};

}  // namespace perks
