/*
 * Fades a value card in and then counts its number up. Appear starts Appearing, which ends in
 * OnAppearAnimEnd, which starts Count. Both coroutines share the routine_ handle, so a new Appear
 * stops whichever of them is running.
 */
#include "src/progression/endofrun/StatisticCardController.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/WidgetTable.h"

namespace progression {

void StatisticCardController::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &StatisticCardController::canvasGroup_);
  t.Widget("value", &StatisticCardController::cardValText_);
}

void StatisticCardController::Awake() { canvasGroup_->set_alpha(0); }

void StatisticCardController::Appear(float seconds) {
  if (routine_) StopCoroutine(routine_);
  routine_ = StartCoroutine(Appearing(seconds));
}

engine::Routine StatisticCardController::Appearing(float seconds) {
  engine::UiTweens::Fade(*canvasGroup_, 1.0f, seconds)->SetLink(gameObject());
  co_await engine::WaitForSeconds{seconds};
  // Were the handle still set, OnAppearAnimEnd would stop the very routine that is calling it.
  routine_ = {};  // this routine ends here; the count is a routine of its own
  OnAppearAnimEnd();
}

void StatisticCardController::OnAppearAnimEnd() {
  engine::Log::Info(gameObject().name());
  if (routine_) StopCoroutine(routine_);
  routine_ = StartCoroutine(Count());
}

engine::Routine StatisticCardController::Count() {
  ShowValue(0);
  co_await engine::WaitForSeconds{kCountDelay};
  for (int shown = 0; shown <= cardVal_;) {
    ShowValue(shown);
    const int left = cardVal_ - shown;
    // No step can pass the value: 25 runs 0, 4, 8, 10, 12, 14, 16, then by ones to 25. Once the
    // value is shown, the last step of 1 ends the loop.
    shown += left >= 21 ? 4 : left >= 11 ? 2 : 1;
    co_await engine::NextFrame{};
  }
}

void StatisticCardController::ShowValue(int value) {
  // shown_ starts at -1, so the first 0 is written too.
  if (value == shown_) return;
  shown_ = value;
  cardValText_->set_text(std::to_string(value));
}

}  // namespace progression
