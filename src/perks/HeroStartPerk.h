#pragma once
#include <string>

#include "engine/FieldTable.h"

namespace engine {
class DataReader;
class GameObject;
}  // namespace engine

namespace perks {

// The perk asset a hero brings into a run (start, talent and item perks); across clients and in
// talents a perk is known by its asset name. Shared and read-only: the slots are const.
class HeroStartPerk {
 public:
  virtual ~HeroStartPerk() = default;

  std::string name;  // asset name
  std::string perkNameLocalizationKey;
  std::string perkDescriptionLocalizationKey;

  // Applies the perk to the hero; the base does nothing.
  virtual void Impact(engine::GameObject& hero) const;
  // The perk's value at talent level val as descriptions show it; the base gives the empty text.
  virtual std::string GetValueForDescription(int val) const;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("name", &HeroStartPerk::name),
        engine::Req("perkNameLocalizationKey", &HeroStartPerk::perkNameLocalizationKey),
        engine::Opt("perkDescriptionLocalizationKey", &HeroStartPerk::perkDescriptionLocalizationKey),
    };
  }
  // Fails the file on values the game cannot use.
  void AfterRead(const engine::DataReader& reader) const;
};

}  // namespace perks
