#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class WidgetTable;
}  // namespace engine

namespace ui {

// A countdown bar over an object of the world, kHeight units above it; its fill shows the part of
// the time left. Its pool takes it back once the object is gone.
class TimerBar final : public engine::Component {
 public:
  static constexpr float kHeight = 3.0f;

  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void LateUpdate() override;

  void SetOwner(engine::GameObject& owner);
  // 0 to 1.
  void SetFillValue(float value);
  float fillValue() const;

 private:
  engine::Ref<engine::GameObject> owner_;
  engine::Ref<engine::Image> bar_;
  engine::Ref<engine::RectTransform> rectTransform_;
};

}  // namespace ui
