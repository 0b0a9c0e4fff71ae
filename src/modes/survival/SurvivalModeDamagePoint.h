#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace player {
class MobHealth;
}

namespace modes {

// The line survival mobs march on: each living mob at or past its z is taken off this client (no
// death, kill or loot) and costs the level health by its kind.
class SurvivalModeDamagePoint final : public engine::Component {
 public:
  static constexpr float kFxLifetime = 5.0f;
  static inline const engine::Vector3 kFxOffset{0.0f, 2.0f, 3.0f};

  // The scene's point; the origin when the scene has none.
  static engine::Vector3 GetPosition();

  void SetExplosionFx(std::string templateName) { mobExplosionFx_ = std::move(templateName); }
  void Update() override;

 private:
  std::string mobExplosionFx_;
  std::vector<player::MobHealth*> mobs_;
};

}  // namespace modes
