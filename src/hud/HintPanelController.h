#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Text;
class WidgetTable;
}  // namespace engine

namespace hud {

// The HUD's hint panel: it holds the hint's text, which the HUD writes and times.
class HintPanelController final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  engine::Text* text() const { return text_.get(); }

 private:
  engine::Ref<engine::Text> text_;
};

}  // namespace hud
