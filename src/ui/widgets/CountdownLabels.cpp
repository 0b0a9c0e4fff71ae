/*
 * Shows the time left on one of two labels and hides the other: minutes and seconds while there is
 * time, then a shrinking number with a tick sound for the last ten seconds. Either label may be
 * null.
 */
#include "src/ui/widgets/CountdownLabels.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Transform.h"
#include "engine/audio/AudioManager.h"
#include "engine/loc/Localization.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

namespace ui {

namespace {

// Piece index of text split at ':', empty when it has fewer.
std::string Piece(std::string_view text, int index) {
  // Each round cuts off one piece with its colon: for "a:b:c:d", index 2 gives "c" and index 4
  // gives an empty string.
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

void CountdownLabels::Show(engine::Text* timerText, engine::Text* endTimerText, int minutes, int seconds) {
  // 0:11 still uses the normal label and 0:10 is the first on the end label; 1:05 stays normal
  // because of its minute.
  if (minutes >= 1 || seconds >= 11) {
    if (endTimerText) endTimerText->gameObject().SetActive(false);
    if (!timerText) return;
    const std::string format = engine::Localization::Translate("tkTimeFormat");
    const std::string M = Piece(format, 2);
    const std::string S = Piece(format, 3);
    timerText->gameObject().SetActive(true);
    std::string text;
    AppendTwoDigits(text, minutes);
    text += "<size=23>" + M + "</size>:";
    AppendTwoDigits(text, seconds);
    text += "<size=23>" + S;
    timerText->set_text(std::move(text));
    return;
  }
  if (timerText) timerText->gameObject().SetActive(false);
  if (endTimerText) {
    endTimerText->gameObject().SetActive(true);
    endTimerText->set_text(std::to_string(seconds));
    engine::Transform& shown = endTimerText->transform();
    // Each call sets the large scale again before shrinking to 1, so each new number gets its own
    // beat.
    shown.set_localScale(engine::Vector3(kEndTextScale));
    engine::Tweens::Scale(shown, 1.0f, kEndTextShrinkSeconds);
  }
  if (engine::AudioManager::Exists()) engine::AudioManager::Get().Play(kTickSound);
}

}  // namespace ui
