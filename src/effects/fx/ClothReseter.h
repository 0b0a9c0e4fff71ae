#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Cloth;
}

namespace effects {

// Restarts its cloth from the model's pose whenever it is enabled (after a teleport or a reuse).
class ClothReseter : public engine::Component {
 public:
  void SetClothes(std::vector<engine::Cloth*> clothes);
  void OnEnable() override;

 private:
  engine::Routine Reset();
  void SetClothesEnabled(bool enabled);

  std::vector<engine::Ref<engine::Cloth>> clothes_;
};

}  // namespace effects
