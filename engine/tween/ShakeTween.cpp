/*
 * Draws a fixed list of random offsets when the shake first runs, then plays it back by blending
 * neighbouring entries. Begin captures the origin and fills offsets_, and Seek relies on both;
 * Tween::SetPosition keeps that order. As the path is fixed, a later loop repeats it and a yoyo
 * loop runs it in reverse.
 */
#include "engine/tween/ShakeTween.h"

#include <algorithm>
#include <cmath>

#include "engine/Rng.h"

namespace engine {

ShakeTween::ShakeTween(std::function<Vector3()> getter, std::function<void(Vector3)> setter, float duration,
                       Vector3 strength, int vibrato, float randomness, bool fadeOut, std::uint32_t seed)
    : Tween(duration),
      getter_(std::move(getter)),
      setter_(std::move(setter)),
      strength_(strength),
      vibrato_(std::max(1, vibrato)),
      randomness_(std::clamp(randomness, 0.0f, 180.0f)),
      fadeOut_(fadeOut),
      seed_(seed) {}

void ShakeTween::Begin() {
  origin_ = getter_();
  // Its own generator: a UI shake must not move the shared sequence clients agree on.
  Rng rng(seed_);
  // Vibrato 10 over 0.5 seconds gives 5 + 2 = 7 entries, 5 of them non-zero. The minimum of 3
  // leaves one real offset even at zero duration.
  const int steps = std::max(3, static_cast<int>(std::ceil(static_cast<float>(vibrato_) * Duration(false))) + 2);
  offsets_.assign(static_cast<std::size_t>(steps), Vector3(0, 0, 0));
  Vector3 direction = rng.onUnitSphere();
  // It starts and ends at the origin.
  for (int i = 1; i + 1 < steps; ++i) {
    const float fade = fadeOut_ ? 1.0f - static_cast<float>(i) / static_cast<float>(steps - 1) : 1.0f;
    const float turn = glm::radians(rng.Range(-randomness_, randomness_));
    // Negating first swings to the opposite side; the turn then varies that swing.
    direction = glm::normalize(glm::angleAxis(turn, rng.onUnitSphere()) * -direction);
    offsets_[static_cast<std::size_t>(i)] = direction * strength_ * fade;
  }
}

void ShakeTween::Seek(float time, int /*loop*/) {
  const float d = Duration(false);
  const float f = d > 0 ? std::clamp(time / d, 0.0f, 1.0f) : 1.0f;
  const float position = f * static_cast<float>(offsets_.size() - 1);
  const auto i = static_cast<std::size_t>(position);
  // At the end there is no next entry to blend with, so the exact origin is written.
  if (i + 1 >= offsets_.size()) {
    setter_(origin_);
    return;
  }
  const float t = position - static_cast<float>(i);
  setter_(origin_ + glm::mix(offsets_[i], offsets_[i + 1], t));
}

}  // namespace engine
