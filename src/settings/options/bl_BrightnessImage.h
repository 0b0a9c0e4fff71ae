#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class CanvasGroup;
}

namespace settings {

// A full-screen dark overlay drawn over everything: the darker, the lower the brightness.
class bl_BrightnessImage final : public engine::Component {
 public:
  void Awake() override;
  void Start() override;
  // 0..1; the overlay's opacity is 1 minus it.
  void SetValue(float value);
  float Value() const { return Value_; }

 private:
  float Value_ = 1;
  engine::Ref<engine::CanvasGroup> Alpha_;
};

}  // namespace settings
