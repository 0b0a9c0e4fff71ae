/*
 * Asks the spider for another mob when the task starts and writes the answer to the tree's shared
 * target. When none is found the shared target becomes empty, although the spider itself keeps its
 * old one.
 */
#include "src/perks/WitchSpiderBehaviorGetNextTarget.h"

#include "engine/GameObject.h"
#include "engine/bt/TaskReader.h"
#include "src/perks/WitchSpider.h"

namespace perks {

void WitchSpiderBehaviorGetNextTarget::Load(engine::bt::TaskReader& reader) { reader.Field("target", target_); }

void WitchSpiderBehaviorGetNextTarget::OnAwake() { spider_ = gameObject().GetComponent<WitchSpider>(); }

void WitchSpiderBehaviorGetNextTarget::OnStart() {
  WitchSpider* spider = spider_.get();
  target_.SetValue(engine::Ref<engine::GameObject>(spider ? spider->GetNextTarget() : nullptr));
}

}  // namespace perks
