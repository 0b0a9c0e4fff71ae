#pragma once
#include "engine/Color.h"
#include "engine/Ref.h"
#include "src/hud/HealthBar.h"

namespace effects {
class PetHealth;
}

namespace hud {

// The bar over a pet, taken from the world canvas' pool: stands over the pet and follows its hit
// points every frame.
class PetHealthBar final : public HealthBar {
 public:
  static constexpr engine::Color kFill{0.35f, 0.8f, 0.3f};
  // Over the pet's feet, in world units.
  static constexpr float kHeight = 2.6f;

  void SetPetHealth(effects::PetHealth& health);
  effects::PetHealth* petHealth() const { return health_.get(); }
  void LateUpdate() override;

 private:
  engine::Ref<effects::PetHealth> health_;
};

}  // namespace hud
