#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class MeshCombiner;
}

namespace settings {

// Starts the combining of its object's meshes when created and logs how long it took.
class MeshCombineController final : public engine::Component {
 public:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnCombiningReady();

  engine::Ref<engine::MeshCombiner> meshCombiner_;
};

}  // namespace settings
