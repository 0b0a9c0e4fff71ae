#pragma once
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class DataReader;
}

namespace perks {

class HeroStartPerk;

// Every hero start perk (data/perks/HeroStartPerksMap.json): the pool of the hero pick and the
// look-up by which other clients and the talents find a perk by its asset name.
class HeroStartPerksMap {
 public:
  static const HeroStartPerksMap& Get();
  static HeroStartPerksMap FromData(const engine::DataReader& reader);
  // One perk asset of the class its "class" names (none: the base); an unknown class fails the file.
  static std::shared_ptr<const HeroStartPerk> ReadPerk(const engine::DataReader& entry);
  // A pool of the catalogue's perks that a data file names ({"perks": [asset names]}); a name the
  // catalogue lacks fails the file.
  static const HeroStartPerksMap& LoadPool(std::string_view relativePath);

  std::vector<std::shared_ptr<const HeroStartPerk>> perks;

  // nullptr when no perk has that asset name.
  const HeroStartPerk* Find(std::string_view name) const;
};

}  // namespace perks
