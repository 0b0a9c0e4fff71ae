/*
 * Counts a number up on the main text one step a frame, then pops in an optional extra, waits, and
 * reports back through a callback. StartAnimation is the entry: it stops a count still running and
 * starts the Counting coroutine, whose handle in counting_ tells whether one is in progress.
 * Increment picks the step, so larger values don't take proportionally longer.
 */
#include "src/hud/HardModeTokensAnimation.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"

namespace hud {

namespace {
constexpr float kEndWait = 0.35f;    // seconds before onEnd
constexpr float kExtraScale = 5.0f;  // the extra's pop
constexpr float kExtraShrink = 0.25f;
}  // namespace

void HardModeTokensAnimation::BindWidgets(engine::WidgetTable& t) {
  t.Widget("mainValueText", &HardModeTokensAnimation::mainValueText_);
  t.Widget("addValueText", &HardModeTokensAnimation::addValueText_);
}

// Keeps the frame count low: 49 goes by 2 and takes 25 frames, 99 by 5 takes 20, 100 by 10 takes
// 10.
int HardModeTokensAnimation::Increment(int value) {
  if (value <= 10) return 10;
  if (value < 50) return 2;
  if (value < 100) return 5;
  return 10;
}

void HardModeTokensAnimation::StartAnimation(std::function<void()> onEnd, int value, int addValue) {
  // Two counts would write the same texts in turn. The stopped count's onEnd is not called.
  if (counting_) StopCoroutine(counting_);
  counting_ = StartCoroutine(Counting(std::move(onEnd), value, addValue));
}

engine::Routine HardModeTokensAnimation::Counting(std::function<void()> onEnd, int value, int addValue) {
  addValueText_->set_text("");
  addValueText_->gameObject().SetActive(false);
  const int step = Increment(value);
  for (int count = 0; count < value; count += step) {
    mainValueText_->set_text("x" + std::to_string(count));
    co_await engine::NextFrame{};
  }
  // The loop stops short of value, so the exact number is written here: 7 shows x0, then x7.
  mainValueText_->set_text("x" + std::to_string(value));
  if (addValue >= 1) {
    addValueText_->gameObject().SetActive(true);
    co_await engine::NextFrame{};
    engine::Transform& extra = addValueText_->transform();
    // The enlarged scale is set a frame before the tween starts, so the extra is seen shrinking
    // from 5 to 1.
    extra.set_localScale(engine::Vector3(kExtraScale));
    addValueText_->set_text(" + " + std::to_string(addValue));
    co_await engine::NextFrame{};
    engine::Tweens::Scale(extra, 1.0f, kExtraShrink);
  }
  co_await engine::WaitForSeconds{kEndWait};
  // Cleared before the callback, so an onEnd that starts another animation does not stop the
  // coroutine it is called from.
  counting_ = {};
  if (onEnd) onEnd();
}

}  // namespace hud
