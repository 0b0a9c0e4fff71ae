#include "src/hud/BossStatisticStarController.h"

#include "engine/GameObject.h"
#include "engine/ui/WidgetTable.h"

namespace hud {

void BossStatisticStarController::BindWidgets(engine::WidgetTable& t) {
  t.Widget("goldStar", &BossStatisticStarController::goldStar_);
}

void BossStatisticStarController::ShowStar() { goldStar_->SetActive(true); }

void BossStatisticStarController::ResetStar() { goldStar_->SetActive(false); }

bool BossStatisticStarController::isLit() const { return goldStar_->activeSelf(); }

}  // namespace hud
