/*
 * Copies the spider's current target into the tree's shared variable when the task starts, without
 * searching for a new one. The value is empty if the spider or its target is gone.
 */
#include "src/perks/WitchSpiderBehaviorSetTarget.h"

#include "engine/GameObject.h"
#include "engine/bt/TaskReader.h"
#include "src/perks/WitchSpider.h"

namespace perks {

void WitchSpiderBehaviorSetTarget::Load(engine::bt::TaskReader& reader) { reader.Field("target", target_); }

void WitchSpiderBehaviorSetTarget::OnAwake() { spider_ = gameObject().GetComponent<WitchSpider>(); }

void WitchSpiderBehaviorSetTarget::OnStart() {
  WitchSpider* spider = spider_.get();
  target_.SetValue(engine::Ref<engine::GameObject>(spider ? spider->GetTarget() : nullptr));
}

}  // namespace perks
