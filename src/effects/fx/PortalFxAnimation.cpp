#include "src/effects/fx/PortalFxAnimation.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace effects {

void PortalFxAnimation::PlayerAppear(std::function<void()> onEnd) {
  if (running_) StopCoroutine(running_);
  running_ = StartCoroutine(Appear(std::move(onEnd)));
}

void PortalFxAnimation::SetScale(float scale) { transform().set_localScale(engine::Vector3(scale)); }

engine::Routine PortalFxAnimation::Appear(std::function<void()> onEnd) {
  playing_ = true;
  for (float t = 0; t < kGrowTime; t += engine::Time::deltaTime()) {
    SetScale(kAppearScale * t / kGrowTime);
    co_await engine::NextFrame{};
  }
  SetScale(kAppearScale);
  co_await engine::WaitForSeconds{kHoldTime};
  for (float t = 0; t < kShrinkTime; t += engine::Time::deltaTime()) {
    SetScale(kAppearScale * (1.0f - t / kShrinkTime));
    co_await engine::NextFrame{};
  }
  SetScale(0);
  playing_ = false;
  if (onEnd) onEnd();
}

}  // namespace effects
