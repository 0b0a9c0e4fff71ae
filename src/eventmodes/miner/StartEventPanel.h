#pragma once
#include <functional>
#include <string>

#include "engine/Component.h"

namespace engine {
class WidgetTable;
}

namespace eventmodes::miner {

// The window offered once a week when the miner week starts.
class StartEventPanel final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Show();
  void Subscribe(std::function<void()> callback);
  void SetTimerText(const std::string& text);
};

}  // namespace eventmodes::miner
