#pragma once
#include <string>

namespace social {

// The rule every nickname keeps: 3 to 10 characters, a Latin letter first, then word characters
// only (letters and decimal digits of any script, combining marks, the underscore). So no name
// carries a messaging separator ("|", "+", ":", ", ", "->") or markup to other players.
class NameRule {
 public:
  // The warning term of the first check the name fails, in the order long, short, first
  // character, other characters; empty when it passes (as the empty name does).
  static std::string Warning(const std::string& name);
};

}  // namespace social
