/*
 * Fires one random strike trigger on the animator found among the double's children.
 */
#include "src/perks/MonkDouble.h"

#include <cstddef>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/animation/Animator.h"

namespace perks {

void MonkDouble::Awake() {
  animations_ = {"Apperkot", "Punch1", "Punch2", "DragonFlight", "LegHit1", "LegHit2"};
  animator_ = engine::Ref<engine::Animator>(gameObject().GetComponentInChildren<engine::Animator>());
}

void MonkDouble::ShowHitPose() {
  engine::Animator* animator = animator_.get();
  // The animator is set after the trigger list in Awake, so past this check the list is filled.
  if (!animator) return;
  animator->SetTrigger(animations_[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(animations_.size())))]);
}

}  // namespace perks
