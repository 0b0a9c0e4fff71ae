#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/GlobalEvent.h"
#include "src/core/events/Subscriptions.h"

namespace settings {

// Shows the high or the low form of a two-form effect by the current fxQuality, when created and
// on every quality change.
class FxQuality final : public engine::Component {
 public:
  // Set by the template; low may be null.
  void Setup(engine::GameObject* highQualityFx, engine::GameObject* lowQualityFx);

  void Awake() override;

  // For callers that manage the effect's life (a cannon shot when launched and when landed).
  void ShowHighQuality();
  void HideHighQualityFx();
  void ShowLowQualityFx();
  void HidedLowQualityFx();

 private:
  void Apply(const core::Untyped& = {});

  engine::Ref<engine::GameObject> highQualityFx_;
  engine::Ref<engine::GameObject> lowQualityFx_;
  core::Subscriptions subs_;
};

}  // namespace settings
