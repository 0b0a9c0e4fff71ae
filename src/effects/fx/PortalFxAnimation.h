#pragma once
#include <functional>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace effects {

// The portal a character steps out of: it grows from nothing to kAppearScale over kGrowTime,
// calls onAppeared kShowDelay later (the character is shown then), holds kHoldTime more, shrinks
// to nothing over kShrinkTime and goes: back to its pool when it came from one, destroyed otherwise.
class PortalFxAnimation final : public engine::Component {
 public:
  static constexpr float kAppearScale = 5.0f;
  static constexpr float kGrowTime = 1.0f;
  static constexpr float kShowDelay = 0.5f;
  static constexpr float kHoldTime = 0.5f;
  static constexpr float kShrinkTime = 0.5f;

  // A second call restarts the animation; the first one's callback is not called.
  void PlayerAppear(std::function<void()> onAppeared = {});
  bool isPlaying() const { return playing_; }

 private:
  engine::Routine Appear(std::function<void()> onAppeared);
  void SetScale(float scale);

  engine::Coroutine running_;
  bool playing_ = false;
};

}  // namespace effects
