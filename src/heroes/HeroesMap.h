#pragma once
#include <string_view>
#include <vector>

#include "src/heroes/HeroDefinition.h"

namespace core {

// The hero catalogue (data/heroes/HeroesMap.json) with each hero's open state in the account's
// store under its asset name + "_state" (1 open, 0 closed).
class HeroesMap {
 public:
  static constexpr std::string_view postfix = "_state";

  static const HeroesMap& Get();
  static HeroesMap FromData(const engine::DataReader& reader);
  explicit HeroesMap(std::vector<HeroDefinition> definitions) : definitions(std::move(definitions)) {}

  std::vector<HeroDefinition> definitions;

  static void OpenHero(const HeroDefinition& hero);
  // The open heroes in catalogue order; a hero without a key gets one written from isOpen.
  std::vector<const HeroDefinition*> GetOpenHeroes() const;
  // nullptr when no hero has that asset name.
  const HeroDefinition* Find(std::string_view name) const;
  // The hero the roster names heroName (its name term); nullptr when none.
  const HeroDefinition* FindByHeroName(std::string_view heroName) const;
};

}  // namespace core
