#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class Transform;
class WidgetTable;
}

namespace ui {

class SButton;

// The menu's left bar: the hero and shop buttons stay pressed in while their window is open.
class LeftMenu final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  // Where bought ingots fly to.
  engine::Transform* characterButtonPoint() const;

 private:
  void OnCharacterClick();
  void OnShopClick();
  void OnSettingsClick();
  void OnCharacterPanelClose();
  void OnShopPanelClose();

  engine::Ref<SButton> characterButton_;
  engine::Ref<SButton> shopButton_;
  core::Subscriptions subs_;
};

}  // namespace ui
