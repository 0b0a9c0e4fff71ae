#include "src/core/data/SkillDescriptions.h"

#include <set>
#include <string>

#include "engine/DataAssets.h"
#include "src/core/data/CastProjectileSkillDescription.h"

namespace skills {

const SkillDescriptions& SkillDescriptions::Get() {
  return engine::DataAssets::Load<SkillDescriptions>("skills/SkillDescriptions.json");
}

SkillDescriptions SkillDescriptions::FromData(const engine::DataReader& reader) {
  SkillDescriptions result;
  const engine::DataReader list = reader.Child("skills");
  std::set<std::string> names;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const engine::DataReader entry = list.At(i);
    const std::string kind = entry.Optional<std::string>("kind", "skill");
    std::shared_ptr<SkillDescription> skill;
    if (kind == "castProjectile") {
      skill = std::make_shared<CastProjectileSkillDescription>();
    } else if (kind == "skill") {
      skill = std::make_shared<SkillDescription>();
    } else {
      entry.Fail("kind", "expected \"skill\" or \"castProjectile\"");
    }
    skill->ReadFields(entry);
    if (auto* projectile = dynamic_cast<CastProjectileSkillDescription*>(skill.get())) projectile->ReadProjectileFields(entry);
    if (!names.insert(skill->name).second) entry.Fail("name", "another skill has this name");
    result.skills_.push_back(std::move(skill));
  }
  return result;
}

const SkillDescription* SkillDescriptions::Find(std::string_view name) const {
  for (const auto& skill : skills_) {
    if (skill->name == name) return skill.get();
  }
  return nullptr;
}

const CastProjectileSkillDescription* SkillDescriptions::FindProjectile(std::string_view name) const {
  return dynamic_cast<const CastProjectileSkillDescription*>(Find(name));
}

}  // namespace skills
