#include "src/effects/fx/AutoFadeObject.h"

#include "engine/Time.h"
#include "engine/effects/Material.h"
#include "engine/effects/Renderer.h"

namespace effects {

void AutoFadeObject::MakeTransparent() {
  isTranspatent_ = true;
  transparency_ = startTransparency_;
  if (savedShader_) return;
  auto* renderer = GetComponent<engine::Renderer>();
  if (!renderer) return;
  engine::Material& material = renderer->material();
  savedShader_ = material.shaderName();
  savedColor_ = material.color();
  material.set_shaderName(kFadeShader);
}

void AutoFadeObject::Update() {
  if (!isTranspatent_) return;
  auto* renderer = GetComponent<engine::Renderer>();
  if (renderer && transparency_ < 1) {
    engine::Color color = savedColor_;
    color.a = transparency_;
    renderer->material().set_color(color);
  } else {
    if (renderer && savedShader_) {
      renderer->material().set_shaderName(*savedShader_);
      renderer->material().set_color(savedColor_);
    }
    isTranspatent_ = false;
    savedShader_.reset();
  }
  transparency_ += engine::Time::deltaTime() / 0.1f;
}

}  // namespace effects
