#pragma once
#include "engine/Component.h"

namespace backend {

// The first scene's only component: moves on to the loading scene.
class LoadFirstScene final : public engine::Component {
 public:
  void Start() override;
};

}  // namespace backend
