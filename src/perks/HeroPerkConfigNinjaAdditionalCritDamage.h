#pragma once
#include <vector>

#include "src/perks/HeroStartPerk.h"

namespace perks {

// The Ninja's perk 2: damage added to every critical hit of the hero's projectiles, as a perk value
// on the hero; it adds no component.
class HeroPerkConfigNinjaAdditionalCritDamage final : public HeroStartPerk {
 public:
  int baseDamage = 0;
  std::vector<int> addDamages;

  // The owner's client gives its own hero the value; others learn it with the hero's perks.
  HeroPerkSkill* ApplyHeroPerk(engine::GameObject& hero) const override;
  // Every client gives a bot hero the value of its room property.
  HeroPerkSkill* ApplyHeroPerkForBot(engine::GameObject& hero) const override;
  std::vector<std::string> GetDescriptionAndStats(int perkLevel, bool isShowAddValue) const override;

  int GetFullDamage(int perkLevel) const;
  int GetNextDamage(int perkLevel) const;

  static constexpr auto OwnFields() {
    return engine::FieldTable{
        engine::Opt("baseDamage", &HeroPerkConfigNinjaAdditionalCritDamage::baseDamage),
        engine::Req("addDamages", &HeroPerkConfigNinjaAdditionalCritDamage::addDamages),
    };
  }
  // Fails the file, naming the asset, on a damage without steps.
  void AfterRead(const engine::DataReader& reader) const;
};

}  // namespace perks
