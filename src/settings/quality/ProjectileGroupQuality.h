#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/GlobalEvent.h"
#include "src/core/events/Subscriptions.h"

namespace settings {

// Lists of projectile parts switched together by projectileFxQuality; the glow list may be empty.
class ProjectileGroupQuality final : public engine::Component {
 public:
  using Objects = std::vector<engine::Ref<engine::GameObject>>;

  void Setup(Objects glowFxs, Objects highQualityFxs, Objects lowQualityFxs);

  void Awake() override;

 private:
  void Apply(const core::Untyped& = {});

  Objects glowFxs_;
  Objects highQualityFxs_;
  Objects lowQualityFxs_;
  core::Subscriptions subs_;
};

}  // namespace settings
