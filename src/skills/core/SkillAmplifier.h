#pragma once
#include <any>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "src/skills/core/SkillAmplifierData.h"

namespace engine {
class MethodTable;
}

namespace skills {

// A hero's record of how its projectile skills were amplified, per description, on the client
// that applies effects to the hero; other clients see the result only in the casts' remote calls.
class SkillAmplifier final : public engine::Component {
 public:
  static void BindMethods(engine::MethodTable& t);

  // coefs: damage, speed and lifetime. A type already present only counts once more; the
  // coefficients still apply.
  void AddSkillAmplifier(const SkillDescription* description, SkillAmplifiers type, std::string sprite, std::string name,
                         std::array<float, 3> coefs, std::any data = {});
  bool IsSkillContainsAmplify(const SkillDescription* description, SkillAmplifiers type) const;
  // Damage, speed and lifetime coefficients; none for a description never amplified.
  std::optional<std::array<float, 3>> GetProjectilePrefsCoefs(const SkillDescription* description) const;
  // nullptr when the description has no amplifier of that type.
  const std::any* GetProjectileAmplifyData(const SkillDescription* description, SkillAmplifiers type) const;
  int GetSkillAmplifiersCount(const SkillDescription* description, SkillAmplifiers type) const;
  // Speed changes, after which the caster keeps the range by rescaling the lifetime.
  bool IsContainsMovementChangeAmplifies(const SkillDescription* description) const;

  void OnDespawned() { curSkillsAmplifiers_.clear(); }
  void OnDestroy() override { curSkillsAmplifiers_.clear(); }

 private:
  const SkillAmplifierData* Find(const SkillDescription* description) const;
  const Amplifier* Find(const SkillDescription* description, SkillAmplifiers type) const;

  std::vector<SkillAmplifierData> curSkillsAmplifiers_;
};

}  // namespace skills
