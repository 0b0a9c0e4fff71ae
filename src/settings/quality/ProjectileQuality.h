#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "src/core/events/GlobalEvent.h"
#include "src/core/events/Subscriptions.h"
#include "src/settings/GameQualitySettings.h"

namespace engine {
class ParticleSystem;
}

namespace settings {

// A projectile's glow, high and low parts by projectileFxQuality. The pooled projectile shows them
// when it starts flying and hides them when it ends.
class ProjectileQuality final : public engine::Component {
 public:
  using Particles = std::vector<engine::Ref<engine::ParticleSystem>>;
  static constexpr float kLaunchLowScale = 0.7f;

  // Glow and high may be null; the low object's scale now is the one it returns to.
  void Setup(engine::GameObject* glowFx, engine::GameObject* highQualityFx, engine::GameObject* lowQualityFx,
             Particles mainParticles, Particles tailParticles);

  void Awake() override;
  void OnDisable() override;

  // Nothing in the half second after the application returns from the background.
  void ShowFx();
  void HideFx();
  void ChangeLowFxScale();
  void ReturnDefaultScaleLowQualityFx();

  ProjectileFxQuality projectileSettings() const { return projectileSettings_; }

 private:
  void Apply(const core::Untyped& = {});
  void ShowHigh();

  engine::Ref<engine::GameObject> glowFx_;
  engine::Ref<engine::GameObject> highQualityFx_;
  engine::Ref<engine::GameObject> lowQualityFx_;
  Particles mainParticles_;
  Particles tailParticles_;
  ProjectileFxQuality projectileSettings_ = ProjectileFxQuality::highQuality;
  engine::Vector3 defaultLowQualityFxScale_{1.0f};
  core::Subscriptions subs_;
};

}  // namespace settings
