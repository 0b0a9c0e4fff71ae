#pragma once
#include <functional>

#include "engine/Component.h"

namespace engine {
class WidgetTable;
}

namespace eventmodes::miner {

// The main menu's shortcut to the miner panel, shown while something can be claimed.
class MineMenuNotification final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Subscribe(std::function<void()> callback);
  // Resets the button's scale to 1, then shows or hides it.
  void Show(bool shown);
};

}  // namespace eventmodes::miner
