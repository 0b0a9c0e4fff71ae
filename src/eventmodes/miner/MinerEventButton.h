#pragma once
#include <string>

#include "src/events/GameEventSelectButton.h"

namespace engine {
class WidgetTable;
}

namespace eventmodes::miner {

// The miner week's card in the events list: a coming-soon look before the week, the active look
// with the pickaxes and the claim mark while it runs, hidden when it ends. The controller sets it.
class MinerEventButton final : public events::GameEventSelectButton {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void ShowComingSoon();
  void UpdateComingSoonTimer(const std::string& text);
  void ShowButton();
  void UpdatePickaxes(int count);
  void UpdateTimer(const std::string& text);
  void ShowNotification(bool shown);
  void DisableButton();
};

}  // namespace eventmodes::miner
