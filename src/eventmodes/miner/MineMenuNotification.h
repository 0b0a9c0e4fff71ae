#pragma once
#include <functional>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class WidgetTable;
}
namespace ui {
class SButton;
}

namespace eventmodes::miner {

// The main menu's shortcut to the miner panel, shown while something can be claimed.
class MineMenuNotification final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  // Announces the shortcut to the controller.
  void Start() override;

  void Subscribe(std::function<void()> callback);
  // Resets the button's scale to 1, then shows or hides it.
  void Show(bool shown);
  bool isShown() const;

 private:
  void OnClick();

  engine::Ref<ui::SButton> button_;
  std::function<void()> onButtonClick_;
};

}  // namespace eventmodes::miner
