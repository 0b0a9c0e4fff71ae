#pragma once
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class DataReader;
}

namespace skills {

class SkillDescription;
class CastProjectileSkillDescription;

// The skill descriptions of data/skills/SkillDescriptions.json, by asset name. Entries with
// "kind" names the description class ("CastProjectileSkillDescription", ...; the plain base
// "SkillDescription" when absent).
class SkillDescriptions {
 public:
  static const SkillDescriptions& Get();
  static SkillDescriptions FromData(const engine::DataReader& reader);

  // nullptr when no skill has that name.
  const SkillDescription* Find(std::string_view name) const;
  // nullptr when no projectile skill has that name.
  const CastProjectileSkillDescription* FindProjectile(std::string_view name) const;
  std::size_t size() const { return skills_.size(); }
  const std::vector<std::shared_ptr<const SkillDescription>>& all() const { return skills_; }

 private:
  std::vector<std::shared_ptr<const SkillDescription>> skills_;
};

}  // namespace skills
