#pragma once
#include <string>
#include <string_view>

namespace perks {

// The stat lines of signature-perk descriptions: the term's text, the value at the perk's level
// in yellow and, while the next upgrade can be paid, its next step in green.
class PerkStatLine {
 public:
  static std::string Whole(std::string_view term, int full, int next, bool isShowAddValue);
  // A fraction shown as a percentage with no decimals; generalNext shows the next step in the
  // general number format (2.5 for a step of 0.025) instead.
  static std::string Percent(std::string_view term, float full, float next, bool isShowAddValue, bool generalNext = false);
  // A fraction as a percentage in the general number format, with no sign before the value.
  static std::string Chance(std::string_view term, float full, float next, bool isShowAddValue);
  // " <color=#6DFE01FF>+N</color>", for a line that adds its next step by its own rule.
  static std::string NextStep(int next);
};

}  // namespace perks
