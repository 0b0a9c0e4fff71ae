#pragma once
#include <cstdint>

#include "src/mobskills/MobCastStream.h"

namespace engine {
class MethodTable;
}

namespace mobskills {

// The Sin stream in pairs: each step launches two projectiles on the same yaw whose sine phases
// differ by 135, so they braid. It answers the Sin stream's call name.
class MobCastSpiralProjectiles final : public MobCastStream {
 public:
  static constexpr float kSecondPhase = -135.0f;

  static void BindMethods(engine::MethodTable& t);

  MobCastSpiralProjectiles() : MobCastStream(Style::FollowsCaster) {}

  // Master only.
  void CastProjectiles();
  // Receiver; the yaw is packed.
  void CastSinProjectilesRPC(std::int32_t damage, std::int32_t startID, std::int32_t yRot);

 private:
  int IdsPerStep() const override { return 2; }
  void LaunchStep(mobs::MobController& caster, engine::Vector3 at, float yaw, std::int32_t firstID,
                  int damage) override;
};

}  // namespace mobskills
