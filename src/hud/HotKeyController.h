#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class Image;
class Text;
class WidgetTable;
}

namespace hud {

// A HUD hot-key label: a key with a glyph shows the glyph, any other key its name.
class HotKeyController final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void SetHotKey(const std::string& hotKeyText);

  engine::Text* hotKeyText() const { return hotKeyText_.get(); }
  engine::Image* hotKeyImage() const { return hotKeyImage_.get(); }

 private:
  engine::Ref<engine::Text> hotKeyText_;
  engine::Ref<engine::Image> hotKeyImage_;
};

}  // namespace hud
