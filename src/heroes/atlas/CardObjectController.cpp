#include "src/heroes/atlas/CardObjectController.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/WidgetTable.h"
#include "src/progression/endofrun/StarsPanelController.h"
#include "src/ui/gamepad/HeroInfoTooltip.h"

namespace heroes {

void CardObjectController::BindWidgets(engine::WidgetTable& t) {
  t.Widget("Icon", &CardObjectController::icon_);
  t.Widget("Closed", &CardObjectController::closed_);
  t.Widget("Score", &CardObjectController::score_);
}

void CardObjectController::Awake() {
  tooltip_ = GetComponent<ui::HeroInfoTooltip>();
  if (!tooltip_) tooltip_ = &gameObject().AddComponent<ui::HeroInfoTooltip>();
  score_->gameObject().SetActive(false);
}

void CardObjectController::SetIcon(const std::string& sprite) {
  const bool known = !sprite.empty();
  if (known) icon_->set_sprite(sprite);
  icon_->gameObject().SetActive(known);
  closed_->SetActive(!known);
}

void CardObjectController::ShowScore(int score) {
  score_->gameObject().SetActive(true);
  score_->ShowScore(score);
}

bool CardObjectController::isClosedShown() const { return closed_->activeSelf(); }
bool CardObjectController::isScoreShown() const { return score_->gameObject().activeSelf(); }

}  // namespace heroes
