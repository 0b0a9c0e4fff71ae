#pragma once
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "realtime/RealtimeCallbacks.h"
#include "src/mobs/MobSkillValues.h"

namespace engine {
class MethodTable;
}
namespace mobs {
class MobController;
}

namespace mobskills {

// Bombs lobbed at once onto walkable ground around the caster, kept apart from each other. The
// master draws the landings; every client throws the same bombs from its copy of the caster.
class MobCastMultiBombs final : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  static void BindMethods(engine::MethodTable& t);

  void SetValues(const mobs::MobSkillValues& values) { values_ = values; }
  const mobs::MobSkillValues& values() const { return values_; }

  void Awake() override;
  // A boss takes its configuration's base damage.
  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;

  // Master only: the tree's cast task calls it.
  void StartCast();
  // The landings of one cast around center: drawn on the mesh, pushed apart, kept on it.
  std::vector<engine::Vector3> DrawLandings(engine::Vector3 center) const;
  // Receiver; the points are packed.
  void CastBombsRPC(const std::vector<std::int32_t>& xPositions, const std::vector<std::int32_t>& zPositions);

 private:
  void Spread(std::vector<engine::Vector3>& points, engine::Vector3 center) const;

  mobs::MobSkillValues values_;
  engine::Ref<mobs::MobController> mobController_;
};

}  // namespace mobskills
