/*
 * Draws the level health as text and as a bar. The start value is read once from the survival
 * data, and each change event makes Show fetch the current health from the level controller.
 */
#include "src/modes/survival/SurvivalModeLevelHealth.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/modes/survival/SurvivalModeController.h"
#include "src/modes/survival/SurvivalModeData.h"
#include "src/modes/survival/SurvivalModeEvents.h"
#include "src/modes/survival/SurvivalModeLevelController.h"

namespace modes {

void SurvivalModeLevelHealth::BindWidgets(engine::WidgetTable& t) {
  t.Widget("hpBar/fill", &SurvivalModeLevelHealth::hpBar_);
  t.Widget("hpText", &SurvivalModeLevelHealth::hpText_);
}

void SurvivalModeLevelHealth::Awake() {
  const SurvivalModeController* survival = SurvivalModeController::Get();
  // Taken from the data, not from the level controller, so it does not matter which of the two
  // awakes first. The controller starts from the same levelHealth, hence the full bar below.
  startHp_ = (survival ? survival->survivalModeData() : SurvivalModeData::Get()).levelHealth;
  subs_.Add<OnSurvivalModeLevelHealthChangeEvent>(this, &SurvivalModeLevelHealth::Show);
  hpText_->set_text(std::to_string(startHp_) + "/" + std::to_string(startHp_));
  hpBar_->set_fillAmount(1.0f);
}

void SurvivalModeLevelHealth::OnDestroy() { subs_.Clear(); }

void SurvivalModeLevelHealth::Show() {
  const SurvivalModeLevelController* level = SurvivalModeLevelController::Get();
  const int health = level ? level->GetLevelHealth() : 0;
  hpText_->set_text(std::to_string(health) + "/" + std::to_string(startHp_));
  // The casts avoid integer division: 15 of 20 gives 0.75, not 0. A start value of 0 gives an
  // empty bar instead of a division by zero.
  hpBar_->set_fillAmount(startHp_ > 0 ? static_cast<float>(health) / static_cast<float>(startHp_) : 0.0f);
}

}  // namespace modes
