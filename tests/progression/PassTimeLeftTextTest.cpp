#include <gtest/gtest.h>

#include "src/progression/battlepass/PassTimeLeftText.h"

namespace {

TEST(PassTimeLeftText, PicksTheUnitsByTheTimeLeft) {
  const shop::CountdownUnits units{"D", "H", "Min"};
  struct Case {
    double hours;
    const char* text;
  };
  const Case cases[] = {
      {0.5, "30Min"},        // no day, no hour: minutes
      {24.0, "1D "},         // a whole day with 0 hours keeps the blank
      {2 * 24 + 5.5, "2D 5H"},
      {3.25, "3H"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(progression::PassTimeLeftText(engine::TimeSpan::FromHours(c.hours), units), c.text) << c.hours;
  }
}

}  // namespace
