#include "src/core/data/SkillDescriptions.h"

#include <set>
#include <string>
#include <string_view>

#include "engine/DataAssets.h"
#include "src/core/data/AreaSkillDescriptions.h"
#include "src/core/data/BlinkSkillDescription.h"
#include "src/core/data/BombSkillDescriptions.h"
#include "src/core/data/CastProjectileSkillDescription.h"

namespace skills {

namespace {
template <class Description>
std::shared_ptr<SkillDescription> Read(const engine::DataReader& entry) {
  auto description = std::make_shared<Description>();
  description->ReadFields(entry);
  Description::Fields().Read(entry, *description);
  return description;
}

std::shared_ptr<SkillDescription> ReadProjectile(const engine::DataReader& entry) {
  auto description = std::make_shared<CastProjectileSkillDescription>();
  description->ReadFields(entry);
  description->ReadProjectileFields(entry);
  return description;
}

std::shared_ptr<SkillDescription> ReadBase(const engine::DataReader& entry) {
  auto description = std::make_shared<SkillDescription>();
  description->ReadFields(entry);
  return description;
}

struct Kind {
  std::string_view name;
  std::shared_ptr<SkillDescription> (*read)(const engine::DataReader&);
};
constexpr Kind kKinds[] = {
    {"SkillDescription", ReadBase},
    {"CastProjectileSkillDescription", ReadProjectile},
    {"ConeAttackSkillDescription", Read<ConeAttackSkillDescription>},
    {"ExplodeSkillDescription", Read<ExplodeSkillDescription>},
    {"SelfExplosionSkillDescription", Read<SelfExplosionSkillDescription>},
    {"BlinkSkillDescription", Read<BlinkSkillDescription>},
    {"BombSkillDescription", Read<BombSkillDescription>},
    {"LightningStrikeSkillDescription", Read<LightningStrikeSkillDescription>},
};
}  // namespace

const SkillDescriptions& SkillDescriptions::Get() {
  return engine::DataAssets::Load<SkillDescriptions>("skills/SkillDescriptions.json");
}

SkillDescriptions SkillDescriptions::FromData(const engine::DataReader& reader) {
  SkillDescriptions result;
  const engine::DataReader list = reader.Child("skills");
  std::set<std::string> names;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const engine::DataReader entry = list.At(i);
    const std::string kind = entry.Optional<std::string>("kind", "SkillDescription");
    const Kind* known = nullptr;
    for (const Kind& k : kKinds) {
      if (k.name == kind) known = &k;
    }
    if (!known) entry.Fail("kind", "no skill description class \"" + kind + "\"");
    std::shared_ptr<SkillDescription> skill = known->read(entry);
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
