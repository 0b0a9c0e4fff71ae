#pragma once
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "realtime/RealtimeCallbacks.h"

namespace engine {
class MeshShape;
}

namespace effects {

// The looks of the pet's model shapes, back to the ones they had when the pet was made.
class PetModelMaterials final : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  void set_modelMeshes(std::vector<engine::Ref<engine::MeshShape>> meshes) { modelMeshes_ = std::move(meshes); }

  // Records the shapes' looks; call after set_modelMeshes when the template is built.
  void CaptureDefaults();
  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;

  // One look on every shape, e.g. the owner's see-through pet.
  void SetMaterial(engine::Color material);
  void SetDefaultMaterials();

 private:
  std::vector<engine::Ref<engine::MeshShape>> modelMeshes_;
  std::vector<engine::Color> defaultMaterials_;
};

}  // namespace effects
