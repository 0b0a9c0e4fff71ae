/*
 * Offers one-call makers that create a tween, register it and return a shared handle for further
 * setup. The templates have to be defined here, and they reach the manager through the
 * non-template Register, which keeps TweenManager out of this header. A returned tween is already
 * playing, so options such as delay or ease belong right after the call, before the next tick.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/Math.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/ShakeTween.h"
#include "engine/tween/ValueTween.h"

namespace engine {

class Transform;

// Makers of playing tweens in the current context. Tweens of a transform are linked to it.
class Tweens {
 public:
  // T can't be deduced from lambdas, so callers passing them name it, as in To<float>(...).
  template <class T>
  static std::shared_ptr<ValueTween<T>> To(std::function<T()> getter, std::function<void(T)> setter, T end,
                                           float duration) {
    // Nothing is linked here: whatever the getter and setter capture must outlive the tween,
    // unless the caller adds SetLink.
    return Play(std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), end, duration));
  }
  static std::shared_ptr<Sequence> NewSequence();

  static std::shared_ptr<Tween> Move(Transform& transform, Vector3 to, float duration);
  static std::shared_ptr<Tween> MoveY(Transform& transform, float to, float duration);
  static std::shared_ptr<Tween> LocalMove(Transform& transform, Vector3 to, float duration);
  static std::shared_ptr<Tween> Scale(Transform& transform, Vector3 to, float duration);
  static std::shared_ptr<Tween> Scale(Transform& transform, float to, float duration);
  static std::shared_ptr<Tween> ScaleX(Transform& transform, float to, float duration);
  // Along the shortest path.
  static std::shared_ptr<Tween> LocalRotate(Transform& transform, Vector3 eulerDegrees, float duration);
  // vibrato counts steps per second and is raised to at least 1; randomness is in degrees, clamped
  // to 0 to 180.
  static std::shared_ptr<Tween> ShakeScale(Transform& transform, float duration, float strength, int vibrato = 10,
                                           float randomness = 90, bool fadeOut = true);
  static std::shared_ptr<Tween> ShakePosition(Transform& transform, float duration, float strength, int vibrato = 10,
                                              float randomness = 90, bool fadeOut = true);

  // Hands a new tween to the current context's manager.
  template <class T>
  static std::shared_ptr<T> Play(std::shared_ptr<T> tween) {
    // Passes a copy of the handle, so the caller gets the concrete type back and can still use
    // ValueTween::From or Sequence::Append.
    Register(tween);
    return tween;
  }

 private:
  static void Register(std::shared_ptr<Tween> tween);
  static std::uint32_t NextShakeSeed();
};

}  // namespace engine
