#pragma once
#include <memory>

#include "engine/Component.h"

namespace engine {
class Sequence;
}

namespace settings {

// While enabled, scales its object up to maxScale and back to minScale, time seconds each way, endlessly.
class PulsingAnimation final : public engine::Component {
 public:
  void Setup(float minScale, float maxScale, float time);

  void OnEnable() override;
  void OnDisable() override;

 private:
  float minScale_ = 1;
  float maxScale_ = 2;
  float time_ = 1;
  std::shared_ptr<engine::Sequence> sequence_;
};

}  // namespace settings
