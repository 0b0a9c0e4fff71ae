#pragma once
#include <cstdint>

#include "engine/Ref.h"
#include "src/skills/core/HeroSkill.h"

namespace engine {
class MethodTable;
}

namespace skills {

class CastProjectileSkillDescription;
class IllusionSkillDescription;
class InvisibleSkill;

// Leaves a fighting copy of the hero where it stands, hands the hero's threat at every mob to the
// copy and turns the hero invisible through an invisibility of its own, which costs nothing.
class IllusionSkill final : public HeroSkill {
 public:
  static void BindMethods(engine::MethodTable& t);

  void Cast() override;
  void SetDescription(const SkillDescription* description) override;
  void OnDestroy() override;

  InvisibleSkill* invisibleSkill() const { return invisibleSkill_.get(); }
  // Only the invisibility, without a copy.
  void CastInvisible();

  // Receiver, on every client.
  void InitIllusion(std::int32_t illusionViewId, std::int32_t heroViewId, std::int32_t damage);

 private:
  void SpawnIllusion();

  const IllusionSkillDescription* myDescription_ = nullptr;
  const CastProjectileSkillDescription* projectileDescription_ = nullptr;
  engine::Ref<InvisibleSkill> invisibleSkill_;
};

}  // namespace skills
