/*
 * Checks that events sent to a tree wake a waiting task, reach registered listeners, and no longer
 * reach those of a replaced tree.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/bt/TreeFixture.h"

using namespace engine::bt;
using bt_tests::TreeFixture;

namespace {

// The waiting task adds nothing to the journal, so an empty journal means the sequence has not yet
// got past it.
const char* kEventTree = R"({"root": {"task": "Sequence", "children": [
  {"task": "WaitForEvent", "eventName": "Agro"},
  {"task": "Scripted", "label": "fight", "result": "Running"}
]}})";

TEST(EventTest, ATaskWaitsForTheEventSentToItsTree) {
  TreeFixture f(kEventTree);
  f.tree().EnableTree();
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(f.TickJournal().empty());
  f.tree().SendEvent("Damaged");  // another event
  EXPECT_TRUE(f.TickJournal().empty());
  f.tree().SendEvent("Agro");
  EXPECT_EQ(f.TickJournal(), (std::vector<std::string>{"fight:start", "fight:update"}));
}

TEST(EventTest, AnEventSentRightAfterEnablingCountsOnTheFirstTick) {
  TreeFixture f(kEventTree);
  f.tree().SendEvent("Agro");  // the tree is not enabled yet: ignored
  f.tree().EnableTree();
  EXPECT_TRUE(f.TickJournal().empty());
  f.tree().SendEvent("Agro");
  f.tree().SendEvent("Agro");
  // Two events before one tick count as one: fight starts and updates once, which makes two lines.
  EXPECT_EQ(f.TickJournal().size(), 2u);
}

TEST(EventTest, ListenersCanBeRemoved) {
  TreeFixture f(kEventTree);
  f.tree().EnableTree();
  int heard = 0;
  const auto id = f.tree().RegisterEvent("Damaged", [&] { ++heard; });
  f.tree().SendEvent("Damaged");
  // The id returned on registration is what removes the listener, so the second event leaves the
  // count at 1.
  f.tree().UnregisterEvent(id);
  f.tree().SendEvent("Damaged");
  EXPECT_EQ(heard, 1);
}

}  // namespace

namespace {

TEST(EventTest, ANewTreeDropsTheListenersOfTheOldOne) {
  TreeFixture f(kEventTree);
  f.tree().EnableTree();
  // Replaces the asset while the old task is still waiting for "Agro".
  f.tree().SetAsset(bt_tests::Asset(R"({"root": {"task": "Wait"}})"));
  f.tree().EnableTree();
  f.tree().SendEvent("Agro");  // the old waiting task is gone; nothing may reach it
  f.Tick();
  EXPECT_EQ(f.tree().lastStatus(), TaskStatus::Running);
}

}  // namespace
