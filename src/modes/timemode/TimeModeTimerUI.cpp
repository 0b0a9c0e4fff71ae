/*
 * Redraws the level clock from the controller's time on each timer event, leaving the choice
 * between the two labels to CountdownLabels. Nothing is counted here, so the clock cannot drift
 * from the controller.
 */
#include "src/modes/timemode/TimeModeTimerUI.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/modes/timemode/TimeModeController.h"
#include "src/modes/timemode/TimeModeEvents.h"

namespace modes {

void TimeModeTimerUI::BindWidgets(engine::WidgetTable& t) {
  t.Widget("timerText", &TimeModeTimerUI::timerText_);
  t.Widget("endTimerText", &TimeModeTimerUI::endTimerText_);
}

void TimeModeTimerUI::Awake() {
  // Both labels start blank or hidden until the first timer event; either may be missing.
  if (timerText_) timerText_->set_text({});
  if (endTimerText_) endTimerText_->gameObject().SetActive(false);
  subs_.Add<OnTimeModeLevelTimerUpdateEvent>(this, &TimeModeTimerUI::OnTimerUpdate);
}

void TimeModeTimerUI::OnDestroy() { subs_.Clear(); }

void TimeModeTimerUI::OnTimerUpdate() {
  const TimeModeController* controller = engine::Singleton<TimeModeController>::Get();
  // Without a controller the clock reads 0:00.
  const auto [minutes, seconds] = controller ? controller->GetTime() : std::pair<int, int>{0, 0};
  ui::CountdownLabels::Show(timerText_.get(), endTimerText_.get(), minutes, seconds);
}

}  // namespace modes
