#pragma once
#include "engine/Component.h"
#include "src/ui/info/InfoWindowType.h"

namespace engine {
class WidgetTable;
}

namespace ui {

// A button that opens the info windows of its type, through OnInfoButtonClickEvent.
class InfoButton final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  InfoWindowType infoWindowType() const { return infoWindowType_; }
  // Set by the screen that holds the button.
  void set_infoWindowType(InfoWindowType type) { infoWindowType_ = type; }
  void OnButtonClick();

 private:
  InfoWindowType infoWindowType_ = InfoWindowType::BattlePass;
};

}  // namespace ui
