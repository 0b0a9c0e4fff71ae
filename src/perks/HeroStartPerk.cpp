/*
 * Supplies neutral defaults, so a derived perk overrides only what it changes, and looks up the
 * perk's texts by key on each call.
 */
#include "src/perks/HeroStartPerk.h"

#include "engine/DataAssets.h"
#include "engine/loc/Localization.h"

namespace perks {

HeroPerkSkill* HeroStartPerk::ApplyHeroPerk(engine::GameObject&) const { return nullptr; }
HeroPerkSkill* HeroStartPerk::ApplyHeroPerkForBot(engine::GameObject&) const { return nullptr; }
void HeroStartPerk::Impact(engine::GameObject&) const {}
void HeroStartPerk::TalantApply() const {}
// Needs the perk to be owned by a shared_ptr already; on any other object shared_from_this throws.
std::shared_ptr<const HeroStartPerk> HeroStartPerk::GetAmplifiedPerk(float) const { return shared_from_this(); }
std::vector<std::string> HeroStartPerk::GetDescriptionAndStats(int, bool) const { return {}; }
std::string HeroStartPerk::GetValueForDescription(int) const { return {}; }
float HeroStartPerk::GetValue() const { return 0.0f; }

std::string HeroStartPerk::GetPerkName() const { return engine::Localization::Translate(perkNameLocalizationKey); }
std::string HeroStartPerk::GetPerkDescription() const {
  return engine::Localization::Translate(perkDescriptionLocalizationKey);
}
std::string HeroStartPerk::GetPerkDescriptionAddition() const { return engine::Localization::Translate(descriptionAddition); }

void HeroStartPerk::AfterRead(const engine::DataReader& reader) const {
  // The field table requires the name to be present, but an empty one would still reach this
  // point, and perks are looked up by name.
  if (name.empty()) reader.Fail("name", "a perk has an asset name");
}

}  // namespace perks
