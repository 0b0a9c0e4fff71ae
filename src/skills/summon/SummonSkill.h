#pragma once
#include <cstdint>

#include "src/skills/core/HeroSkill.h"

namespace engine {
class MethodTable;
}

namespace skills {

class SummonSkillDescription;

// The ultimate that calls a creature beside the hero for the description's lifetime, paid from the
// ultimate resource; below its cost the cast does nothing.
class SummonSkill final : public HeroSkill {
 public:
  static constexpr float kSideOffset = 1.8f;

  static void BindMethods(engine::MethodTable& t);

  void SetDescription(const SkillDescription* description) override;
  void Cast() override;

  // Receiver, on every client.
  void InitCreature(std::int32_t creatureViewId, std::int32_t heroViewId, float lifetime);

 private:
  const SummonSkillDescription* myDescription_ = nullptr;
};

}  // namespace skills
