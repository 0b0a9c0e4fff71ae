/*
 * Queues scale changes on a shared ScaleSteps.
 */
#include "src/effects/fx/ScaleController.h"

#include "engine/Transform.h"

namespace effects {

void ScaleController::ChangeScale(float scalePercent) { StartCoroutine(Change(scalePercent)); }

engine::Routine ScaleController::Change(float scalePercent) {
  co_await engine::WaitWhile{[this] { return steps_.busy(); }};
  // The target is computed after the wait, so it builds on the size the previous change left.
  co_await steps_.Run(transform(), transform().localScale() + defaultScale_ * scalePercent, scalePercent);
}

}  // namespace effects
