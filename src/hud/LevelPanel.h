#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Text;
class WidgetTable;
}

namespace hud {

// The top-wave panel: the best room count the player has reached in a level, out of 25.
class LevelPanel final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Start() override;

 private:
  engine::Ref<engine::Text> roomNumber_;
};

}  // namespace hud
