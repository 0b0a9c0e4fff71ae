/*
 * Turns elapsed time into a loop number and a time within that loop, and hands both to the
 * subclass's Seek. Advance, Complete and an owning sequence all go through SetPosition, which runs
 * Begin once, stores the elapsed time and fires the callbacks. A finished tween turns inactive,
 * which is how the manager knows to drop it.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <limits>

#include "engine/Object.h"

namespace engine {

Tween::Tween(float duration) : duration_(std::max(0.0f, duration)) {}

Tween& Tween::SetEase(Ease ease) {
  ease_ = ease;
  // Eased prefers a curve when there is one, so an old curve would hide the new ease.
  curve_.reset();
  return *this;
}

Tween& Tween::SetEase(EaseCurve curve) {
  curve_ = std::move(curve);
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  loops_ = loops < 0 ? -1 : std::max(1, loops);
  loopType_ = type;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  delay_ = delayLeft_ = std::max(0.0f, seconds);
  return *this;
}

Tween& Tween::SetUpdate(bool unscaled) {
  unscaled_ = unscaled;
  return *this;
}

Tween& Tween::SetLink(Object& object) {
  link_ = Ref<Object>(object);
  linked_ = true;
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  onComplete_ = std::move(callback);
  return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
  onUpdate_ = std::move(callback);
  return *this;
}

void Tween::Kill(bool complete) {
  if (!active_) return;
  // Must come before active_ is cleared, since Complete returns early on an inactive tween.
  if (complete) Complete(true);
  active_ = false;
}

void Tween::Complete(bool withCallbacks) {
  if (!active_ || complete_ || !linkAlive()) return;
  delayLeft_ = 0;
  // Looping forever with duration 1 and 2.5 elapsed, end is (2 + 1) * 1 = 3 and loops_ becomes 3,
  // so SetPosition sees a finite total and finishes.
  const float end = loops_ < 0 ? (std::floor(elapsed_ / std::max(duration_, 1e-6f)) + 1) * duration_ : Duration();
  // A forever-looping tween ends its current loop and stops there.
  if (loops_ < 0) loops_ = duration_ > 0 ? static_cast<int>(std::lround(end / duration_)) : 1;
  SetPosition(end, withCallbacks);
}

float Tween::Duration(bool includeLoops) const {
  if (!includeLoops) return duration_;
  return loops_ < 0 ? std::numeric_limits<float>::infinity() : duration_ * static_cast<float>(loops_);
}

void Tween::Advance(float seconds) {
  if (!active_ || paused_) return;
  if (!linkAlive()) {
    active_ = false;
    return;
  }
  if (delayLeft_ > 0) {
    delayLeft_ -= seconds;
    if (delayLeft_ > 0) return;
    // Time left over from the delay is played: 0.1 left and a step of 0.25 start the tween at
    // 0.15.
    seconds = -delayLeft_;
    delayLeft_ = 0;
  }
  SetPosition(elapsed_ + seconds, true);
}

float Tween::Eased(float fraction) const {
  return curve_ ? curve_->Evaluate(fraction) : EaseValue(ease_, fraction);
}

// started_ is left set, so a replay keeps the start values read the first time.
void Tween::Rewind() {
  elapsed_ = 0;
  delayLeft_ = delay_;
  complete_ = false;
  active_ = true;
}

bool Tween::linkAlive() const { return !linked_ || link_; }

void Tween::SetPosition(float elapsed, bool withCallbacks) {
  if (!started_) {
    started_ = true;
    Begin();
  }
  const float total = Duration();
  const bool done = elapsed >= total;
  elapsed_ = done ? total : std::max(0.0f, elapsed);
  int loop = 0;
  float local = duration_;
  if (done) {
    // The end belongs to the last loop, not to a next one: two loops of 1 second end at loop 1,
    // local 1, which a yoyo shows as time 0.
    loop = std::max(0, loops_ - 1);
  } else if (duration_ > 0) {
    loop = static_cast<int>(elapsed_ / duration_);
    local = elapsed_ - static_cast<float>(loop) * duration_;
  }
  const bool backwards = loopType_ == LoopType::Yoyo && loop % 2 == 1;
  Seek(backwards ? duration_ - local : local, loop);
  // Keep this tween alive through callbacks that drop the last outside handle.
  const auto self = shared_from_this();
  if (withCallbacks && onUpdate_) onUpdate_();
  if (done && !complete_) {
    complete_ = true;
    // Cleared before the callback, so a Kill or Complete called from it does nothing.
    active_ = false;
    if (withCallbacks && onComplete_) onComplete_();
  }
}

}  // namespace engine
