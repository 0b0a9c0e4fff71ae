/*
 * Checks that UTF-8 text in Latin and Cyrillic letters takes its capitals whatever the current
 * language, while digits, ß, Hangul and malformed bytes pass through unchanged; the i in the
 * Turkish sample becomes a plain I.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/loc/UpperCase.h"

namespace {

TEST(UpperCase, EveryLanguagesLettersTakeTheirCapitalsAndTheRestStays) {
  struct Case {
    const char* text;
    const char* upper;
  };
  const Case cases[] = {
      {"Enter the new world 2", "ENTER THE NEW WORLD 2"},
      {"Défi héroïque, ÿ", "DÉFI HÉROÏQUE, Ÿ"},
      {"Straße", "STRAßE"},
      {"Son direniş, ığ", "SON DIRENIŞ, IĞ"},
      {"Łódź, ń, ž", "ŁÓDŹ, Ń, Ž"},
      {"Последний рубеж, ёж", "ПОСЛЕДНИЙ РУБЕЖ, ЁЖ"},
      {"최후의 저항", "최후의 저항"},
      {"a\xFF" "b\xC3", "A\xFF" "B\xC3"},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::UpperCase(c.text), c.upper) << c.text;
}

}  // namespace
