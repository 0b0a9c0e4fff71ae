#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Text;
class WidgetTable;
}

namespace hud {

// The start-of-level tooltip: the run director writes the level's name into it and shows or hides
// its object.
class StartLvlTooltipController final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  engine::Text* levelName() const { return levelName_.get(); }

 private:
  engine::Ref<engine::Text> levelName_;
};

}  // namespace hud
