#pragma once
#include "engine/Component.h"

namespace backend {

// Keeps the object that carries the SDK components alive across scenes; later copies remove
// themselves.
class SDKManager final : public engine::Component {
 public:
  void Awake() override;
};

}  // namespace backend
