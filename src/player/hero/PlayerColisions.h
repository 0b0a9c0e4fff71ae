#pragma once
#include <cstdint>

#include "engine/Component.h"

namespace player {

// The hero's obstacle push-back: each late frame it keeps the hero on the ground of the "Default"
// layer below it. Teleports switch it off through its enabled flag while they move the hero.
class PlayerColisions final : public engine::Component {
 public:
  // How far above and below the hero the ground is looked for.
  float groundCheckDistance = 2.0f;

  void LateUpdate() override;
};

}  // namespace player
