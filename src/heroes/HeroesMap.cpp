/*
 * Loads the hero catalogue and keeps each hero's open state apart from it, in the network prefs.
 * GetOpenHeroes seeds missing states from the catalogue, and from then on the stored value
 * decides, so a later change to isOpen no longer affects that account. OpenHero overwrites the
 * state whether or not it was seeded.
 */
#include "src/heroes/HeroesMap.h"

#include <set>
#include <string>

#include "engine/DataAssets.h"
#include "src/backend/store/NetworkPrefs.h"

namespace core {

using backend::NetworkPrefs;

namespace {
std::string HeroStateKey(const HeroDefinition& hero) { return hero.name + std::string(HeroesMap::postfix); }
}  // namespace

const HeroesMap& HeroesMap::Get() { return engine::DataAssets::Load<HeroesMap>("heroes/HeroesMap.json"); }

HeroesMap HeroesMap::FromData(const engine::DataReader& reader) {
  std::vector<HeroDefinition> definitions = reader.List<HeroDefinition>("definitions");
  std::set<std::string> names;
  for (std::size_t i = 0; i < definitions.size(); ++i) {
    // Names must be unique because the state key is built from them: two heroes sharing one would
    // open together, and Find would only reach the first.
    if (!names.insert(definitions[i].name).second) {
      reader.Child("definitions").At(i).Fail("name", "another hero has this name");
    }
  }
  return HeroesMap(std::move(definitions));
}

void HeroesMap::OpenHero(const HeroDefinition& hero) { NetworkPrefs::SetInt(HeroStateKey(hero), 1); }

std::vector<const HeroDefinition*> HeroesMap::GetOpenHeroes() const {
  std::vector<const HeroDefinition*> open;
  for (const HeroDefinition& hero : definitions) {
    const std::string key = HeroStateKey(hero);
    // GetInt alone could not tell a stored 0 from an absent key.
    if (NetworkPrefs::HasKey(key)) {
      if (NetworkPrefs::GetInt(key) != 0) open.push_back(&hero);
      continue;
    }
    if (hero.isOpen) open.push_back(&hero);
    NetworkPrefs::SetInt(key, hero.isOpen ? 1 : 0);
  }
  return open;
}

const HeroDefinition* HeroesMap::Find(std::string_view name) const {
  for (const HeroDefinition& hero : definitions) {
    if (hero.name == name) return &hero;
  }
  return nullptr;
}

const HeroDefinition* HeroesMap::FindByHeroName(std::string_view heroName) const {
  for (const HeroDefinition& hero : definitions) {
    if (hero.nameLocalizationKey == heroName) return &hero;
  }
  return nullptr;
}

}  // namespace core
