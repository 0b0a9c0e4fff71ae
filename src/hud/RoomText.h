#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class CanvasGroup;
class Text;
class WidgetTable;
}  // namespace engine

namespace hud {

// The run HUD's label of a finished room: "room " and the level's number, until a door is entered.
class RoomText final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;

 private:
  void OnFinishRoom();
  void OnDoorEnter();

  engine::Ref<engine::Text> text_;
  engine::Ref<engine::Text> textShadow_;
  engine::Ref<engine::CanvasGroup> canvasGroup_;
  core::Subscriptions subs_;
};

}  // namespace hud
