#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/TempFolder.h"
#include "tests/window/GameRun.h"

namespace {

// The game run headless into a generated level, as a player gets there, to a spell's tooltip:
// every number a text asks for is answered on the way.
TEST(HeadlessTextsTest, ARunToTheGeneratedLevelLeavesNoTextParameterUnanswered) {
  testing_support::TempFolder device;
  const std::filesystem::path log = device.path() / "game.log";
  const std::vector<std::string> args = {"--headless", "--data-dir", (device.path() / "device").string(), "--scene",
                                         "Generated", "--then", "skill-tooltip", "--frames", "30"};
  ASSERT_EQ(RunProgram(GAME_PROGRAM, args, {"ASAN_OPTIONS=detect_leaks=0"}, log), 0);
  std::ifstream in(log);
  std::stringstream text;
  text << in.rdbuf();
  const std::string all = text.str();
  ASSERT_NE(all.find("arrived in Generated"), std::string::npos) << all.substr(all.size() > 3000 ? all.size() - 3000 : 0);
  for (const char* unanswered :
       {"no value for the text parameter", "Error in localization param", "Localization param not in the game yet"}) {
    const std::size_t at = all.find(unanswered);
    EXPECT_EQ(at, std::string::npos) << all.substr(at == std::string::npos ? 0 : at, 120);
  }
}

}  // namespace
