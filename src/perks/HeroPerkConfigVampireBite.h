#pragma once
#include <string>
#include <vector>

#include "src/perks/HeroPerkConfig.h"

namespace perks {

// The Vampire's perk 1: a cast may bite the aimed mob; every kill by a bite adds a blood stack that
// raises the Vampire's maximum health and skill power for the rest of the run.
class HeroPerkConfigVampireBite final : public HeroPerkConfig {
 public:
  // Mobs further below the Vampire's level than this are not bitten.
  static constexpr int kMaxLevelsBelow = 2;

  int baseDamage = 0;
  std::vector<int> addDamages;
  float cd = 10.0f;
  float chance = 0.1f;
  // The stacks stop here, so that a long run cannot grow the bonus without end.
  int maxStacks = 40;
  float addHpPercent = 0.01f;
  float addDamagePercent = 0.01f;
  float maxDistance = 40.0f;
  std::string biteFx;

  int GetFullDamage(int perkLevel) const;
  int GetNextDamage(int perkLevel) const;
  std::vector<std::string> GetDescriptionAndStats(int perkLevel, bool isShowAddValue) const override;

  static constexpr auto OwnFields() {
    using C = HeroPerkConfigVampireBite;
    return engine::FieldTable{
        engine::Opt("baseDamage", &C::baseDamage),
        engine::Opt("addDamages", &C::addDamages),
        engine::Opt("cd", &C::cd),
        engine::Opt("chance", &C::chance),
        engine::Opt("maxStacks", &C::maxStacks),
        engine::Opt("addHpPercent", &C::addHpPercent),
        engine::Opt("addDamagePercent", &C::addDamagePercent),
        engine::Opt("maxDistance", &C::maxDistance),
        engine::Opt("biteFx", &C::biteFx),
    };
  }

 protected:
  std::string_view PlayerComponent() const override { return "HeroPerkVampireBite"; }
  std::string_view BotComponent() const override { return "HeroPerkBotVampireBite"; }
};

}  // namespace perks
