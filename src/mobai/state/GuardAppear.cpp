/*
 * Polls a flag that the guard's controller raises through a callback added at awake. Each start
 * also sets the flag from IsAppearEnd(), which catches an appearance that ended before the
 * callback was added.
 */
#include "src/mobai/state/GuardAppear.h"

#include "engine/GameObject.h"
#include "src/dungeon/hostages/GuardAppearController.h"

namespace mobai {

using engine::bt::TaskStatus;

void GuardAppear::OnAwake() {
  auto* guard = gameObject().GetComponent<dungeon::GuardAppearController>();
  if (!guard) return;
  guard->AddOnAppearEnds([flag = isAppearEnd_] { *flag = true; });
}

void GuardAppear::OnStart() {
  if (const auto* guard = gameObject().GetComponent<dungeon::GuardAppearController>()) *isAppearEnd_ = guard->IsAppearEnd();
}

TaskStatus GuardAppear::OnUpdate() { return *isAppearEnd_ ? TaskStatus::Success : TaskStatus::Running; }

}  // namespace mobai
