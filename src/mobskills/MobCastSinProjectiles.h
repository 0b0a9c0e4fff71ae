#pragma once
#include <cstdint>

#include "src/mobskills/MobCastStream.h"

namespace engine {
class MethodTable;
}

namespace mobskills {

// A stream of projectiles that weave sideways on a sine curve, one per step along the caster's yaw.
class MobCastSinProjectiles final : public MobCastStream {
 public:
  static void BindMethods(engine::MethodTable& t);

  MobCastSinProjectiles() : MobCastStream(Style::FollowsCaster) {}

  // Master only: the tree's cast task calls it.
  void CastProjectiles();
  // Receiver; the yaw is packed.
  void CastSinProjectilesRPC(std::int32_t damage, std::int32_t startID, std::int32_t yRot);

 private:
  int IdsPerStep() const override { return 1; }
  void LaunchStep(mobs::MobController& caster, engine::Vector3 at, float yaw, std::int32_t firstID,
                  int damage) override;
};

}  // namespace mobskills
