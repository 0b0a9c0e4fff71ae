#pragma once
#include <cstdint>

#include "engine/Ref.h"
#include "engine/bt/ConditionTask.h"
#include "engine/bt/Shared.h"

namespace mobskills {
class MummyTeleportEffect;
}
namespace player {
class MobHealth;
}

namespace mobai {

// The mummy may teleport once it was hurt after its cooldown ended: hits taken while the cooldown
// runs are forgotten, and a finished teleport forgets the hits before it.
class CanMummyTeleport : public engine::bt::ConditionTask {
 public:
  ~CanMummyTeleport() override;
  void Load(engine::bt::TaskReader& reader) override;
  void OnAwake() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  void Unsubscribe();

  engine::bt::SharedFloat teleportCd_;
  engine::bt::SharedFloat lastTeleportTime_;
  engine::Ref<player::MobHealth> health_;
  engine::Ref<mobskills::MummyTeleportEffect> effect_;
  std::uint64_t damagedListener_ = 0;
  std::uint64_t deathListener_ = 0;
  std::uint64_t endListener_ = 0;
  bool isHit_ = false;
};

}  // namespace mobai
