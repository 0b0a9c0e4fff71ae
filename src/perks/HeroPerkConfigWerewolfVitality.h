#pragma once
#include <string>
#include <vector>

#include "src/perks/HeroPerkConfig.h"

namespace perks {

// The Werewolf's perk 2: more maximum health for the run, and kills that may leave a heal.
class HeroPerkConfigWerewolfVitality final : public HeroPerkConfig {
 public:
  // Mobs further below the Werewolf's run level than this never leave a heal.
  static constexpr int kMaxLevelsBelow = 2;
  // A bot heals this share of its maximum health at once instead of dropping a rune.
  static constexpr float kBotHealPercent = 0.05f;

  int baseHealth = 0;
  std::vector<int> addHealth;
  float healDropChance = 0.1f;
  std::string healRune;

  int GetFullHealth(int perkLevel) const;
  int GetNextHealth(int perkLevel) const;
  std::vector<std::string> GetDescriptionAndStats(int perkLevel, bool isShowAddValue) const override;

  static constexpr auto OwnFields() {
    using C = HeroPerkConfigWerewolfVitality;
    return engine::FieldTable{
        engine::Opt("baseHealth", &C::baseHealth),
        engine::Req("addHealth", &C::addHealth),
        engine::Opt("healDropChance", &C::healDropChance),
        engine::Opt("healRune", &C::healRune),
    };
  }
  // Fails the file, naming the asset, on a health without steps.
  void AfterRead(const engine::DataReader& reader) const;

 protected:
  std::string_view PlayerComponent() const override { return "HeroPerkWerewolfVitality"; }
  std::string_view BotComponent() const override { return "HeroPerkBotWerewolfVitality"; }
};

}  // namespace perks
