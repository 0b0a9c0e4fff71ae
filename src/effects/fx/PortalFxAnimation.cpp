/*
 * Drives the portal's whole life from one coroutine that sets the object's uniform scale.
 * PlayerAppear replaces a run in progress, and a run that reaches its end gives the object away.
 */
#include "src/effects/fx/PortalFxAnimation.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "src/core/pools/PoolsManager.h"

namespace effects {

void PortalFxAnimation::PlayerAppear(std::function<void()> onAppeared) {
  if (running_) StopCoroutine(running_);
  running_ = StartCoroutine(Appear(std::move(onAppeared)));
}

void PortalFxAnimation::SetScale(float scale) { transform().set_localScale(engine::Vector3(scale)); }

engine::Routine PortalFxAnimation::Appear(std::function<void()> onAppeared) {
  playing_ = true;
  for (float t = 0; t < kGrowTime; t += engine::Time::deltaTime()) {
    // Linear growth: 0.25 seconds in, the scale is 5 * 0.25 / 1 = 1.25.
    SetScale(kAppearScale * t / kGrowTime);
    co_await engine::NextFrame{};
  }
  SetScale(kAppearScale);
  co_await engine::WaitForSeconds{kShowDelay};
  if (onAppeared) onAppeared();
  co_await engine::WaitForSeconds{kHoldTime};
  for (float t = 0; t < kShrinkTime; t += engine::Time::deltaTime()) {
    SetScale(kAppearScale * (1.0f - t / kShrinkTime));
    co_await engine::NextFrame{};
  }
  SetScale(0);
  playing_ = false;
  // The handle is cleared before the object goes, so a reused one does not try to stop a finished
  // run.
  running_ = {};
  core::PoolsManager::DespawnOrDestroy(gameObject());
}

}  // namespace effects
