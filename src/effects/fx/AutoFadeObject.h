#pragma once
#include <optional>
#include <string>

#include "engine/Color.h"
#include "engine/Component.h"

namespace effects {

// Scenery that turns see-through while it stands between the camera and the hero, and is opaque
// again 0.07 s after it no longer does.
class AutoFadeObject : public engine::Component {
 public:
  static constexpr const char* kFadeShader = "Legacy Shaders/Transparent/Diffuse";

  // Called every frame the camera's ray hits the object.
  void MakeTransparent();
  bool isTranspatent() const { return isTranspatent_; }

  void Update() override;

 private:
  float startTransparency_ = 0.3f;
  float transparency_ = 0.3f;
  std::optional<std::string> savedShader_;
  engine::Color savedColor_{1, 1, 1, 1};
  bool isTranspatent_ = false;
};

}  // namespace effects
