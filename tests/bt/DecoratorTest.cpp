/*
 * Checks how each decorator changes the result of its single child and how often it lets that
 * child run. The child's result is read from a shared variable, so a test can change it between
 * ticks. Updates counts the child's runs in the journal, while lastStatus shows what the decorator
 * reported for them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/bt/Task.h"
#include "tests/bt/TreeFixture.h"

using namespace engine::bt;
using bt_tests::TreeFixture;
using Lines = std::vector<std::string>;

namespace {

// A tree of one decorator (its fields given as JSON members) over a child whose result is the
// shared string "result".
std::string Decorated(const std::string& decorator, const std::string& fields, const std::string& result,
                      bool restart = false) {
  // The fields are pasted directly before "children", so a non-empty text must end with its own
  // comma, as in "count": 3, for the Repeater.
  return R"({"variables": [{"name": "result", "type": "String", "value": ")" + result +
         R"("}], "restartWhenComplete": )" + (restart ? "true" : "false") + R"(, "root": {"task": ")" + decorator +
         R"(", )" + fields + R"( "children": [{"task": "Scripted", "label": "child", "result": {"shared": "result"}}]}})";
}

// Adds one for each exact "child:update" line; start and end lines add nothing.
int Updates(const Lines& lines) {
  int n = 0;
  for (const auto& l : lines) n += l == "child:update";
  return n;
}

TEST(DecoratorTest, InverterSwapsSuccessAndFailure) {
  const std::vector<std::pair<const char*, TaskStatus>> cases = {
      {"Success", TaskStatus::Failure}, {"Failure", TaskStatus::Success}, {"Running", TaskStatus::Running}};
  for (const auto& [result, expected] : cases) {
    TreeFixture f(Decorated("Inverter", "", result));
    f.tree().EnableTree();
    f.Tick();
    EXPECT_EQ(f.tree().lastStatus(), expected) << result;
  }
}

// With a count of 3, the first two ticks each run the child once and report Running; the third run
// reports Success, giving three updates over three ticks.
TEST(DecoratorTest, RepeaterRunsItsChildCountTimesOnePerTick) {
  TreeFixture f(Decorated("Repeater", R"("count": 3,)", "Success"));
  f.tree().EnableTree();
  int updates = 0;
  for (int tick = 0; tick < 2; ++tick) {
    updates += Updates(f.TickJournal());
    EXPECT_EQ(f.tree().lastStatus(), TaskStatus::Running);
  }
  updates += Updates(f.TickJournal());
  EXPECT_EQ(f.tree().lastStatus(), TaskStatus::Success);
  EXPECT_EQ(updates, 3);
}

// Without endOnFailure a failing child is simply run again, so five ticks give five updates and
// the status stays Running.
TEST(DecoratorTest, RepeaterEndsOnFailureOnlyWhenAsked) {
  TreeFixture ending(Decorated("Repeater", R"("repeatForever": true, "endOnFailure": true,)", "Failure"));
  ending.tree().EnableTree();
  ending.Tick();
  EXPECT_EQ(ending.tree().lastStatus(), TaskStatus::Failure);

  TreeFixture forever(Decorated("Repeater", R"("repeatForever": true,)", "Failure"));
  forever.tree().EnableTree();
  int updates = 0;
  for (int tick = 0; tick < 5; ++tick) updates += Updates(forever.TickJournal());
  EXPECT_EQ(forever.tree().lastStatus(), TaskStatus::Running);
  EXPECT_EQ(updates, 5);
}

TEST(DecoratorTest, UntilFailureRepeatsSuccessesAndReportsTheFailure) {
  TreeFixture f(Decorated("UntilFailure", "", "Success"));
  f.tree().EnableTree();
  f.Tick();
  f.Tick();
  EXPECT_EQ(f.tree().lastStatus(), TaskStatus::Running);
  f.tree().SetVariableValue("result", "Failure");
  f.Tick();
  EXPECT_EQ(f.tree().lastStatus(), TaskStatus::Failure);
}

// Restarting is needed here: each tick must enter the decorator afresh, both to see it refuse and
// to see it let the child through again.
TEST(DecoratorTest, CooldownFailsWithoutRunningTheChildUntilTheDurationHasPassed) {
  TreeFixture f(Decorated("Cooldown", R"("duration": 1.0,)", "Success", true));
  f.tree().EnableTree();
  EXPECT_EQ(Updates(f.TickJournal()), 1);
  EXPECT_EQ(f.tree().lastStatus(), TaskStatus::Success);
  EXPECT_EQ(Updates(f.TickJournal()), 0);
  EXPECT_EQ(f.tree().lastStatus(), TaskStatus::Failure);
  bt_tests::Journal().clear();
  // The child can run again about one second after its first run, and then not until about two, so
  // 1.5 seconds leave room for exactly one run.
  f.context().RunFor(1.5);
  EXPECT_EQ(Updates(bt_tests::Journal()), 1);  // once the second had passed, then cooling down again
}

}  // namespace
