#pragma once
#include "engine/Ref.h"
#include "src/hud/HealthBar.h"

namespace player {
class MobHealth;
}

namespace hud {

// The bar over a mob or a boss: hangs on a child of the mob, follows its hit points and level
// every frame, and hides once the mob is dead or its bar is hidden.
class MobHealthBar final : public HealthBar {
 public:
  static constexpr engine::Color kFill{0.85f, 0.22f, 0.18f};

  void Start() override;
  void LateUpdate() override;

 private:
  engine::Ref<player::MobHealth> health_;
  int shownLevel_ = 0;
};

}  // namespace hud
