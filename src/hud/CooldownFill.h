#pragma once
#include "engine/Component.h"

namespace hud {

// A veil over a skill's button or slot, on a filled image, that shrinks as the skill's cooldown
// runs out; hidden while the skill is ready. Display only: the skill keeps its own time.
class CooldownFill final : public engine::Component {
 public:
  void Awake() override;
  void Update() override;

  // A cooldown of that many seconds starts now; none when seconds is 0 or less.
  void Show(float seconds);
  void Clear();
  float secondsLeft() const { return left_; }

 private:
  void Paint();

  float total_ = 0;
  float left_ = 0;
};

}  // namespace hud
