/*
 * Runs one cycle of growing, holding and shrinking as a coroutine, stepping by frame time and
 * setting the exact scale at both ends to remove the overshoot of the last step.
 */
#include "src/perks/HeroGrowth.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace perks {

namespace {
// Both the scale and the model's height change at twice the frame time.
constexpr float kRate = 2.0f;
}  // namespace

engine::Routine HeroGrowth::Run(engine::Transform& hero, float scaleCoef, float holdSeconds,
                                engine::Ref<engine::GameObject> model, float yOffset) {
  // Each step is scaled by the whole growth, so the duration does not depend on scaleCoef: for
  // 1.5, d is 0.5 and s gains 1 per second, reaching 1.5 after 0.5 s.
  const float d = scaleCoef - 1.0f;
  const float baseHeight = model ? model->transform().localPosition().y : 0.0f;
  const float topHeight = baseHeight + yOffset;
  float height = baseHeight;
  const auto placeModel = [&] {
    if (model) model->transform().set_localPosition(engine::Vector3(0, height, 0));
  };
  float s = 1.0f;
  while (s < scaleCoef) {
    hero.set_localScale(engine::Vector3(s));
    s += d * engine::Time::deltaTime() * kRate;
    // The model rises 2 units a second whatever yOffset is: an offset of 0.5 is reached in 0.25 s
    // and then held by the cap.
    height = std::min(height + kRate * engine::Time::deltaTime(), topHeight);
    placeModel();
    co_await engine::NextFrame{};
  }
  hero.set_localScale(engine::Vector3(scaleCoef));
  co_await engine::WaitForSeconds{holdSeconds};
  while (s > 1.0f) {
    hero.set_localScale(engine::Vector3(s));
    s -= d * engine::Time::deltaTime() * kRate;
    height = std::max(height - kRate * engine::Time::deltaTime(), baseHeight);
    placeModel();
    co_await engine::NextFrame{};
  }
  hero.set_localScale(engine::Vector3(1.0f));
}

}  // namespace perks
