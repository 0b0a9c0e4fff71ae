#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class CanvasGroup;
class Text;
class WidgetTable;
}  // namespace engine

namespace ui {

// Over the run HUD: another player lost the connection or left. The name is drawn as written.
class PlayerDisconnectPanelController final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void Show(const std::string& playerName, bool disconnected);
  void Hide();
  bool isShown() const;
  engine::Text* text() const { return text_.get(); }

 private:
  engine::Ref<engine::Text> text_;
  engine::Ref<engine::CanvasGroup> canvasGroup_;
};

}  // namespace ui
