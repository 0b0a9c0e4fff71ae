#pragma once
#include <memory>

#include "engine/Component.h"

namespace engine {

class Material;

// Something drawn for its object: visible while enabled and active. It keeps the material it was
// given first as its default, so a swapped material can be put back.
class Renderer : public Component {
 public:
  Renderer();
  ~Renderer() override;

  bool isVisible() const { return isActiveAndEnabled(); }
  // The material shared with other renderers.
  const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
  void set_sharedMaterial(std::shared_ptr<Material> material);
  // This renderer's own copy: made on first use, so changes stay on this renderer.
  Material& material();
  void set_material(std::shared_ptr<Material> material) { set_sharedMaterial(std::move(material)); }
  // Back to the first material it was given (or its default one).
  void RestoreMaterial();

 private:
  std::shared_ptr<Material> material_;
  std::shared_ptr<Material> default_;
  bool ownsCopy_ = true;  // the material it starts with is its own
  bool defaultIsCopy_ = true;
  bool defaultSet_ = false;
};

}  // namespace engine
