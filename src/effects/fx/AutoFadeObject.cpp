/*
 * Makes an object see-through on request and brings it back to its own look over the following
 * updates. MakeTransparent records the original colours and shader, Update raises the opacity and
 * finally restores them.
 */
#include "src/effects/fx/AutoFadeObject.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/effects/Material.h"
#include "engine/effects/Renderer.h"
#include "engine/render/MeshShape.h"

namespace effects {

void AutoFadeObject::MakeTransparent() {
  isTranspatent_ = true;
  transparency_ = startTransparency_;
  // A repeated call only restarts the rise. Recording again in mid-fade would save the faded
  // colours and fade shader as the originals.
  if (fading_) return;
  fading_ = true;
  std::vector<engine::MeshShape*> drawn;
  gameObject().GetComponents(drawn);
  shapes_.clear();
  for (engine::MeshShape* shape : drawn) shapes_.push_back({shape, shape->color()});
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
  if (transparency_ < 1) {
    if (renderer && savedShader_) {
      engine::Color color = savedColor_;
      color.a = transparency_;
      renderer->material().set_color(color);
    }
    SetShapesAlpha(transparency_);
  } else {
    // savedShader_ is set only if a renderer was found when the fade began, so otherwise nothing
    // is restored to it.
    if (renderer && savedShader_) {
      renderer->material().set_shaderName(*savedShader_);
      renderer->material().set_color(savedColor_);
    }
    SetShapesAlpha(std::nullopt);
    isTranspatent_ = false;
    fading_ = false;
    savedShader_.reset();
  }
  // Going from 0 to 1 takes 0.1 seconds: a frame of 0.02 seconds adds 0.2.
  transparency_ += engine::Time::deltaTime() / 0.1f;
}

void AutoFadeObject::SetShapesAlpha(std::optional<float> alpha) {
  for (const FadedShape& faded : shapes_) {
    engine::MeshShape* shape = faded.shape.get();
    if (!shape) continue;
    engine::Color color = faded.own;
    // A shape fades no more opaque than it was.
    if (alpha) color.a = faded.own.a * *alpha;
    shape->set_color(color);
  }
}

}  // namespace effects
