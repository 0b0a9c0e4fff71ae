#pragma once
#include <cstdint>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/mobs/MobSkillValues.h"

namespace engine {
class MethodTable;
}
namespace mobs {
class MobController;
}

namespace mobskills {

// Rows of projectiles from a line beside the caster, castDelay seconds apart for duration seconds,
// every other row shifted by half a spacing; a new barrage stops the running one.
class MobCastProjectileBarrage final : public engine::Component {
 public:
  static void BindMethods(engine::MethodTable& t);

  void SetValues(const mobs::MobSkillValues& values) { values_ = values; }

  // The rows a barrage launches at most; its ids are reserved for all of them, so no id of one
  // barrage comes again in the caster's next cast.
  static int Rows(const mobs::MobSkillValues& values);

  void Awake() override;
  // Master only: the tree's cast task calls it.
  void StartCast();
  // Receiver.
  void StartCastBarrage(std::int32_t projectileID);

 private:
  engine::Routine Casting(std::int32_t firstID);

  mobs::MobSkillValues values_;
  engine::Ref<mobs::MobController> mobController_;
  engine::Coroutine casting_;
};

}  // namespace mobskills
