#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class RectTransform;
class WidgetTable;
}  // namespace engine

namespace ui {

// The menu's backdrop ("Background") with a part ("AnimatedPart") that pans from startCoords to
// endCoords by speed each physics step and starts over (menu data). A running chest event's menu
// artwork replaces both pictures.
class MainMenuBg final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Start() override;
  void FixedUpdate() override;

 private:
  void StartPan();

  engine::Ref<engine::Image> bg_;
  engine::Ref<engine::Image> animatedBg_;
  engine::Ref<engine::RectTransform> animatedPart_;
  engine::Vector2 startCoords_{0, 0};
  engine::Vector2 movement_{0, 0};
  float remaining_ = 0;
};

}  // namespace ui
