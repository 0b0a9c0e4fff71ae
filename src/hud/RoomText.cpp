/*
 * Shows the room label when a room is finished and hides it when a door is entered. Both handlers
 * work through the canvas group's alpha, so the objects stay active throughout.
 */
#include "src/hud/RoomText.h"

#include <string>

#include "engine/loc/Localization.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/dungeon/DoorEvents.h"
#include "src/dungeon/rooms/RoomEvents.h"
#include "src/run/Level.h"

namespace hud {

void RoomText::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &RoomText::canvasGroup_);
  t.Widget("textShadow", &RoomText::textShadow_);
  t.Widget("text", &RoomText::text_);
}

void RoomText::Awake() {
  if (canvasGroup_) canvasGroup_->set_alpha(0.0f);
  subs_.Add<core::FinishRoomEvent>(this, &RoomText::OnFinishRoom);
  subs_.Add<dungeon::OnDoorEnterEvent>(this, &RoomText::OnDoorEnter);
}

void RoomText::OnFinishRoom() {
  // No space is added between the parts, so the translation must end with one: "Room " and 3 give
  // "Room 3".
  const std::string shown = engine::Localization::Translate("tkRoomLabel") + std::to_string(run::Level::GetRoomNumberForUI());
  if (text_) text_->set_text(shown);
  if (textShadow_) textShadow_->set_text(shown);
  if (canvasGroup_) canvasGroup_->set_alpha(1.0f);
}

void RoomText::OnDoorEnter() {
  if (canvasGroup_) canvasGroup_->set_alpha(0.0f);
}

}  // namespace hud
