#pragma once
#include <functional>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace effects {

// The portal's flash as a hero appears out of it: it grows from nothing to kAppearScale over
// kGrowTime, holds for kHoldTime, shrinks to nothing over kShrinkTime, and then calls the given
// callback, if any.
class PortalFxAnimation final : public engine::Component {
 public:
  static constexpr float kAppearScale = 5.0f;
  static constexpr float kGrowTime = 1.0f;
  // Two holds of half a second each in the authored animation.
  static constexpr float kHoldTime = 1.0f;
  static constexpr float kShrinkTime = 0.5f;

  // A second call restarts the animation; the first one's callback is not called.
  void PlayerAppear(std::function<void()> onEnd = {});
  bool isPlaying() const { return playing_; }

 private:
  engine::Routine Appear(std::function<void()> onEnd);
  void SetScale(float scale);

  engine::Coroutine running_;
  bool playing_ = false;
};

}  // namespace effects
