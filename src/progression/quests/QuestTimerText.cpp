/*
 * Composes a refresh label from a translated term and the time left, taking the unit names from
 * one colon-separated translation.
 */
#include "src/progression/quests/QuestTimerText.h"

#include <vector>

#include "engine/loc/Localization.h"

namespace progression {
namespace {

// Splits at each colon, so "d:h:m" gives "d", "h" and "m".
std::vector<std::string> Units() {
  std::vector<std::string> parts;
  const std::string format = engine::Localization::Translate("tkTimeFormat");
  std::size_t start = 0;
  for (std::size_t colon = format.find(':'); ; colon = format.find(':', start)) {
    parts.push_back(format.substr(start, colon == std::string::npos ? std::string::npos : colon - start));
    if (colon == std::string::npos) break;
    start = colon + 1;
  }
  // Build reads units 1 and 2 by index; a format with fewer parts is padded with empty strings.
  parts.resize(3);
  return parts;
}

}  // namespace

std::string QuestTimerText::Build(engine::TimeSpan left, std::string_view term, bool lineBreak) {
  if (left.Ticks() <= 0) return {};
  const std::vector<std::string> units = Units();
  // With those units, 5 hours and 7 minutes become "5h 7m"; units[0] goes unused.
  const std::string time =
      std::to_string(left.Hours()) + units[1] + " " + std::to_string(left.Minutes()) + units[2];
  std::string text = engine::Localization::Translate(term);
  for (std::size_t at = text.find("[N]"); at != std::string::npos; at = text.find("[N]", at)) {
    text.replace(at, 3, kTimeColor);
  }
  return text + (lineBreak ? "\n" : " ") + time;
}

}  // namespace progression
