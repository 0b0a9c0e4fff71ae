#pragma once
#include <vector>

#include "src/perks/HeroPerkConfig.h"

namespace perks {

// The Demon's perk 2: a critical hit on a worthy mob heals the Demon, by chance and cooldown.
class HeroPerkConfigDemonHealing final : public HeroPerkConfig {
 public:
  int baseHeal = 0;
  std::vector<int> addHeal;
  float chance = 0.2f;
  float cd = 5.0f;  // seconds between heals

  int GetFullHeal(int perkLevel) const;
  int GetNextHeal(int perkLevel) const;
  std::vector<std::string> GetDescriptionAndStats(int perkLevel, bool isShowAddValue) const override;

  static constexpr auto OwnFields() {
    return engine::FieldTable{
        engine::Opt("baseHeal", &HeroPerkConfigDemonHealing::baseHeal),
        engine::Opt("addHeal", &HeroPerkConfigDemonHealing::addHeal),
        engine::Opt("chance", &HeroPerkConfigDemonHealing::chance),
        engine::Opt("cd", &HeroPerkConfigDemonHealing::cd),
    };
  }

 protected:
  std::string_view PlayerComponent() const override { return "HeroPerkDemonHealing"; }
  std::string_view BotComponent() const override { return "HeroPerkBotDemonHealing"; }
};

}  // namespace perks
