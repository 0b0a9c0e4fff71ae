#pragma once
#include <vector>

#include "src/perks/HeroStartPerk.h"

namespace perks {

// The Mage's perk 2: more damage against elite mobs and bosses, as perk values on the hero; it
// adds no component.
class HeroPerkConfigMageEliteAndBossDamage final : public HeroStartPerk {
 public:
  float bossDamageCoef = 0.0f;
  std::vector<float> addBossDamageCoefs;
  float eliteDamageCoef = 0.0f;
  std::vector<float> addEliteDamageCoefs;

  // The owner's client gives its own hero the values; others learn them with the hero's perks.
  HeroPerkSkill* ApplyHeroPerk(engine::GameObject& hero) const override;
  // Every client gives a bot hero the values of its room property.
  HeroPerkSkill* ApplyHeroPerkForBot(engine::GameObject& hero) const override;
  std::vector<std::string> GetDescriptionAndStats(int perkLevel, bool isShowAddValue) const override;

  float GetFullBossDamageCoef(int perkLevel) const;
  float GetFullEliteDamageCoef(int perkLevel) const;
  float GetNextBossDamageCoef(int perkLevel) const;
  float GetNextEliteDamageCoef(int perkLevel) const;

  static constexpr auto OwnFields() {
    return engine::FieldTable{
        engine::Opt("bossDamageCoef", &HeroPerkConfigMageEliteAndBossDamage::bossDamageCoef),
        engine::Opt("addBossDamageCoefs", &HeroPerkConfigMageEliteAndBossDamage::addBossDamageCoefs),
        engine::Opt("eliteDamageCoef", &HeroPerkConfigMageEliteAndBossDamage::eliteDamageCoef),
        engine::Opt("addEliteDamageCoefs", &HeroPerkConfigMageEliteAndBossDamage::addEliteDamageCoefs),
    };
  }

 private:
  void AddPerks(engine::GameObject& hero, int perkLevel) const;
};

}  // namespace perks
