#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Rng.h"

namespace engine {
class GameObject;
}

namespace run {

// A piece an ore throws when it breaks: each time it is enabled it shows one of its models, drawn
// uniformly, and hides the others. No models: it shows nothing. The draws are its own, local to
// the client, apart from the shared stream.
class OrePartModels : public engine::Component {
 public:
  void SetModels(std::vector<engine::GameObject*> models);
  // The model shown now; nullptr with none.
  engine::GameObject* shownModel() const { return shown_.get(); }

  void Awake() override;
  void OnEnable() override;

 private:
  std::vector<engine::Ref<engine::GameObject>> models_;
  engine::Ref<engine::GameObject> shown_;
  engine::Rng random_;
};

}  // namespace run
