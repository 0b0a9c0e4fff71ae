/*
 * Recolours all of a pet's shapes at once and restores the recorded colours, also at each network
 * instantiation. The two lists are matched by index.
 */
#include "src/effects/pets/PetModelMaterials.h"

#include "engine/render/MeshShape.h"

namespace effects {

void PetModelMaterials::CaptureDefaults() {
  defaultMaterials_.clear();
  for (const engine::Ref<engine::MeshShape>& mesh : modelMeshes_) {
    // A missing mesh still takes a slot, or the colours after it would shift to the wrong shapes.
    defaultMaterials_.push_back(mesh ? mesh->color() : engine::Color{});
  }
}

void PetModelMaterials::OnPhotonInstantiate(const realtime::MessageInfo&) { SetDefaultMaterials(); }

void PetModelMaterials::SetMaterial(engine::Color material) {
  for (const engine::Ref<engine::MeshShape>& mesh : modelMeshes_) {
    if (engine::MeshShape* shape = mesh.get()) shape->set_color(material);
  }
}

void PetModelMaterials::SetDefaultMaterials() {
  for (std::size_t i = 0; i < modelMeshes_.size() && i < defaultMaterials_.size(); ++i) {
    if (engine::MeshShape* shape = modelMeshes_[i].get()) shape->set_color(defaultMaterials_[i]);
  }
}

}  // namespace effects
