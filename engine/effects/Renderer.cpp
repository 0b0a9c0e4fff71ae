/*
 * Shares a material until material() is called, which then clones it once for this renderer.
 */
#include "engine/effects/Renderer.h"

#include "engine/effects/Material.h"

namespace engine {

Renderer::Renderer() : material_(std::make_shared<Material>()), default_(material_) {}

Renderer::~Renderer() = default;

void Renderer::set_sharedMaterial(std::shared_ptr<Material> material) {
  // Null becomes a fresh default, so material() can dereference without a check.
  if (!material) material = std::make_shared<Material>();
  if (!defaultSet_) {
    default_ = material;
    defaultIsCopy_ = false;
    defaultSet_ = true;
  }
  material_ = std::move(material);
  ownsCopy_ = false;
}

Material& Renderer::material() {
  if (!ownsCopy_) {
    material_ = std::make_shared<Material>(*material_);
    ownsCopy_ = true;
  }
  return *material_;
}

void Renderer::RestoreMaterial() {
  material_ = default_;
  // After a shared default returns, this is false, so the next material() call clones again
  // instead of editing the shared one.
  ownsCopy_ = defaultIsCopy_;
}

}  // namespace engine
