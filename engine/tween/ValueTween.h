#pragma once
#include <functional>
#include <type_traits>

#include "engine/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

// Tweens a value of type T read and written through a getter and a setter. Quaternions turn along
// the shortest path; every other T is interpolated linearly (float, vectors, Color).
template <class T>
class ValueTween final : public Tween {
 public:
  ValueTween(std::function<T()> getter, std::function<void(T)> setter, T end, float duration)
      : Tween(duration), getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

  // Starts from this value instead of the one read when the tween first runs.
  ValueTween& From(T start) {
    start_ = start;
    fixedStart_ = true;
    return *this;
  }

 protected:
  void Begin() override {
    if (!fixedStart_) start_ = getter_();
  }
  void Seek(float time, int /*loop*/) override {
    const float d = Duration(false);
    const float t = Eased(d > 0 ? time / d : 1.0f);
    if constexpr (std::is_same_v<T, Quaternion>) {
      setter_(glm::slerp(start_, end_, t));
    } else {
      setter_(start_ + (end_ - start_) * t);
    }
  }

 private:
  std::function<T()> getter_;
  std::function<void(T)> setter_;
  T start_{};
  T end_;
  bool fixedStart_ = false;
};

}  // namespace engine
