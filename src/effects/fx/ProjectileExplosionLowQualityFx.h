#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class MeshShape;
}

namespace effects {

// The cheap stand-in for a projectile's explosion at low effect quality: each time it is switched
// on, its flat sprite shows at startScale, grows to endScale over kDuration and goes.
class ProjectileExplosionLowQualityFx final : public engine::Component {
 public:
  static constexpr float kDuration = 0.15f;

  void SetSprite(engine::MeshShape* sprite);
  void SetScales(float startScale, float endScale) {
    startScale_ = startScale;
    endScale_ = endScale;
  }

  void OnEnable() override;

 private:
  engine::Routine Flash();
  void SetScale(float scale);
  void ShowSprite(bool shown);

  engine::Ref<engine::MeshShape> sprite_;
  float startScale_ = 1.0f;
  float endScale_ = 3.0f;
  engine::Coroutine flash_;
};

}  // namespace effects
