#include "src/modes/timemode/TimeModeTimerUI.h"

#include <cstddef>
#include <string_view>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "engine/audio/AudioManager.h"
#include "engine/loc/Localization.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/modes/timemode/TimeModeController.h"
#include "src/modes/timemode/TimeModeEvents.h"

namespace modes {

namespace {

// Piece index of text split at ':', empty when it has fewer.
std::string Piece(std::string_view text, int index) {
  for (int i = 0; i < index; ++i) {
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) return {};
    text.remove_prefix(colon + 1);
  }
  return std::string(text.substr(0, text.find(':')));
}

void AppendTwoDigits(std::string& out, int value) {
  if (value < 10) out += '0';
  out += std::to_string(value);
}

}  // namespace

void TimeModeTimerUI::BindWidgets(engine::WidgetTable& t) {
  t.Widget("timerText", &TimeModeTimerUI::timerText_);
  t.Widget("endTimerText", &TimeModeTimerUI::endTimerText_);
}

void TimeModeTimerUI::Awake() {
  if (timerText_) timerText_->set_text({});
  if (endTimerText_) endTimerText_->gameObject().SetActive(false);
  subs_.Add<OnTimeModeLevelTimerUpdateEvent>(this, &TimeModeTimerUI::OnTimerUpdate);
}

void TimeModeTimerUI::OnDestroy() { subs_.Clear(); }

void TimeModeTimerUI::OnTimerUpdate() {
  const std::string format = engine::Localization::Translate("tkTimeFormat");
  M = Piece(format, 2);
  S = Piece(format, 3);
  const TimeModeController* controller = engine::Singleton<TimeModeController>::Get();
  const auto [minutes, seconds] = controller ? controller->GetTime() : std::pair<int, int>{0, 0};
  if (minutes >= 1 || seconds >= 11) {
    if (endTimerText_) endTimerText_->gameObject().SetActive(false);
    if (!timerText_) return;
    timerText_->gameObject().SetActive(true);
    std::string text;
    AppendTwoDigits(text, minutes);
    text += "<size=23>" + M + "</size>:";
    AppendTwoDigits(text, seconds);
    text += "<size=23>" + S;
    timerText_->set_text(std::move(text));
    return;
  }
  if (timerText_) timerText_->gameObject().SetActive(false);
  if (endTimerText_) {
    endTimerText_->gameObject().SetActive(true);
    endTimerText_->set_text(std::to_string(seconds));
    engine::Transform& shown = endTimerText_->transform();
    shown.set_localScale(engine::Vector3(kEndTextScale));
    engine::Tweens::Scale(shown, 1.0f, kEndTextShrinkSeconds);
  }
  if (engine::AudioManager::Exists()) engine::AudioManager::Get().Play(kTickSound);
}

}  // namespace modes
