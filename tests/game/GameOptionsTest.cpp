/*
 * Checks how the command line is turned into GameOptions: first a full set of good values, then
 * the defaults, then bad input. Parse reports a problem through the error text of its result,
 * which is empty on success.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/game/GameOptions.h"

TEST(GameOptionsTest, WindowSceneAndDataFolderAreReadAndBadValuesNamed) {
  const GameOptions o = GameOptions::Parse({"--window", "720x1280", "--scene", "\xD0\xA1itadel", "--data-dir", "/tmp/device",
                                            "--frames", "5", "--screenshot", "shot.png", "--hero-level", "3",
                                            "--desktop-store", "Ann", "--debug-overlay", "--date", "2026-12-31"});
  EXPECT_EQ(o.error, "");
  EXPECT_EQ(o.windowWidth, 720);
  EXPECT_EQ(o.windowHeight, 1280);
  EXPECT_EQ(o.scene, "\xD0\xA1itadel");
  EXPECT_EQ(o.dataFolder, "/tmp/device");
  EXPECT_EQ(o.frames, 5);
  EXPECT_EQ(o.heroLevel, 3);
  EXPECT_EQ(o.desktopPersona, "Ann");
  EXPECT_TRUE(o.debugOverlay);
  // 1798675200 is midnight UTC of that day, and 12 × 3600 = 43200 seconds more give noon.
  EXPECT_EQ(o.servers.clockStart, 1798718400) << "noon UTC of the day";
  const GameOptions defaults = GameOptions::Parse({});
  EXPECT_FALSE(defaults.debugOverlay) << "no sprite names or colliders in a screenshot unless asked";
  EXPECT_EQ(defaults.windowWidth, 1280);
  EXPECT_EQ(defaults.windowHeight, 720);
  EXPECT_EQ(defaults.desktopPersona, "") << "no desktop store unless asked";
  EXPECT_EQ(defaults.servers.clockStart, 0) << "the wall clock unless asked";

  // One command line that must be refused, with the text its message has to begin with; args must
  // not be empty, as the failure output prints its first entry.
  struct Bad {
    std::vector<std::string> args;
    const char* error;  // the start of the message
  };
  // The window cases cover a missing half, zero, a negative, a too large number and trailing text.
  // -720x1280 is still taken as the value of --window despite its dash. In the --headless case
  // --frames comes after --screenshot and still counts, so the complaint is about the window.
  // 2026-02-30 has the right form but is no day of the calendar.
  const Bad bad[] = {
      {{"--window", "720"}, "--window needs WIDTHxHEIGHT"},
      {{"--window", "720x"}, "--window needs WIDTHxHEIGHT"},
      {{"--window", "0x1280"}, "--window needs WIDTHxHEIGHT"},
      {{"--window", "-720x1280"}, "--window needs WIDTHxHEIGHT"},
      {{"--window", "99999x720"}, "--window needs WIDTHxHEIGHT"},
      {{"--window", "720x1280px"}, "--window needs WIDTHxHEIGHT"},
      {{"--window"}, "--window needs a size"},
      {{"--scene", "Citadel"}, "--scene: no road to 'Citadel'"},  // the hub's first letter is Cyrillic
      {{"--scene"}, "--scene needs a scene name"},
      {{"--data-dir", ""}, "--data-dir needs a folder"},
      {{"--frames", "five"}, "--frames needs a whole number"},
      {{"--screenshot", "shot.png"}, "--screenshot needs --frames N"},
      {{"--screenshot", "shot.png", "--frames", "1", "--headless"}, "--screenshot needs a window"},
      {{"--hero-level", "1"}, "--hero-level needs a level of 2 or more"},
      {{"--hero-level"}, "--hero-level needs a level"},
      {{"--fullscreen"}, "unknown option '--fullscreen'"},
      {{"--desktop-store"}, "--desktop-store needs a persona name"},
      {{"--second-player", "--scene", "MainMenu"}, "--second-player joins a run: it needs --scene Generated"},
      {{"--date", "31.12.2026"}, "--date needs a day as YYYY-MM-DD"},
      {{"--date", "2026-02-30"}, "--date needs a day as YYYY-MM-DD"},
      {{"--date", "2026-12-31", "--server", "game.example"}, "--date sets the in-process servers' clock"},
  };
  for (const Bad& b : bad) {
    const std::string error = GameOptions::Parse(b.args).error;
    // rfind with position 0 can match only at the start, so this compares a prefix and leaves the
    // rest of the message free.
    EXPECT_EQ(error.rfind(b.error, 0), 0u) << b.args.front() << ": " << error;
  }
}
