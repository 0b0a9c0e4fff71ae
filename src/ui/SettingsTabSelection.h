#pragma once
#include <string>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class Text;
class WidgetTable;
}  // namespace engine

namespace ui {

// One tab header of the run's options window: the chosen tab's sprite and name colour, or the others'.
class SettingsTabSelection final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;

  void EnableTab();
  void DisableTab();
  engine::Text* tabName() const { return tabName_.get(); }
  engine::Color selectingColor() const { return selectingColor_; }
  engine::Color defColor() const { return defColor_; }

 private:
  std::string disableTabSprite_ = "TabButton";
  std::string enableTabSprite_ = "TabButtonSelected";
  engine::Color selectingColor_ = engine::Color::FromBytes(0xFF, 0xD3, 0x6B);
  engine::Color defColor_ = engine::Color::white;
  engine::Ref<engine::Image> tabImage_;
  engine::Ref<engine::Text> tabName_;
};

}  // namespace ui
