#pragma once
#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/events/GameEvent.h"

namespace engine {
class Text;
class WidgetTable;
}  // namespace engine

namespace ui {

// A survival event on the game-mode panel's event line. The survival mode stays locked, so the
// line makes these hidden; the button names its event and opens the event's info.
class SurvivalModeButton final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  // Keeps only a survival event.
  void SetEvent(std::shared_ptr<events::GameEvent> event);
  // The event is announced, not started yet.
  void SetAsAnnouncement() { isAnnouncement_ = true; }
  bool isAnnouncement() const { return isAnnouncement_; }
  const std::shared_ptr<events::SurvivalModeEventData>& survivalEvent() const { return survivalEvent_; }

  void Start() override;
  void OnInfoClick();

 private:
  engine::Ref<engine::Text> mapName_;
  std::shared_ptr<events::SurvivalModeEventData> survivalEvent_;
  bool isAnnouncement_ = false;
};

}  // namespace ui
