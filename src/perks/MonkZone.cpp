/*
 * Scales a circle up, holds it and scales it down in one coroutine, then hands the object back to
 * its pool; SetCircle comes before Run.
 */
#include "src/perks/MonkZone.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "src/core/pools/PoolsManager.h"

namespace perks {

void MonkZone::SetCircle(engine::Transform& circle) {
  cirlce_ = engine::Ref<engine::GameObject>(&circle.gameObject());
  // Read it at full size: after Play the circle's scale is zero.
  scale_ = circle.localScale();
}

void MonkZone::Run() {
  // A leftover Play would fight over the scale and despawn the zone early.
  StopAllCoroutines();
  StartCoroutine(Play());
}

engine::Routine MonkZone::Play() {
  const auto scaleTo = [this](float share) {
    if (engine::GameObject* circle = cirlce_.get()) circle->transform().set_localScale(scale_ * share);
  };
  scaleTo(0.0f);
  for (float t = 0.0f; t < kGrow; t += engine::Time::deltaTime()) {
    scaleTo(t / kGrow);
    co_await engine::NextFrame{};
  }
  scaleTo(1.0f);
  co_await engine::WaitForSeconds{kHold};
  for (float t = 0.0f; t < kShrink; t += engine::Time::deltaTime()) {
    scaleTo(1.0f - t / kShrink);
    co_await engine::NextFrame{};
  }
  scaleTo(0.0f);
  core::PoolsManager::DespawnOrDestroy(gameObject());
}

}  // namespace perks
