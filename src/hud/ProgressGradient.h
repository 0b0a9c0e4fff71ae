#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class RectTransform;
class WidgetTable;
}  // namespace engine

namespace hud {

// A highlight that sits under one place of a progress line; only its x follows that place.
class ProgressGradient final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  // Moves the anchored x there at once; y stays.
  void SetPosition(float x);

 private:
  engine::Ref<engine::RectTransform> rectTransform_;
};

}  // namespace hud
