#pragma once
#include <string>
#include <string_view>

namespace shop {

// The unit labels of the shop's countdowns in the current language: the day and hour units of
// "tkTimeFormat" (split at ':') and "tkMinutes".
struct CountdownUnits {
  std::string days;
  std::string hours;
  std::string minutes;

  static CountdownUnits Load();
};

// The n-th unit (from 0) of a "tkTimeFormat" text split at ':'; empty past the last.
std::string TimeFormatUnit(std::string_view format, int n);

}  // namespace shop
