#pragma once
#include <stdexcept>
#include <string>

#include "engine/DateTime.h"
#include "engine/Format.h"
#include "engine/Log.h"

namespace events {

// A translated format filled in; a translation that does not format is shown as it is, logged.
template <class... A>
std::string FormatTranslation(const std::string& text, const A&... args) {
  try {
    return engine::Format(text, args...);
  } catch (const std::invalid_argument& error) {
    engine::Log::Error("The text \"" + text + "\" does not format: " + error.what());
    return text;
  }
}

// A chest event view's time left: the days term with days and hours while a day or more is left,
// else the hours term with hours and minutes (0 and 0 once the time is over).
std::string GameEventChestTimeText(engine::TimeSpan timeLeft, const char* daysTerm, const char* hoursTerm);

}  // namespace events
