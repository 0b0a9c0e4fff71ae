/*
 * Holds the Pirate's luck settings: a base chance with its steps per level, the table that reads
 * them from data, and the names of the player and bot components.
 */
#pragma once
#include <vector>

#include "src/perks/HeroPerkConfig.h"

namespace perks {

// The Pirate's perk 2: after a level-up perk, a roll may give one more perk.
class HeroPerkConfigPirateLuck final : public HeroPerkConfig {
 public:
  float baseChance = 0.2f;
  // May stay empty: the field is optional and this class adds no check of its own.
  std::vector<float> addChances;

  float GetFullChance(int perkLevel) const;
  float GetNextChance(int perkLevel) const;
  std::vector<std::string> GetDescriptionAndStats(int perkLevel, bool isShowAddValue) const override;

  static constexpr auto OwnFields() {
    return engine::FieldTable{
        engine::Opt("baseChance", &HeroPerkConfigPirateLuck::baseChance),
        engine::Opt("addChances", &HeroPerkConfigPirateLuck::addChances),
    };
  }

 protected:
  std::string_view PlayerComponent() const override { return "PirateLuck"; }
  std::string_view BotComponent() const override { return "HeroPerkBotPirateLuck"; }
};

}  // namespace perks
