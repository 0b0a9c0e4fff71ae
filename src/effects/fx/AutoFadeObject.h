#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class MeshShape;
}

namespace effects {

// Scenery that turns see-through while it stands between the camera and the hero, and is opaque
// again 0.07 s after it no longer does. Its material switches to the fade shader; the shapes drawn
// on its object take the same transparency.
class AutoFadeObject : public engine::Component {
 public:
  static constexpr const char* kFadeShader = "Legacy Shaders/Transparent/Diffuse";

  // Called every frame the camera's ray hits the object.
  void MakeTransparent();
  bool isTranspatent() const { return isTranspatent_; }

  void Update() override;

 private:
  struct FadedShape {
    engine::Ref<engine::MeshShape> shape;
    engine::Color own;
  };
  void SetShapesAlpha(std::optional<float> alpha);

  float startTransparency_ = 0.3f;
  float transparency_ = 0.3f;
  std::optional<std::string> savedShader_;
  engine::Color savedColor_{1, 1, 1, 1};
  std::vector<FadedShape> shapes_;
  bool isTranspatent_ = false;
  bool fading_ = false;
};

}  // namespace effects
