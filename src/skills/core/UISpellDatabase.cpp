/*
 * Loads the spell list from its data asset and looks up records in it. FromData checks each entry
 * while reading: ids must be unique, and the named skill and any named hero must exist. The two
 * lookups take the list as a parameter, so they work on any vector of records, and they log an
 * error and return null when nothing matches.
 */
#include "src/skills/core/UISpellDatabase.h"

#include <set>
#include <string>

#include "engine/DataAssets.h"
#include "engine/Log.h"
#include "src/core/data/SkillDescription.h"
#include "src/core/data/SkillDescriptions.h"
#include "src/heroes/HeroesMap.h"

namespace skills {

const UISpellDatabase& UISpellDatabase::Get() {
  return engine::DataAssets::Load<UISpellDatabase>("skills/SpellDatabase.json");
}

UISpellDatabase UISpellDatabase::FromData(const engine::DataReader& reader) {
  UISpellDatabase result;
  const engine::DataReader list = reader.Child("spells");
  std::set<std::int32_t> ids;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const engine::DataReader entry = list.At(i);
    UISpellInfo info;
    info.ID = entry.Required<std::int32_t>("ID");
    if (!ids.insert(info.ID).second) entry.Fail("ID", "another spell has this ID");
    const auto skill = entry.Required<std::string>("skill");
    info.skillDescription = SkillDescriptions::Get().Find(skill);
    // The next line reads through the pointer, which relies on Fail not returning.
    if (!info.skillDescription) entry.Fail("skill", "no skill description has this name");
    // The slot comes from the skill description rather than the entry, so the two can't disagree.
    info.spellType = info.skillDescription->spellSlot;
    info.canLearn = entry.Optional<bool>("canLearn", false);
    info.isStartSkill = entry.Optional<bool>("isStartSkill", false);
    info.nameLocalizationKey = entry.Required<std::string>("nameLocalizationKey");
    info.descriptionLocalizationKey = entry.Optional<std::string>("descriptionLocalizationKey", "");
    info.spellOwner = entry.Optional<std::string>("spellOwner", "");
    // An empty owner is allowed and skips the hero check.
    if (!info.spellOwner.empty() && !core::HeroesMap::Get().Find(info.spellOwner)) {
      entry.Fail("spellOwner", "no hero has this name");
    }
    result.spells_.push_back(info);
  }
  return result;
}

// The result points into the caller's vector, so it is valid only until that vector is changed or
// destroyed.
const UISpellInfo* UISpellDatabase::GetByID(const std::vector<UISpellInfo>& spells, std::int32_t id) {
  for (const UISpellInfo& info : spells) {
    if (info.ID == id) return &info;
  }
  engine::Log::Error("GetByID not found id " + std::to_string(id) + " spell cont " + std::to_string(spells.size()));
  return nullptr;
}

const UISpellInfo* UISpellDatabase::FindByDescription(const std::vector<UISpellInfo>& spells,
                                                      const SkillDescription* description) {
  for (const UISpellInfo& info : spells) {
    // Compares addresses, not contents: a copy of a description finds nothing, and null never
    // matches, not even a record without a description.
    if (description && info.skillDescription == description) return &info;
  }
  engine::Log::Error("start skill not set on the object");
  return nullptr;
}

}  // namespace skills
