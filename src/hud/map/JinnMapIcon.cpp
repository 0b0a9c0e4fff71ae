/*
 * Colours the sign and, in the time mode, uncovers it by distance. Start hides the content and
 * sets isHidden_; Update then measures against the mark from SetPlayerMark until it is near
 * enough. Uncovering is one-way, since nothing sets isHidden_ again afterwards.
 */
#include "src/hud/map/JinnMapIcon.h"

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WidgetTable.h"
#include "src/run/GameModeController.h"
#include "src/run/GameModeType.h"

namespace hud {

void JinnMapIcon::BindWidgets(engine::WidgetTable& t) {
  t.Widget("Content", &JinnMapIcon::content_);
  t.Widget("Content/Sign", &JinnMapIcon::sign_);
}

void JinnMapIcon::Start() {
  if (run::GameModeController::gameMode() != run::GameModeType::time) return;
  ShowContent(false);
  isHidden_ = true;
}

void JinnMapIcon::Update() {
  if (!isHidden_) return;
  const engine::RectTransform* mark = playerMark_.get();
  // Without a mark the sign stays hidden and the check repeats at the next update.
  if (!mark) return;
  // Both stand under the map's content, so their local positions share its map units.
  if (glm::distance(mark->localPosition(), transform().localPosition()) >= kShowDistance) return;
  // Reached only below kShowDistance: at 129.9 the sign appears, at exactly 130 it does not.
  ShowContent(true);
  isHidden_ = false;
}

void JinnMapIcon::SetPlayerMark(engine::RectTransform* mark) { playerMark_ = mark; }

void JinnMapIcon::SetGreenColor() {
  isGreen_ = true;
  if (engine::Image* sign = sign_.get()) sign->set_color(kGreen);
}

void JinnMapIcon::SetRedColor() {
  isGreen_ = false;
  if (engine::Image* sign = sign_.get()) sign->set_color(kRed);
}

// Switches off the whole object, not just content_, and leaves isHidden_ as it was.
void JinnMapIcon::Hide() { gameObject().SetActive(false); }

void JinnMapIcon::ShowContent(bool shown) {
  if (engine::GameObject* content = content_.get()) content->SetActive(shown);
}

}  // namespace hud
