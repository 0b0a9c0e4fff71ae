#pragma once
#include <utility>

#include "engine/Component.h"
#include "src/core/events/Subscriptions.h"
#include "src/run/GameModeType.h"

namespace engine {
class WidgetTable;
}

namespace ui {

// The game-mode panel's adventure entry: always open; a click switches to adventure mode, its info
// button opens the adventure info panel. An adventure quest's go-to-map button chooses its world.
class AdventureButton final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;

  void OnButtonClick();

 private:
  void OnInfoClick();
  void OnQuestSelect(const std::pair<int, run::GameModeType>& quest);

  core::Subscriptions subs_;
};

}  // namespace ui
