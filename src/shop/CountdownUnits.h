#pragma once
#include <string>

namespace shop {

// The unit labels of the shop's countdowns in the current language: the day and hour units of
// "tkTimeFormat" (split at ':') and "tkMinutes".
struct CountdownUnits {
  std::string days;
  std::string hours;
  std::string minutes;

  static CountdownUnits Load();
};

}  // namespace shop
