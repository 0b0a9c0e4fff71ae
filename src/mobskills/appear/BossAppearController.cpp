/*
 * Lifts a model's local height from -kDepth to 0 over duration_ seconds, in a coroutine that each
 * Play starts afresh.
 */
#include "src/mobskills/appear/BossAppearController.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace mobskills {

void BossAppearController::Set(engine::GameObject& model, float duration) {
  model_ = &model;
  duration_ = std::max(0.0f, duration);
}

void BossAppearController::Play() {
  StopCoroutine(rise_);
  rise_ = StartCoroutine(Rise());
}

engine::Routine BossAppearController::Rise() {
  const auto place = [this](float t) {
    if (engine::GameObject* model = model_.get()) {
      engine::Vector3 at = model->transform().localPosition();
      // Halfway, t is 0.5 and the height -1.5.
      at.y = -kDepth * (1.0f - t);
      model->transform().set_localPosition(at);
    }
  };
  const float start = engine::Time::time();
  while (engine::Time::time() < start + duration_) {
    place((engine::Time::time() - start) / duration_);
    co_await engine::NextFrame{};
  }
  // Frames rarely fall on exactly t = 1, so the end is set here; a duration of 0 comes straight to
  // it.
  place(1.0f);
}

}  // namespace mobskills
