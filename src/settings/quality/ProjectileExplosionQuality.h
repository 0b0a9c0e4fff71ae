#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/GlobalEvent.h"
#include "src/core/events/Subscriptions.h"

namespace settings {

// An explosion's high or low form by projectileExplosionFxQuality; under noFx it keeps what it showed.
class ProjectileExplosionQuality final : public engine::Component {
 public:
  void Setup(engine::GameObject* highQualityFx, engine::GameObject* lowQualityFx);

  void Awake() override;

 private:
  void Apply(const core::Untyped& = {});

  engine::Ref<engine::GameObject> highQualityFx_;
  engine::Ref<engine::GameObject> lowQualityFx_;
  core::Subscriptions subs_;
};

}  // namespace settings
