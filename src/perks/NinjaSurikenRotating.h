#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Transform;
}
namespace skills {
class Projectile;
}

namespace perks {

// Spins a suriken's model flat about the vertical, whatever its flight direction, while its
// projectile flies.
class NinjaSurikenRotating final : public engine::Component {
 public:
  float rotateSpeed = 720.0f;  // degrees per second

  void SetModel(engine::Transform& model);
  void Awake() override;
  void Update() override;
  float curAngle() const { return curAngle_; }

 private:
  engine::Ref<skills::Projectile> projectile_;
  engine::Ref<engine::GameObject> objectTransform_;
  float curAngle_ = 0.0f;
};

}  // namespace perks
