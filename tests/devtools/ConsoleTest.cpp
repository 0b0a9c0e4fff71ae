/*
 * Types command lines into the in-game console and checks what it writes, what it changes on the
 * hero and what it keeps as history. The Console fixture enters an offline run, then takes the
 * console from the run HUD and the hero from GameManager. Its tests send lines through Type, or
 * through Written to get just the new text. The history test builds a bare console outside the
 * fixture, because it has to restart the client between writing and reading.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "engine/Context.h"
#include "engine/DeviceSettings.h"
#include "engine/GameObject.h"
#include "engine/input/InputState.h"
#include "engine/input/KeyCode.h"
#include "src/devtools/DeveloperSetting.h"
#include "src/devtools/console/ConsolePanelController.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/stats/PlayerParams.h"
#include "src/run/GameManager.h"
#include "src/shop/GoldController.h"
#include "tests/support/OfflineRunLevel.h"
#include "tests/support/TestWorld.h"

namespace {

using devtools::ConsolePanelController;

ConsolePanelController& Type(ConsolePanelController& console, const std::string& line) {
  // The text is set first, since FindTheCommand takes no argument and works on what the console
  // holds.
  console.set_consolInput(line);
  console.FindTheCommand();
  return console;
}

// One player alone in an offline run, with the run HUD's console and the developer setting on.
class Console : public ::testing::Test {
 protected:
  void SetUp() override {
    devtools::DeveloperSetting::SetOn(true);
    ASSERT_TRUE(testing_support::EnterOfflineRunLevel(world));
    console = ConsolePanelController::Get();
    ASSERT_NE(console, nullptr) << "the run HUD carries the console";
    hero = run::GameManager::Get().GetCurrentPlayer();
  }
  // What one line wrote.
  std::string Written(const std::string& line) {
    // The old length marks where the new text starts. This holds while the output stays within its
    // line limit: once lines are cut from the front, the offset no longer points at the new text.
    const std::size_t before = console->output().size();
    Type(*console, line);
    return console->output().substr(before);
  }

  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  ConsolePanelController* console = nullptr;
  engine::GameObject* hero = nullptr;
};

TEST_F(Console, GodmodeGivesTheOwnHeroFullHealthOfAHundredThousandAndThatSkillPower) {
  auto* params = player::PlayerParams::GetPlayerParams(hero);
  auto* health = player::PlayerHealth::GetPlayerHealth(hero);
  ASSERT_TRUE(params && health);
  // Halved first, so that the health check below proves a refill and not just a raised maximum.
  health->SetHealth(health->health() / 2);
  EXPECT_EQ(Written("godmode"), "godmode ON \n");
  EXPECT_FLOAT_EQ(params->maxHp.baseValue, 100000.0f);
  EXPECT_EQ(health->health(), static_cast<int>(params->maxHp.GetValue()));
  EXPECT_FLOAT_EQ(params->skillPower.GetValue(), 100000.0f);
}

// What a line writes, word for word; bad arguments change nothing.
TEST_F(Console, LinesWriteTheirEchoOrTheirParseError) {
  auto* gold = hero->GetComponent<shop::GoldController>();
  ASSERT_NE(gold, nullptr);
  gold->set_goldval(7);
  struct Row {
    const char* line;
    const char* written;
  };
  // The rows tell close cases apart. Three spaces give an empty command name and an error, while a
  // wholly empty line writes nothing, as the next test shows. A second space before the 5 makes
  // the parameter count wrong, though getmana with one space and a number is accepted further
  // down.
  const Row rows[] = {
      {"foo", "The command <foo> not found\n"},
      {"FOO bar", "The command <foo> not found\n"},
      {"   ", "The command <> not found\n"},
      {"setgold x", "Wrong parametr <x>\n"},
      {"setgold 1.5", "Wrong parametr <1.5>\n"},
      {"getmana  5", "Wrong number of parametrs\n"},
      {"setgold", "Wrong number of parametrs\n"},
      {"finishroom now", "Wrong number of parametrs\n"},
  };
  for (const Row& row : rows) EXPECT_EQ(Written(row.line), row.written) << row.line;
  EXPECT_EQ(gold->goldval(), 7) << "no bad line set the gold";
  EXPECT_EQ(Written("SETGOLD 250"), "setgold 250\n") << "the word runs in capitals and echoes lower-cased";
  EXPECT_EQ(gold->goldval(), 250);
  EXPECT_TRUE(console->consolInput().empty());
}

TEST_F(Console, AnEmptyLineIsNotKeptAndSilentCommandsLeaveTheLineAsTyped) {
  const std::size_t lines = console->logList().size();
  EXPECT_EQ(Written(""), "");
  EXPECT_EQ(console->logList().size(), lines);
  // This command runs without writing, and its text stays in the input; setgold above left the
  // input empty.
  EXPECT_EQ(Written("openfinalportal"), "");
  EXPECT_EQ(console->consolInput(), "openfinalportal");
}

TEST_F(Console, OutputTheTextAppendsAsGivenAndEmptiesTheCommandLine) {
  Type(*console, "foo");
  console->set_consolInput("half typed");
  console->OutputTheText("join request");
  EXPECT_EQ(console->output(), "The command <foo> not found\njoin request");
  EXPECT_TRUE(console->consolInput().empty());
}

// The output keeps its last lines only, however long the console stays open.
TEST_F(Console, TheOutputKeepsItsLast100Lines) {
  for (int i = 0; i < 150; ++i) console->OutputTheText("line " + std::to_string(i) + "\n");
  const std::string& output = console->output();
  EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), ConsolePanelController::kOutputLines);
  EXPECT_TRUE(output.starts_with("line 50\n")) << output.substr(0, 40);
  EXPECT_TRUE(output.ends_with("line 149\n"));
  console->OutputTheText("no break");
  EXPECT_TRUE(console->output().starts_with("line 51\n")) << "a tail without a line break is a line too";
}

// Up walks back from the newest line, Down forward again and past the newest empties the line.
TEST_F(Console, UpAndDownWalkTheHistory) {
  for (const char* line : {"getmana 1", "getmana 2", "getmana 3"}) Type(*console, line);
  // One step sees the key down and one sees it released, so that the next press of the same key
  // counts as a new one.
  const auto press = [&](engine::KeyCode key) {
    engine::InputState::Get().PressKey(key);
    world.Step();
    engine::InputState::Get().ReleaseKey(key);
    world.Step();
    return console->consolInput();
  };
  using K = engine::KeyCode;
  EXPECT_EQ(press(K::UpArrow), "getmana 3");
  EXPECT_EQ(press(K::UpArrow), "getmana 2");
  // The first Down after two Ups gives getmana 2 again and does not move on yet; the next Down
  // does.
  EXPECT_EQ(press(K::DownArrow), "getmana 2");
  EXPECT_EQ(press(K::DownArrow), "getmana 3");
  EXPECT_EQ(press(K::DownArrow), "");
  // Return runs what Up brought back.
  press(K::UpArrow);
  const std::size_t before = console->output().size();
  press(K::Return);
  EXPECT_EQ(console->output().substr(before), "getmana 3\n");
}

// The history outlives the launch: the last 20 of 25 lines, oldest first, read back and the keys
// taken away as they are read.
TEST(ConsoleHistory, TheLast20LinesSurviveARestart) {
  testing_support::TestWorld world;
  {
    engine::ContextScope scope(world.client(0));
    devtools::DeveloperSetting::SetOn(true);
    auto& console = engine::GameObject::Create("Console").AddComponent<ConsolePanelController>();
    for (int i = 0; i < 25; ++i) Type(console, "line" + std::to_string(i));
  }
  world.Restart(0);
  engine::ContextScope scope(world.client(0));
  // Lines line0 to line24 were typed; dropping 25 - 20 = 5 of them leaves line5 under key 0 and
  // line24 under key 19.
  EXPECT_EQ(engine::DeviceSettings::GetInt("logCount"), 20);
  EXPECT_EQ(engine::DeviceSettings::GetString("0"), "line5");
  EXPECT_EQ(engine::DeviceSettings::GetString("19"), "line24");
  EXPECT_FALSE(engine::DeviceSettings::HasKey("20"));
  // The stored keys are checked above, before this component exists, because creating it reads
  // them into logList and deletes them. No frame has to run for that.
  auto& console = engine::GameObject::Create("Console").AddComponent<ConsolePanelController>();
  ASSERT_EQ(console.logList().size(), 20u);
  EXPECT_EQ(console.logList().front(), "line5");
  EXPECT_EQ(console.logList().back(), "line24");
  EXPECT_FALSE(engine::DeviceSettings::HasKey("logCount"));
  EXPECT_FALSE(engine::DeviceSettings::HasKey("0"));
}

}  // namespace
