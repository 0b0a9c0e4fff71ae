#pragma once
#include <functional>
#include <vector>

#include "engine/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

// Shakes a vector value around the value it had at the start and returns to it at the end:
// vibrato steps per second, each a random offset up to strength whose direction varies by up to
// randomness degrees from the previous one's opposite; with fadeOut the offsets shrink to zero.
class ShakeTween final : public Tween {
 public:
  ShakeTween(std::function<Vector3()> getter, std::function<void(Vector3)> setter, float duration, Vector3 strength,
             int vibrato, float randomness, bool fadeOut, std::uint32_t seed);

 protected:
  void Begin() override;
  void Seek(float time, int loop) override;

 private:
  std::function<Vector3()> getter_;
  std::function<void(Vector3)> setter_;
  Vector3 strength_;
  int vibrato_;
  float randomness_;
  bool fadeOut_;
  std::uint32_t seed_;
  Vector3 origin_{0, 0, 0};
  std::vector<Vector3> offsets_;  // one per step, the first and last zero
};

}  // namespace engine
