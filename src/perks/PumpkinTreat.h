#pragma once
#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "src/perks/HeroPerkConfigPumpkinTreat.h"
#include "src/perks/ResourcePerk.h"

namespace engine {
class MethodTable;
}

namespace perks {

// The Pumpkin's treat. On the deciding client fighting fills the resource (the owner sees it on
// the hero's bar); a full one sends the party's heroes with a seed, and every client throws the
// same candies to the same points.
class PumpkinTreat : public ResourcePerk<HeroPerkConfigPumpkinTreat> {
 public:
  static constexpr int kPointTries = 50;
  static constexpr float kNavMeshReach = 2.0f;

  static void BindMethods(engine::MethodTable& t);

  // Throws now, on the deciding client.
  void CastTreat();
  // x, z: the Pumpkin's position x 50. Taken only from the hero's deciding client.
  void CastPumpkinTreat(const std::vector<std::int32_t>& heroViewIds, std::uint8_t seed, std::int32_t x, std::int32_t z);
  // Around the arena centre of the boss fight nearest to the Pumpkin.
  void CastPumpkinTreatOnBoss(const std::vector<std::int32_t>& heroViewIds, std::uint8_t seed);

 private:
  bool SpendFullResource() override;
  // One candy per listed hero from the seeded draws; a hero unknown here still takes its draws.
  void ThrowCandies(const std::vector<std::int32_t>& heroViewIds, std::uint8_t seed, engine::Vector3 centre, int tries);

  std::vector<std::int32_t> ids_;  // reused by every throw
};

}  // namespace perks
