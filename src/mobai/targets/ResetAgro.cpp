/*
 * Looks the aggro controller up on the first start, reuses it afterwards, and still succeeds when
 * there is none to reset.
 */
#include "src/mobai/targets/ResetAgro.h"

#include "engine/GameObject.h"
#include "src/mobs/AgroController.h"

namespace mobai {

void ResetAgro::OnStart() {
  if (!agroController_) agroController_ = mobs::AgroController::GetAgroController(&gameObject());
}

engine::bt::TaskStatus ResetAgro::OnUpdate() {
  if (mobs::AgroController* agro = agroController_.get()) agro->ResetAgro();
  return engine::bt::TaskStatus::Success;
}

}  // namespace mobai
