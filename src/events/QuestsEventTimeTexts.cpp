/*
 * Builds the countdown texts of the quests event: a one-off string for a waiting day, and a
 * routine that keeps an ends-in text current until the end date. The routine measures the time
 * left against UTC after each wait, so errors in the waits do not add up.
 */
#include "src/events/QuestsEventTimeTexts.h"

#include <utility>

#include "engine/loc/Localization.h"
#include "engine/ui/Text.h"
#include "src/core/time/TimeManager.h"
#include "src/offers/OfferTimerText.h"

namespace events {
namespace {

constexpr float kEndsInMinuteStep = 60.0f;
constexpr float kEndsInSecondStep = 1.0f;

void ShowEndsIn(engine::Text* text, engine::TimeSpan left, engine::Color words, core::TimeStringFormat format) {
  if (text) text->set_text(core::TimeManager::GetEndsInLocalizedTimeText(left, words, engine::Color::white, format));
}

}  // namespace

std::string QuestDayCountdownText(engine::TimeSpan left) {
  return engine::Localization::Translate("tkWillBeAvailableIn") + " " + offers::OfferTimerText::Build(left, ":", true);
}

// Each text shows the time measured before its wait, as the day rows' countdown does.
engine::Routine QuestsEventEndsIn(engine::Ref<engine::Text> text, engine::DateTime endDate, engine::Color wordsColor,
                                  std::function<void()> onEnd) {
  engine::TimeSpan left = endDate - core::TimeManager::GetUtcNow();
  ShowEndsIn(text.get(), left, wordsColor, core::TimeStringFormat::DHM);
  // An end date already past shows its text once and goes straight to onEnd.
  while (left.TotalSeconds() > 0) {
    // With 1 min 20 s left it waits 60 s, then goes on in steps of one second for the last 20.
    if (left.Hours() != 0 || left.Minutes() != 0) {
      co_await engine::WaitForSeconds{kEndsInMinuteStep};
      ShowEndsIn(text.get(), left, wordsColor, core::TimeStringFormat::DHM);
    } else {
      co_await engine::WaitForSeconds{kEndsInSecondStep};
      ShowEndsIn(text.get(), left, wordsColor, core::TimeStringFormat::MS);
    }
    left = endDate - core::TimeManager::GetUtcNow();
  }
  if (onEnd) onEnd();
}

}  // namespace events
