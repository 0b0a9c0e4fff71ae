#pragma once
#include <string>

#include "engine/Ref.h"
#include "src/events/GameEventSelectButton.h"

namespace engine {
class GameObject;
class Text;
class WidgetTable;
}  // namespace engine
namespace ui {
class SButton;
}

namespace eventmodes::miner {

// The miner week's card in the events list: a coming-soon look before the week, the active look
// with the pickaxes and the claim mark while it runs, hidden when it ends. The controller sets it.
class MinerEventButton final : public events::GameEventSelectButton {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  // Hides the claim mark and announces the card to the controller.
  void Start() override;

  void ShowComingSoon();
  void UpdateComingSoonTimer(const std::string& text);
  void ShowButton();
  void UpdatePickaxes(int count);
  void UpdateTimer(const std::string& text);
  void ShowNotification(bool shown);
  void DisableButton();

 private:
  void OnChooseClick();

  engine::Ref<engine::GameObject> comingSoonPart_;
  engine::Ref<engine::Text> comingSoonTimerText_;
  engine::Ref<engine::GameObject> activeButtonPart_;
  engine::Ref<engine::GameObject> notification_;
  engine::Ref<engine::Text> pickaxesText_;
  engine::Ref<engine::Text> timerText_;
  engine::Ref<ui::SButton> chooseEventButton_;
  // Clicks count only once the week runs.
  bool clickWired_ = false;
};

}  // namespace eventmodes::miner
