/*
 * Works out the speed and absorb numbers for a perk level and formats both as percent lines. The
 * two kinds of step share one level counter, and GetDescriptionAndStats uses its parity to choose
 * the line that shows the coming raise.
 */
#include "src/perks/HeroPerkConfigWitchBroom.h"

#include "engine/Format.h"
#include "engine/loc/Localization.h"
#include "src/perks/PerkLevels.h"

namespace perks {

namespace {
// These are the remainders of perkLevel by 2 at which the next step is of that kind; the parity
// test in GetDescriptionAndStats has to agree with them.
constexpr int kSpeedSteps = 0;
constexpr int kAbsorbSteps = 1;

// Takes shares, not percents: a full of 0.15 shows as 15% and a next of 0.05 as +5%.
std::string PercentLine(std::string_view term, float full, float next, bool showNext) {
  std::string line = engine::Localization::Translate(term);
  line.append(" <color=#F6FE00FF>").append(engine::ToString(full * 100.0f, "0")).append("%</color>");
  if (showNext) line.append(" <color=#6DFE01FF>+").append(engine::ToString(next * 100.0f, "0")).append("%</color>");
  return line;
}
}  // namespace

float HeroPerkConfigWitchBroom::GetFullSpeedCoef(int perkLevel) const {
  return PerkLevels::FullAlternate(baseSpeedCoef, addSpeedCoefs, perkLevel, kSpeedSteps);
}

float HeroPerkConfigWitchBroom::GetNextSpeedCoef(int perkLevel) const {
  return PerkLevels::NextAlternate(addSpeedCoefs, perkLevel, kSpeedSteps);
}

float HeroPerkConfigWitchBroom::GetFullAbsorbChance(int perkLevel) const {
  return PerkLevels::FullAlternate(absorbDamageChance, absobDmageChances, perkLevel, kAbsorbSteps);
}

float HeroPerkConfigWitchBroom::GetNextAbsorbChance(int perkLevel) const {
  return PerkLevels::NextAlternate(absobDmageChances, perkLevel, kAbsorbSteps);
}

std::vector<std::string> HeroPerkConfigWitchBroom::GetDescriptionAndStats(int perkLevel, bool isShowAddValue) const {
  // At level 4 the next step is speed and only that line gets an addition; at level 5 only the
  // absorb line does.
  const bool speedNext = perkLevel % 2 == 0;
  return {GetPerkDescription(),
          PercentLine("tkAbsorbChance", GetFullAbsorbChance(perkLevel), GetNextAbsorbChance(perkLevel), isShowAddValue && !speedNext),
          PercentLine("tkMovementSpeed", GetFullSpeedCoef(perkLevel), GetNextSpeedCoef(perkLevel), isShowAddValue && speedNext)};
}

}  // namespace perks
