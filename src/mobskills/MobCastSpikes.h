#pragma once
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/mobs/MobSkillValues.h"

namespace engine {
class MethodTable;
}
namespace mobs {
class MobController;
}

namespace mobskills {

// Floor spikes at random spots of the caster's boss arena: the master draws count spots within
// maxDistance of the arena's centre along each axis; every client raises the same spikes (prefab),
// each hitting for damage and standing for duration seconds.
class MobCastSpikes final : public engine::Component {
 public:
  static constexpr float kSpikeHeight = 0.25f;

  static void BindMethods(engine::MethodTable& t);

  void SetValues(const mobs::MobSkillValues& values) { values_ = values; }

  void Awake() override;
  // Master only: the tree's cast task calls it. A caster outside an arena takes the nearest one's.
  void CastSpikes();
  // Receiver; the points are packed. Not held back in the pause delay.
  void SpawnSpikesRPC(const std::vector<std::int32_t>& xPositions, const std::vector<std::int32_t>& zPositions);

 private:
  mobs::MobSkillValues values_;
  engine::Ref<mobs::MobController> mobController_;
};

}  // namespace mobskills
