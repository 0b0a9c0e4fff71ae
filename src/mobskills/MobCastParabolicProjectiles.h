#pragma once
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "realtime/RealtimeCallbacks.h"
#include "src/mobs/MobSkillValues.h"

namespace engine {
class GameObject;
class MethodTable;
}
namespace mobs {
class MobController;
}

namespace mobskills {

// Bombs lobbed 0.2 s apart around a target or, for a boss, around its arena's middle; each may
// leave a damaging zone where it lands. The master draws the landings; every client throws them.
class MobCastParabolicProjectiles final : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  static constexpr float kThrowDelay = 0.2f;

  static void BindMethods(engine::MethodTable& t);

  void SetValues(const mobs::MobSkillValues& values) { values_ = values; }
  const mobs::MobSkillValues& values() const { return values_; }

  void Awake() override;
  // A boss takes its configuration's base damage.
  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;

  // Master only. Arena-wide: bosses only.
  void CastProjectiles();
  // Master only: nothing at a missing target or one beyond distance.
  void CastProjectiles(const engine::GameObject* target);
  // Receiver; the points are packed.
  void SpawnBombs(const std::vector<std::int32_t>& xPos, const std::vector<std::int32_t>& zPos);

 private:
  // Draws the landings around center, snaps them to the mesh and sends them.
  void CastAround(engine::Vector3 center);
  engine::Routine Casting(std::vector<engine::Vector3> points);

  mobs::MobSkillValues values_;
  engine::Ref<mobs::MobController> mobController_;
};

}  // namespace mobskills
