#pragma once
#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/GlobalEvent.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class Material;
}

namespace settings {

// The blob shadow under a character: it stays at the height it started at, under its target, and
// shows exactly while the current settings have shadows on.
class Shadow final : public engine::Component {
 public:
  // The shader blob shadows are drawn with; the level's shadow searcher finds them by it.
  static constexpr const char* kShader = "BlobShadow";
  static std::shared_ptr<engine::Material> Material();

  void set_target(engine::Transform* target) { target_ = target; }

  void Awake() override;
  void Start() override;
  void LateUpdate() override;

 private:
  void Apply(const core::Untyped& = {});

  engine::Ref<engine::Transform> target_;
  float y_ = 0;
  core::Subscriptions subs_;
};

}  // namespace settings
