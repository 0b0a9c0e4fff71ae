/*
 * Shows the difficulty grade once, when the panel awakes, and afterwards follows the waves by
 * event. ShowWave serves both the first display and each SurvivalModeSpawnWaveEvent, whose number
 * it puts into the translated text.
 */
#include "src/modes/survival/SurvivalModeDifficultPanel.h"

#include <string>

#include "engine/loc/Localization.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/modes/survival/SurvivalModeController.h"
#include "src/modes/survival/SurvivalModeEvents.h"

namespace modes {

void SurvivalModeDifficultPanel::BindWidgets(engine::WidgetTable& t) {
  t.Widget("difficultText", &SurvivalModeDifficultPanel::difficultText_);
  t.Widget("waveText", &SurvivalModeDifficultPanel::waveText_);
}

void SurvivalModeDifficultPanel::Awake() {
  subs_.Add<SurvivalModeSpawnWaveEvent>(this, &SurvivalModeDifficultPanel::ShowWave);
  // Without a survival controller the difficulty widget keeps the text and colour it already has.
  if (const SurvivalModeController* survival = SurvivalModeController::Get()) {
    difficultText_->set_text(survival->GetDifficultText());
    difficultText_->set_color(survival->GetDifficultColor());
  }
  // The first event comes when a countdown ends, so wave 1 is shown until then.
  ShowWave(1);
}

void SurvivalModeDifficultPanel::OnDestroy() { subs_.Clear(); }

void SurvivalModeDifficultPanel::ShowWave(const int& wave) {
  std::string text = engine::Localization::Translate("tkWaveNumber");
  engine::Localization::ReplaceAll(text, "[N]", std::to_string(wave));
  waveText_->set_text(text);
}

}  // namespace modes
