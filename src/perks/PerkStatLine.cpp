/*
 * Builds description lines as rich text: the translated term, the current value in one colour and,
 * when isShowAddValue is set, the next step in another. The methods differ in number format and in
 * whether the current value carries a plus sign.
 */
#include "src/perks/PerkStatLine.h"

#include "engine/Format.h"
#include "engine/loc/Localization.h"

namespace perks {

namespace {
constexpr std::string_view kValueColor = " <color=#F6FE00FF>";
// The plus belongs to this prefix, so callers append the bare number.
constexpr std::string_view kNextColor = " <color=#6DFE01FF>+";
constexpr std::string_view kEnd = "</color>";
}  // namespace

std::string PerkStatLine::Whole(std::string_view term, int full, int next, bool isShowAddValue) {
  std::string line = engine::Localization::Translate(term);
  // With full 12 and next 3 the line reads the term, then 12, then +3.
  line.append(kValueColor).append(std::to_string(full)).append(kEnd);
  if (isShowAddValue) line += NextStep(next);
  return line;
}

std::string PerkStatLine::Percent(std::string_view term, float full, float next, bool isShowAddValue, bool generalNext) {
  std::string line = engine::Localization::Translate(term);
  // A full of 0.25 reads +25%.
  line.append(kValueColor).append("+").append(engine::ToString(full * 100.0f, "F0")).append("%").append(kEnd);
  if (isShowAddValue) {
    line.append(kNextColor).append(engine::ToString(next * 100.0f, generalNext ? "" : "F0")).append("%").append(kEnd);
  }
  return line;
}

std::string PerkStatLine::Chance(std::string_view term, float full, float next, bool isShowAddValue) {
  std::string line = engine::Localization::Translate(term);
  // The general format keeps decimals that Percent would round away: 0.125 reads 12.5%.
  line.append(kValueColor).append(engine::ToString(full * 100.0f, "")).append("%").append(kEnd);
  if (isShowAddValue) line.append(kNextColor).append(engine::ToString(next * 100.0f, "")).append("%").append(kEnd);
  return line;
}

std::string PerkStatLine::NextStep(int next) {
  std::string step(kNextColor);
  return step.append(std::to_string(next)).append(kEnd);
}

}  // namespace perks
