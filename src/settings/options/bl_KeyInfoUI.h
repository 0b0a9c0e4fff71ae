#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/settings/options/bl_KeyInfo.h"

namespace engine {
class LocalizedText;
class Text;
class WidgetTable;
}  // namespace engine

namespace settings {

class bl_KeyOptionsUI;

// One row of the key rebinding panel: the action's name and its key; a click waits for a new key.
class bl_KeyInfoUI final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Init(const bl_KeyInfo& info, bl_KeyOptionsUI& panel);
  // The row's button: the panel waits for a key for this row's action.
  void SetKeyChange();

  const bl_KeyInfo& cacheInfo() const { return cacheInfo_; }
  const engine::Text* KeyText() const { return KeyText_.get(); }

 private:
  engine::Ref<engine::LocalizedText> localize_;
  engine::Ref<engine::Text> KeyText_;
  bl_KeyInfo cacheInfo_;
  engine::Ref<bl_KeyOptionsUI> KeyOptions_;
};

}  // namespace settings
