#pragma once
#include <cstdint>

#include "engine/Routine.h"
#include "src/perks/CastEndPerk.h"
#include "src/perks/HeroPerkConfigAlchemistPoison.h"

namespace engine {
class MethodTable;
}

namespace perks {

// The Alchemist's poison bottle. The deciding client rolls a throw after each main-skill cast and
// sends "AlchemistThrowBottle" with the start and end points; every client flies its own bottle
// (a bot's only on the master client) and runs its own zone.
class HeroPerkAlchemistPoison : public CastEndPerk<HeroPerkConfigAlchemistPoison> {
 public:
  // The bottle leaves the hand this long after the call.
  static constexpr float kThrowDelay = 0.35f;

  static void BindMethods(engine::MethodTable& t);

  void OnDespawned();
  // The throw once the roll has passed: at the nearest living mob when it stands within
  // bottleThrowMaxDistance; false when none does.
  bool TryThrow();
  // Points x 50. Taken only from the hero's deciding client.
  void AlchemistThrowBottle(std::int32_t xStart, std::int32_t zStart, std::int32_t xEnd, std::int32_t zEnd);

 private:
  void OnMainSkillCastEnd() override;
  engine::Routine ThrowAfterDelay(engine::Vector3 start, engine::Vector3 end, int damage);

  float lastCastTime_ = 0.0f;
};

}  // namespace perks
