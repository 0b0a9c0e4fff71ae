#include "src/hud/BossStartScreenPanelController.h"

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/WidgetTable.h"
#include "src/progression/endofrun/StarsPanelController.h"

namespace hud {
void BossStartScreenPanelController::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &BossStartScreenPanelController::canvasGroup_);
  t.Widget("Name", &BossStartScreenPanelController::bossName_);
  t.Widget("Stars", &BossStartScreenPanelController::stars_);
}

void BossStartScreenPanelController::ShowStars(int count) { stars_->ShowScore(count); }

int BossStartScreenPanelController::litStars() const { return stars_->litCount(); }

void BossStartScreenPanelController::SetBossName(const std::string& term) { bossName_->SetTerm(term); }

void BossStartScreenPanelController::ShowPanel() { canvasGroup_->set_alpha(1); }

void BossStartScreenPanelController::HidePanel() { canvasGroup_->set_alpha(0); }

}  // namespace hud
