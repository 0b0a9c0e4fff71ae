/*
 * Registers the handlers under the names by which animation clips call them; all but Hit then emit
 * a signal to whoever subscribed.
 */
#include "src/player/hero/AnimationEventsController.h"

#include "engine/MethodTable.h"

namespace player {

void AnimationEventsController::BindMethods(engine::MethodTable& t) {
  t.Method("OnChargePrepareFinish", &AnimationEventsController::OnChargePrepareFinish);
  t.Method("onDefenceEnd", &AnimationEventsController::onDefenceEnd);
  t.Method("OnGetUpFromBack", &AnimationEventsController::OnGetUpFromBack);
  t.Method("OnAnimationEnd", &AnimationEventsController::OnAnimationEnd);
  t.Method("Hit", &AnimationEventsController::Hit);
}

}  // namespace player
