/*
 * Lets the behaviour tree set off its spider. Success is returned even without a spider, and
 * repeated updates do no harm because Explode acts only once per run.
 */
#include "src/perks/WitchSpiderBehaviorExplode.h"

#include "engine/GameObject.h"
#include "src/perks/WitchSpider.h"

namespace perks {

void WitchSpiderBehaviorExplode::OnAwake() { spider_ = gameObject().GetComponent<WitchSpider>(); }

engine::bt::TaskStatus WitchSpiderBehaviorExplode::OnUpdate() {
  if (WitchSpider* spider = spider_.get()) spider->Explode();
  return engine::bt::TaskStatus::Success;
}

}  // namespace perks
