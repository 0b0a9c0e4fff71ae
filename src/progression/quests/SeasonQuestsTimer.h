#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class Text;
class WidgetTable;
}  // namespace engine

namespace progression {

// The quests tab's label of the time left until new season quests arrive (the next local 01:00),
// written each time the tab opens.
class SeasonQuestsTimer final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void OnQuestPanelOpened();

 private:
  engine::Ref<engine::Text> timerText_;
  core::Subscriptions subs_;
};

}  // namespace progression
