/*
 * Switches an entry between its chosen and its normal look. Awake records the normal colours,
 * Select paints over them and Deselect puts them back; widgets that are not there are skipped,
 * while the selected flag changes regardless.
 */
#include "src/social/friends/FriendSelectingController.h"

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"

namespace social {

void FriendSelectingController::BindWidgets(engine::WidgetTable& t) {
  t.Widget("selectingBg", &FriendSelectingController::selectingBgCnvsGrp_);
  t.Widget("playerName", &FriendSelectingController::nameText_);
  t.Widget("readyImg", &FriendSelectingController::readyImg_);
}

// Has to run before the first Select: run later, it would record the selection colour as the
// normal one, and without it Deselect would paint both widgets white.
void FriendSelectingController::Awake() {
  if (engine::Image* ready = readyImg_.get()) defColor_ = ready->color();
  if (engine::Text* name = nameText_.get()) nameColor_ = name->color();
}

void FriendSelectingController::Select() {
  selected_ = true;
  if (engine::CanvasGroup* bg = selectingBgCnvsGrp_.get()) bg->set_alpha(1.0f);
  if (engine::Text* name = nameText_.get()) name->set_color(selectingColor_);
  if (engine::Image* ready = readyImg_.get()) ready->set_color(selectingColor_);
}

void FriendSelectingController::Deselect() {
  selected_ = false;
  if (engine::CanvasGroup* bg = selectingBgCnvsGrp_.get()) bg->set_alpha(0.0f);
  if (engine::Text* name = nameText_.get()) name->set_color(nameColor_);
  if (engine::Image* ready = readyImg_.get()) ready->set_color(defColor_);
}

}  // namespace social
