#pragma once
#include <string>
#include <vector>

#include "src/perks/HeroPerkConfig.h"

namespace perks {

// The Witch's perk 2: out of battle she rides a broom and runs faster; now and then a whole hit
// is absorbed. Its levels raise the speed and the absorb chance in turn.
class HeroPerkConfigWitchBroom final : public HeroPerkConfig {
 public:
  float baseSpeedCoef = 0.1f;
  std::vector<float> addSpeedCoefs;
  float absorbDamageChance = 0.1f;
  std::vector<float> absobDmageChances;
  float absorbDamageCD = 10.0f;
  std::string broomFx;
  std::string absorbDamageFx;

  float GetFullSpeedCoef(int perkLevel) const;
  // What the step after perkLevel adds when it is a speed step.
  float GetNextSpeedCoef(int perkLevel) const;
  float GetFullAbsorbChance(int perkLevel) const;
  // What the step after perkLevel adds when it is an absorb step.
  float GetNextAbsorbChance(int perkLevel) const;
  // Description, absorb line, speed line.
  std::vector<std::string> GetDescriptionAndStats(int perkLevel, bool isShowAddValue) const override;

  static constexpr auto OwnFields() {
    using C = HeroPerkConfigWitchBroom;
    return engine::FieldTable{
        engine::Opt("baseSpeedCoef", &C::baseSpeedCoef),
        engine::Opt("addSpeedCoefs", &C::addSpeedCoefs),
        engine::Opt("absorbDamageChance", &C::absorbDamageChance),
        engine::Opt("absobDmageChances", &C::absobDmageChances),
        engine::Opt("absorbDamageCD", &C::absorbDamageCD),
        engine::Opt("broomFx", &C::broomFx),
        engine::Opt("absorbDamageFx", &C::absorbDamageFx),
    };
  }

 protected:
  std::string_view PlayerComponent() const override { return "HeroPerkWitchBroom"; }
  std::string_view BotComponent() const override { return "HeroPerkBotWitchBroom"; }
};

}  // namespace perks
