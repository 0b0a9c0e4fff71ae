#pragma once
#include <cstdint>

#include "src/mobskills/MobCastStream.h"

namespace engine {
class MethodTable;
}

namespace mobskills {

// Weaving projectiles in castPointsCount evenly spaced directions at once, each step.
class MobCastSinMultiProjectiles final : public MobCastStream {
 public:
  static void BindMethods(engine::MethodTable& t);

  MobCastSinMultiProjectiles() : MobCastStream(Style::FromCastPoint) {}

  // Master only.
  void CastMultiProjecties();
  // Receiver: each client settles the damage itself; the yaw is packed.
  void CastMultiSinProjectilesRPC(std::int32_t startID, std::int32_t yRot);

 private:
  int IdsPerStep() const override { return values().castPointsCount > 0 ? values().castPointsCount : 0; }
  void LaunchStep(mobs::MobController& caster, engine::Vector3 at, float yaw, std::int32_t firstID,
                  int damage) override;
};

}  // namespace mobskills
