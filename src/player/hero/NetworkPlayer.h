#pragma once
#include "engine/Component.h"

namespace engine {
class MethodTable;
}

namespace player {

// The hero's networked presence: its solid body is switched on and off on every client at once.
class NetworkPlayer final : public engine::Component {
 public:
  static void BindMethods(engine::MethodTable& t);

  // Sends "SetActiveStateRPC" to all players.
  void SetActiveState(bool active);
  // Enables or disables the hero's capsule collider.
  void SetActiveStateRPC(bool active);
};

}  // namespace player
