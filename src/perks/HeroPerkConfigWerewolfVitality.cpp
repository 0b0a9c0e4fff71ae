/*
 * Turns the base health and its level steps into the totals and the text shown for a perk level,
 * and refuses an asset that lists no steps.
 */
#include "src/perks/HeroPerkConfigWerewolfVitality.h"

#include "engine/DataAssets.h"
#include "engine/loc/Localization.h"
#include "src/perks/PerkLevels.h"
#include "src/perks/PerkStatLine.h"

namespace perks {

int HeroPerkConfigWerewolfVitality::GetFullHealth(int perkLevel) const { return PerkLevels::Full(baseHealth, addHealth, perkLevel); }

int HeroPerkConfigWerewolfVitality::GetNextHealth(int perkLevel) const { return PerkLevels::Next(addHealth, perkLevel); }

std::vector<std::string> HeroPerkConfigWerewolfVitality::GetDescriptionAndStats(int perkLevel, bool isShowAddValue) const {
  std::string line = engine::Localization::Translate("tkHealth");
  line.append(": <color=#F6FE00FF>").append(std::to_string(GetFullHealth(perkLevel))).append("</color>");
  // The coming step joins the same line as the total, so the result has two entries either way.
  if (isShowAddValue) line += PerkStatLine::NextStep(GetNextHealth(perkLevel));
  return {GetPerkDescription(), line};
}

void HeroPerkConfigWerewolfVitality::AfterRead(const engine::DataReader& reader) const {
  HeroStartPerk::AfterRead(reader);
  // A list can be present and still empty, so its content is checked here after the shared checks.
  if (addHealth.empty()) reader.Fail("addHealth", name + ": the health needs at least one step");
}

}  // namespace perks
