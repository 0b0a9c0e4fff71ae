/*
 * Starts a hand strike and waits out the duration that the strike itself reports. OnStart turns
 * that duration into an end time, against which OnUpdate compares the clock.
 */
#include "src/mobai/attacks/IceGolemBossHandAttack.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/bt/TaskReader.h"
#include "src/mobskills/MobHandHit.h"

namespace mobai {

void IceGolemBossHandAttack::Load(engine::bt::TaskReader& reader) {
  reader.Field("handNumber", handNumber_);
  reader.Field("castprojectiles", castprojectiles_);
}

void IceGolemBossHandAttack::OnAwake() { hands_ = gameObject().GetComponent<mobskills::MobHandHit>(); }

void IceGolemBossHandAttack::OnStart() {
  endTime_ = engine::Time::time();
  if (mobskills::MobHandHit* hands = hands_.get()) {
    // Clamping comes before the narrowing cast: 300 becomes 255, where the bare cast would wrap it
    // to 44, and -1 becomes 0.
    endTime_ += hands->HandHit(static_cast<std::uint8_t>(std::clamp(handNumber_, 0, 255)), castprojectiles_);
  }
}

engine::bt::TaskStatus IceGolemBossHandAttack::OnUpdate() {
  if (!hands_) return engine::bt::TaskStatus::Failure;
  // A strike of zero length succeeds on the first update, as the comparison is strict.
  return endTime_ > engine::Time::time() ? engine::bt::TaskStatus::Running : engine::bt::TaskStatus::Success;
}

}  // namespace mobai
