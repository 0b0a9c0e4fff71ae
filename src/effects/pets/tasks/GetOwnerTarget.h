#pragma once
#include "engine/Ref.h"
#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"
#include "src/skills/projectiles/CastProjectileSkill.h"

namespace effects {

// target becomes what the pet's owner last shot at, while it is active; fails while the owner has
// no projectile skill.
class GetOwnerTarget final : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  void OnStart() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::bt::SharedObject target_;
  engine::Ref<skills::CastProjectileSkill> ownerSkill_;
};

}  // namespace effects
