#pragma once
#include <memory>

#include "engine/Component.h"

namespace engine {
class Sequence;
}

namespace ui {

// An endless pulse of its own object's scale between its rest scale and maxScale, pausing 0.1 s at
// each end, while the object is enabled; disabled, it rests at its rest scale.
class ChangeScaleAnimation final : public engine::Component {
 public:
  void SetPulse(float maxScale, float time) {
    maxScale_ = maxScale;
    time_ = time;
  }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // Toward maxScale when grow, else back to rest; then the other way.
  void Pulse(bool grow);
  void Stop();

  float maxScale_ = 1.1f;
  float time_ = 0.5f;
  float startScale_ = 1.0f;
  std::shared_ptr<engine::Sequence> sequence_;
};

}  // namespace ui
