#pragma once
#include "src/core/events/Subscriptions.h"
#include "src/skills/passive/PassiveSkill.h"

namespace backend {
struct PickUpEventArgs;
}

namespace skills {

class MedicasterSkillDescription;

// A chance of a buff on the hero when it picks up pickupEffect's item.
class MedicasterSkill final : public PassiveSkill {
 public:
  void SetDescription(const SkillDescription* description) override;
  void OnSkillEnable(engine::GameObject& player) override;
  void OnSkillDisable(engine::GameObject& player) override;

 private:
  void OnPickUp(backend::PickUpEventArgs* const& args);

  const MedicasterSkillDescription* myDescription_ = nullptr;
  const effects::BuffBase* buff_ = nullptr;
  const effects::GameEffect* pickupEffect_ = nullptr;
  core::Subscriptions subs_;
};

}  // namespace skills
