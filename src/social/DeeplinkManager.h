#pragma once
#include "engine/Component.h"

namespace social {

// Invite links that open the application.
class DeeplinkManager final : public engine::Component {
 public:
  // Called once by the start-up bootstrap.
  void Init();
};

}  // namespace social
