#include "src/core/data/PeriodicalEffect.h"

#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "src/core/data/GameEffects.h"
#include "src/run/GameManager.h"

namespace effects {

namespace {

// The first tick at once, then one every period while the duration lasts; the objects are this
// application's, and a target gone ends the run.
engine::Routine Tick(const GameEffect* effect, float duration, float period, engine::Ref<engine::GameObject> target,
                     engine::Ref<engine::GameObject> affecting, engine::Ref<engine::GameObject> owner) {
  const float start = engine::Time::time();
  while (engine::Time::time() < start + duration) {
    engine::GameObject* at = target.get();
    if (!at) co_return;
    effect->Apply(*at, affecting.get(), owner.get(), {});
    co_await engine::WaitForSeconds{period};
  }
}

}  // namespace

void PeriodicalEffect::LinkEffects(const engine::DataReader& entry, const GameEffects& effects) {
  linked_ = &effects.Ref(entry, "applyingEffect", *this);
}

void PeriodicalEffect::Apply(engine::GameObject& affectedObject, engine::GameObject* affectingObject,
                             engine::GameObject* owner, const std::any&) const {
  if (!linked_) return;
  run::GameManager::Get().StartCoroutine(Tick(linked_, duration, periodTime, &affectedObject, affectingObject, owner));
}

}  // namespace effects
