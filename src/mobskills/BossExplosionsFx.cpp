/*
 * Stores the template's effect object in the boss's behaviour tree once at start; a missing tree
 * or a refused variable is logged and the boss carries on.
 */
#include "src/mobskills/BossExplosionsFx.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/bt/BehaviourTree.h"

namespace mobskills {

void BossExplosionsFx::Start() {
  auto* tree = GetComponent<engine::bt::BehaviourTree>();
  if (!tree || !tree->SetVariableValue(kVariable, fx_)) {
    engine::Log::Error(gameObject().name() + ": no tree to hold its explosion effect; its explosion cast shows nothing");
  }
}

}  // namespace mobskills
