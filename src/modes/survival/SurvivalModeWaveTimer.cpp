/*
 * Turns each countdown event into the translated next-wave text, with the time formatted by Value.
 */
#include "src/modes/survival/SurvivalModeWaveTimer.h"

#include "engine/loc/Localization.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/modes/survival/SurvivalModeEvents.h"

namespace modes {

void SurvivalModeWaveTimer::BindWidgets(engine::WidgetTable& t) { t.Widget("timer", &SurvivalModeWaveTimer::timer_); }

std::string SurvivalModeWaveTimer::Value(int seconds) {
  // Leaving the size tags aside, 75 gives m = 1 and s = 75 - 60 = 15, shown as 1m15s; 45 shows as
  // 45s and 60 as 1m0s.
  const int m = seconds / 60;
  const int s = seconds - 60 * m;
  if (m == 0) return "<size=28>" + std::to_string(s) + "</size>s";
  return "<size=28>" + std::to_string(m) + "</size>m<size=28>" + std::to_string(s) + "</size>s";
}

void SurvivalModeWaveTimer::Awake() {
  timer_->set_text({});
  subs_.Add<SurvivalModeWaveTimerUpdateEvent>(this, &SurvivalModeWaveTimer::OnTimerUpdate);
}

void SurvivalModeWaveTimer::OnDestroy() { subs_.Clear(); }

void SurvivalModeWaveTimer::OnTimerUpdate(const int& seconds) {
  // The spawner sends -1 after the last wave, which blanks the text and keeps negatives out of
  // Value.
  if (seconds < 0) {
    timer_->set_text({});
    return;
  }
  std::string text = engine::Localization::Translate("tkNextWaveIn");
  engine::Localization::ReplaceAll(text, "[N]", Value(seconds));
  timer_->set_text(text);
}

}  // namespace modes
