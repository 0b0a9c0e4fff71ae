/*
 * Applies and removes the perk that an AddPerkSkillDescription names by number, both through the
 * same range check, so a number past the end is logged and leaves the hero's perks unchanged.
 */
#include <optional>
#include <string>

#include "engine/Log.h"
#include "src/core/data/PassiveSkillDescriptions.h"
#include "src/player/stats/PerkType.h"
#include "src/player/stats/PlayerPerks.h"

namespace skills {

namespace {
// The perk the data names; nullopt (logged) when its number is past the enumeration.
std::optional<player::PerkType> AuthoredPerk(const AddPerkSkillDescription& description) {
  // The last valid number is one below the name count: with 40 names, 39 passes and 40 is refused.
  if (description.perk >= player::kPerkTypeNames.size()) {
    engine::Log::Error(description.name + ": no perk " + std::to_string(description.perk));
    return std::nullopt;
  }
  return static_cast<player::PerkType>(description.perk);
}
}  // namespace

void AddPerkSkillDescription::ImpactPerk(engine::GameObject& player) const {
  player::PlayerPerks* perks = player::PlayerPerks::GetPlayerPerks(&player);
  const std::optional<player::PerkType> type = AuthoredPerk(*this);
  if (perks && type) perks->AddPerk(*type, perkValue, true);
}

void AddPerkSkillDescription::RemovePerk(engine::GameObject& player) const {
  player::PlayerPerks* perks = player::PlayerPerks::GetPlayerPerks(&player);
  const std::optional<player::PerkType> type = AuthoredPerk(*this);
  // Removal goes by type alone; perkValue plays no part.
  if (perks && type) perks->RemovePerk(*type);
}

}  // namespace skills
