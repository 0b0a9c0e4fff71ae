#pragma once
#include <cstdint>
#include <vector>

#include "engine/Routine.h"
#include "src/perks/HeroPerkConfigDemonCastMeteor.h"
#include "src/perks/ResourcePerk.h"

namespace engine {
class MethodTable;
}

namespace perks {

// The Demon's meteor. The deciding client fills the resource while the hero fights and, when it
// is full and a mob is near, sends "CastDemonMeteorRPC" with the impact point; every client shows
// the fall, and after the impact the deciding client sends the mobs hit ("DemonMeteorDamageRPC").
class HeroPerkDemonCastMeteor : public ResourcePerk<HeroPerkConfigDemonCastMeteor> {
 public:
  // The meteor starts this high above its impact point.
  static constexpr float kFallHeight = 50.0f;

  static void BindMethods(engine::MethodTable& t);

  // x and z: the impact point x 50. Taken only from the hero's deciding client.
  void CastDemonMeteorRPC(std::int32_t x, std::int32_t z);
  void DemonMeteorDamageRPC(const std::vector<std::int32_t>& viewIds);

 private:
  bool SpendFullResource() override;
  engine::Routine Fall(engine::Vector3 point);
  void Explode(engine::Vector3 point);

  std::vector<std::int32_t> blastIds_;
};

}  // namespace perks
