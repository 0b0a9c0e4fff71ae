#include "src/hud/BossStartScreenPanelController.h"

#include <algorithm>

#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/WidgetTable.h"

namespace hud {
namespace {
const engine::Color kLitStar{1.0f, 0.8f, 0.25f, 1.0f};
const engine::Color kDarkStar{0.25f, 0.27f, 0.32f, 1.0f};
}  // namespace

void BossStartScreenPanelController::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &BossStartScreenPanelController::canvasGroup_);
  t.Widget("Name", &BossStartScreenPanelController::bossName_);
  t.Widget("Stars", &BossStartScreenPanelController::stars_);
}

void BossStartScreenPanelController::ShowStars(int count) {
  litStars_ = std::clamp(count, 0, stars_->childCount());
  for (int i = 0; i < stars_->childCount(); ++i) {
    if (auto* star = stars_->GetChild(i).gameObject().GetComponent<engine::Image>()) {
      star->set_color(i < litStars_ ? kLitStar : kDarkStar);
    }
  }
}

void BossStartScreenPanelController::SetBossName(const std::string& term) { bossName_->SetTerm(term); }

void BossStartScreenPanelController::ShowPanel() { canvasGroup_->set_alpha(1); }

void BossStartScreenPanelController::HidePanel() { canvasGroup_->set_alpha(0); }

}  // namespace hud
