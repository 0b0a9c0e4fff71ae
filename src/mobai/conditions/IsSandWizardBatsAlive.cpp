/*
 * Succeeds while the bats component, found on the mob at awake, counts at least one bat.
 */
#include "src/mobai/conditions/IsSandWizardBatsAlive.h"

#include "engine/GameObject.h"
#include "src/mobskills/SandWizardBossBats.h"

namespace mobai {

void IsSandWizardBatsAlive::OnAwake() { bats_ = gameObject().GetComponent<mobskills::SandWizardBossBats>(); }

engine::bt::TaskStatus IsSandWizardBatsAlive::OnUpdate() {
  const mobskills::SandWizardBossBats* bats = bats_.get();
  // Without the component the result is the same as with no bats.
  return bats && bats->GetBatsCount() >= 1 ? engine::bt::TaskStatus::Success : engine::bt::TaskStatus::Failure;
}

}  // namespace mobai
