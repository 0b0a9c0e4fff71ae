#pragma once
#include "engine/Component.h"

namespace engine {
class WidgetTable;
}

namespace ui {

// The game-mode panel's tournament entry: it starts the wave tournament at once.
class TournamentModeButton final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

 private:
  void OnButtonClick();
};

}  // namespace ui
