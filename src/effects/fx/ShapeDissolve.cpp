/*
 * Records each affected shape's colour and size in Begin, scales from that record in Set and puts
 * it back in Restore. Restore must come before another Begin on the same object, or the dissolve
 * colour would be recorded as the original.
 */
#include "src/effects/fx/ShapeDissolve.h"

#include "engine/GameObject.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/MeshShape.h"

namespace effects {

void ShapeDissolve::Begin(engine::GameObject& root, std::optional<int> layer, engine::Color color) {
  std::vector<engine::MeshShape*> found;
  root.GetComponentsInChildren(found);
  for (engine::MeshShape* shape : found) {
    const int at = shape->gameObject().layer();
    if (at == kKeptLayer || (layer && at != *layer)) continue;
    shapes_.push_back({shape, shape->color(), shape->size()});
    shape->set_color(color);
  }
  std::vector<engine::ParticleSystem*> particles;
  root.GetComponentsInChildren(particles);
  for (engine::ParticleSystem* system : particles) system->Stop();
}

void ShapeDissolve::Set(float amount) {
  amount_ = amount;
  for (const Dissolving& dissolving : shapes_) {
    // Scales the recorded size, not the current one, so repeated calls do not compound: 0.25
    // always leaves three quarters.
    if (engine::MeshShape* shape = dissolving.shape.get()) shape->set_size(dissolving.size * (1.0f - amount));
  }
}

// Shapes that are gone are skipped, and the stopped particle systems are not started again.
void ShapeDissolve::Restore() {
  for (const Dissolving& dissolving : shapes_) {
    if (engine::MeshShape* shape = dissolving.shape.get()) {
      shape->set_color(dissolving.color);
      shape->set_size(dissolving.size);
    }
  }
  shapes_.clear();
  amount_ = 0;
}

}  // namespace effects
