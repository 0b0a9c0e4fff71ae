#pragma once
#include <cstdint>

#include "src/skills/core/HeroSkill.h"

namespace engine {
class MethodTable;
}

namespace skills {

class ArcaneCopySkillDescription;

// Places the hero's exploding decoy a few steps ahead, short of the first wall.
class ArcaneCopySkill final : public HeroSkill {
 public:
  static constexpr float kRayRaise = 0.2f;

  static void BindMethods(engine::MethodTable& t);

  void SetDescription(const SkillDescription* description) override;
  void Cast() override;

  // Receiver, on every client.
  void SetArcaneCopyRPC(std::int32_t copyViewId, std::int32_t damage, std::int32_t heroViewId);

 private:
  const ArcaneCopySkillDescription* myDescription_ = nullptr;
};

}  // namespace skills
