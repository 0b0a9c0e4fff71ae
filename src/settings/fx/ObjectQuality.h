#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/GlobalEvent.h"
#include "src/core/events/Subscriptions.h"

namespace settings {

// A light point shown only above the engine's quality level 1; follows the options menu's changes.
class ObjectQuality final : public engine::Component {
 public:
  void set_lightPoint(engine::GameObject* light) { lightPoint_ = light; }

  void Start() override;
  int currentQualityLevel() const { return currentQualityLevel_; }

 private:
  void Apply(const core::Untyped& = {});

  engine::Ref<engine::GameObject> lightPoint_;
  int currentQualityLevel_ = 0;
  core::Subscriptions subs_;
};

}  // namespace settings
