#pragma once
#include <cstdint>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/skills/core/HeroSkill.h"

namespace engine {
class MethodTable;
}
namespace realtime {
class NetworkView;
}

namespace skills {

class ExplodeSkillDescription;

// A blast 4 units ahead of where the hero stood, a quarter second after the cast; every client
// blasts its own copies of the mobs, as projectile hits do.
class ExplodeSkill final : public HeroSkill {
 public:
  static constexpr float kBlastDelay = 0.25f;
  static constexpr float kBlastStep = 4.0f;

  static void BindMethods(engine::MethodTable& t);

  void Use() override;
  void Cast() override;
  void SetDescription(const SkillDescription* description) override;

  void StartExplode(engine::Vector3 position, std::int32_t heroViewId);

 private:
  // Runs on the scene director, so a skill taken away mid-wait still blasts.
  static engine::Routine Blast(engine::Ref<realtime::NetworkView> hero, int count);

  const ExplodeSkillDescription* myDescription_ = nullptr;
};

}  // namespace skills
