/*
 * Moves one icon through its stages by elapsed time alone. Run picks a random point around the
 * start and resets the clock; each Update then places the icon by comparing the clock with the
 * sums of the durations. Destination, price and timing are to be set before Run, and Awake must
 * have found or added the canvas group that both use.
 */
#include "src/shop/FlyingIcon.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/audio/AudioManager.h"
#include "engine/Rng.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/CanvasGroup.h"

namespace shop {
namespace {

engine::Vector3 Lerp(engine::Vector3 a, engine::Vector3 b, float t) { return a + (b - a) * t; }

}  // namespace

void FlyingIcon::Awake() {
  canvasGroup_ = gameObject().GetComponent<engine::CanvasGroup>();
  if (!canvasGroup_) canvasGroup_ = &gameObject().AddComponent<engine::CanvasGroup>();
}

void FlyingIcon::Run(engine::Rng& rng) {
  const float angle = rng.Range(0.0f, 359.0f) * 3.14159265f / 180.0f;
  engine::Vector3 direction{std::cos(angle), std::sin(angle), 0.0f};
  const float length = std::sqrt(direction.x * direction.x + direction.y * direction.y);
  direction = length < 0.00001f ? engine::Vector3{} : direction / length;
  const float distance = timing_.appearDistance + rng.Range(0.0f, timing_.appearDistanceOffset);
  start_ = transform().position();
  // With the default timing the icon pops out between 10 and 12 units from its start.
  popped_ = {start_.x + direction.x * distance, start_.y + direction.y * distance, 0.0f};
  elapsed_ = 0;
  flying_ = true;
  canvasGroup_->set_alpha(0);
}

void FlyingIcon::Update() {
  if (!flying_) return;
  elapsed_ += engine::Time::deltaTime();
  const Timing& t = timing_;
  // A duration of zero counts as finished, which avoids dividing by zero.
  const float appear = t.appearTime > 0 ? std::fmin(elapsed_ / t.appearTime, 1.0f) : 1.0f;
  canvasGroup_->set_alpha(appear);
  // With the defaults the icon appears until 1.0 s, waits until 1.25 s and lands at 1.5 s.
  const float flightStart = t.appearTime + t.moveDelayTime;
  if (elapsed_ < t.appearTime) {
    transform().set_position(Lerp(start_, popped_, engine::EaseValue(t.appearEase, appear)));
    return;
  }
  if (elapsed_ < flightStart) {
    transform().set_position(popped_);
    return;
  }
  if (fadesOut_) {
    const float fade = std::fmin((elapsed_ - flightStart) / kFadeOutTime, 1.0f);
    canvasGroup_->set_alpha(1.0f - fade);
    if (fade < 1.0f) return;
    flying_ = false;
    gameObject().SetActive(false);
    Arrive();
    return;
  }
  const float flight = t.moveTime > 0 ? std::fmin((elapsed_ - flightStart) / t.moveTime, 1.0f) : 1.0f;
  transform().set_position(Lerp(popped_, destination_, engine::EaseValue(t.endMoovingEase, flight)));
  if (flight < 1.0f) return;
  // Arrive comes last, so a new Run started from it is not switched off again by these lines.
  flying_ = false;
  gameObject().SetActive(false);
  Arrive();
}

void FlyingIcon::PlaySound(const char* name) {
  if (engine::AudioManager::Exists()) engine::AudioManager::Get().Play(name);
}

}  // namespace shop
