#pragma once
#include "engine/Component.h"

namespace engine {
class WidgetTable;
}

namespace ui {

// The game-mode panel's adventure entry: always open; a click switches to adventure mode, its info
// button opens the adventure info panel.
class AdventureButton final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void OnButtonClick();

 private:
  void OnInfoClick();
};

}  // namespace ui
