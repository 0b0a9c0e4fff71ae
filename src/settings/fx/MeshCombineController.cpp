/*
 * Hands the combiner a callback, starts the combining, and logs the time taken, in thousandths of
 * the combiner's unit, when the callback comes.
 */
#include "src/settings/fx/MeshCombineController.h"

#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/render/MeshCombiner.h"

namespace settings {

void MeshCombineController::Awake() {
  meshCombiner_ = GetComponent<engine::MeshCombiner>();
  if (!meshCombiner_) return;
  // The callback is set before CombineAll so that even a completion during that call is reported.
  meshCombiner_->set_onCombiningReady([self = engine::Ref<MeshCombineController>(this)] {
    if (self) self->OnCombiningReady();
  });
  meshCombiner_->CombineAll();
}

void MeshCombineController::OnDestroy() {
  if (meshCombiner_) meshCombiner_->set_onCombiningReady(nullptr);
}

void MeshCombineController::OnCombiningReady() {
  engine::Log::Info(engine::Format(">>>>>>>>>>>>>>>>>>>>>>>> Combine time: {0}", meshCombiner_->combineTime() * 1000));
}

}  // namespace settings
