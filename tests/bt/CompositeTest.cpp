/*
 * Builds small behaviour trees from JSON and checks which children a composite runs, in what
 * order, and what status the tree ends a tick with. Leaf and Tree assemble the JSON, TreeFixture
 * turns it into a tree, and scripted leaves write lines such as "a:start" or "b:update" to a
 * journal. A test enables the tree, ticks it, then compares the journal of that tick with an exact
 * list. An exact list also catches children that ran when they should not have, which the final
 * status alone would miss.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/bt/Task.h"
#include "tests/bt/TreeFixture.h"

using namespace engine::bt;
using bt_tests::TreeFixture;
using Lines = std::vector<std::string>;

namespace {

// Label and result are pasted into the JSON unescaped, so neither may contain a quote or a
// backslash. The label becomes the part before the colon in the journal lines.
std::string Leaf(const std::string& label, const std::string& result) {
  return R"({"task": "Scripted", "label": ")" + label + R"(", "result": ")" + result + R"("})";
}

// Restarting is on by default here, so a finished tree runs again on the next tick. Tests that
// expect ":complete" lines from a tree finishing by itself pass false.
std::string Tree(const std::string& root, const std::string& variables = "[]", bool restart = true) {
  return R"({"variables": )" + variables + R"(, "restartWhenComplete": )" + (restart ? "true" : "false") +
         R"(, "root": )" + root + "}";
}

struct OrderCase {
  const char* composite;
  std::vector<const char*> results;
  TaskStatus expected;
  Lines updated;  // the children that ran, in order
};

TEST(CompositeTest, SequenceAndSelectorStopWhereTheirRuleSays) {
  const std::vector<OrderCase> cases = {
      {"Sequence", {"Success", "Success"}, TaskStatus::Success, {"a", "b"}},
      {"Sequence", {"Success", "Failure", "Success"}, TaskStatus::Failure, {"a", "b"}},
      {"Sequence", {"Success", "Running", "Success"}, TaskStatus::Running, {"a", "b"}},
      {"Selector", {"Failure", "Failure"}, TaskStatus::Failure, {"a", "b"}},
      {"Selector", {"Failure", "Success", "Failure"}, TaskStatus::Success, {"a", "b"}},
      {"Selector", {"Running", "Success"}, TaskStatus::Running, {"a"}},
  };
  for (const OrderCase& c : cases) {
    std::string children;
    // There are three labels, so a case may list at most three results; a fourth would read past
    // this array.
    const char* labels[] = {"a", "b", "c"};
    for (std::size_t i = 0; i < c.results.size(); ++i) {
      // The comma goes before each child except the first, which keeps the array valid JSON.
      children += (i ? "," : "") + Leaf(labels[i], c.results[i]);
    }
    TreeFixture f(Tree(R"({"task": ")" + std::string(c.composite) + R"(", "children": [)" + children + "]}"));
    f.tree().EnableTree();
    Lines updated;
    for (const std::string& line : f.TickJournal()) {
      // Keeps only the updates and cuts each line at its colon, so "b:update" becomes "b". Starts
      // and ends are left to the other tests.
      if (line.ends_with(":update")) updated.push_back(line.substr(0, line.find(':')));
    }
    // The reference points into the vector, so subtracting its start gives the index of the
    // failing case.
    EXPECT_EQ(f.tree().lastStatus(), c.expected) << c.composite << " case " << &c - cases.data();
    EXPECT_EQ(updated, c.updated) << c.composite << " case " << &c - cases.data();
  }
}

TEST(CompositeTest, RunningChildResumesWithoutRestartingEarlierOnes) {
  TreeFixture f(Tree(R"({"task": "Sequence", "children": [)" + Leaf("a", "Success") + "," + Leaf("b", "Running") + "]}"));
  f.tree().EnableTree();
  EXPECT_EQ(f.TickJournal(), (Lines{"a:start", "a:update", "a:end", "b:start", "b:update"}));
  // The second tick goes straight back to b: a is not run again, and b gets no second start
  // because it never ended.
  EXPECT_EQ(f.TickJournal(), (Lines{"b:update"}));
}

TEST(CompositeTest, FinishedTreeRestartsOrStopsAsTheFileSays) {
  const std::string root = R"({"task": "Sequence", "children": [)" + Leaf("a", "Success") + "]}";
  TreeFixture restarting(Tree(root));
  restarting.tree().EnableTree();
  restarting.Tick();
  // The second tick shows a full new run without "a:complete": that line is written when the tree
  // stops, not when it restarts.
  EXPECT_EQ(restarting.TickJournal(), (Lines{"a:start", "a:update", "a:end"}));
  EXPECT_TRUE(restarting.tree().isTreeEnabled());

  TreeFixture once(Tree(root, "[]", false));
  once.tree().EnableTree();
  EXPECT_EQ(once.TickJournal(), (Lines{"a:start", "a:update", "a:end", "a:complete"}));
  EXPECT_FALSE(once.tree().isTreeEnabled());
  EXPECT_TRUE(once.TickJournal().empty());
}

// The sequence first succeeds on c and stays in work. Once "ok" turns false, c is run again and
// fails, which ends work and makes the whole sequence fail. As restarting is off, the tree then
// stops, hence "work:complete".
TEST(CompositeTest, SelfAbortInterruptsTheRunningBranchWhenAConditionChanges) {
  TreeFixture f(Tree(R"({"task": "Sequence", "abort": "Self", "children": [
      {"task": "Check", "label": "c", "ok": {"shared": "ok"}},)" + Leaf("work", "Running") + "]}",
                     R"([{"name": "ok", "type": "Bool", "value": true}])", false));
  f.tree().EnableTree();
  f.Tick();
  EXPECT_EQ(f.TickJournal(), (Lines{"c:update", "work:update"}));  // the condition is watched every tick
  f.tree().SetVariableValue("ok", false);
  EXPECT_EQ(f.TickJournal(), (Lines{"c:update", "work:end", "work:complete"}));
  EXPECT_EQ(f.tree().lastStatus(), TaskStatus::Failure);
}

// While patrol runs, the condition of the earlier branch is checked each tick. When it turns true,
// patrol is ended and attack starts within the same tick. Afterwards c no longer appears in the
// journal: this abort type watches from outside its branch, unlike Self, which watches from
// within.
TEST(CompositeTest, LowerPriorityAbortTakesOverFromALaterBranch) {
  TreeFixture f(Tree(R"({"task": "Selector", "children": [
      {"task": "Sequence", "abort": "LowerPriority", "children": [
          {"task": "Check", "label": "c", "ok": {"shared": "seen"}},)" + Leaf("attack", "Running") + R"(]},
      )" + Leaf("patrol", "Running") + "]}",
                     R"([{"name": "seen", "type": "Bool"}])"));
  f.tree().EnableTree();
  EXPECT_EQ(f.TickJournal(), (Lines{"c:update", "patrol:start", "patrol:update"}));
  EXPECT_EQ(f.TickJournal(), (Lines{"c:update", "patrol:update"}));
  f.tree().SetVariableValue("seen", true);
  // The changed condition is run once: its new result carries into the restarted branch.
  EXPECT_EQ(f.TickJournal(), (Lines{"c:update", "patrol:end", "attack:start", "attack:update"}));
  // A condition that stays true keeps the higher branch running.
  EXPECT_EQ(f.TickJournal(), (Lines{"attack:update"}));
}

// Same shape as the tree above but with no abort type. The condition turns true, yet c is not even
// run again while patrol is still running.
TEST(CompositeTest, NoAbortLeavesTheRunningBranchAlone) {
  TreeFixture f(Tree(R"({"task": "Selector", "children": [
      {"task": "Sequence", "children": [{"task": "Check", "label": "c", "ok": {"shared": "seen"}}]},
      )" + Leaf("patrol", "Running") + "]}",
                     R"([{"name": "seen", "type": "Bool"}])"));
  f.tree().EnableTree();
  f.Tick();
  f.tree().SetVariableValue("seen", true);
  EXPECT_EQ(f.TickJournal(), (Lines{"patrol:update"}));
}

// Both children are updated in the first tick, although a is still running when b fails. The
// failed child ends first, then the running one is ended on its account, and the complete lines
// follow in child order.
TEST(CompositeTest, ParallelFailsAsSoonAsOneChildFailsAndAbortsTheOthers) {
  TreeFixture f(Tree(R"({"task": "Parallel", "children": [)" + Leaf("a", "Running") + "," + Leaf("b", "Failure") + "]}",
                     "[]", false));
  f.tree().EnableTree();
  EXPECT_EQ(f.TickJournal(),
            (Lines{"a:start", "a:update", "b:start", "b:update", "b:end", "a:end", "a:complete", "b:complete"}));
  EXPECT_EQ(f.tree().lastStatus(), TaskStatus::Failure);
}

// The result of a comes from a shared variable, so the test can change it between ticks while b
// has already finished.
TEST(CompositeTest, ParallelSucceedsWhenEveryChildHas) {
  TreeFixture f(Tree(R"({"task": "Parallel", "children": [
      {"task": "Scripted", "label": "a", "result": {"shared": "a"}},)" + Leaf("b", "Success") + "]}",
                     R"([{"name": "a", "type": "String", "value": "Running"}])"));
  f.tree().EnableTree();
  f.Tick();
  EXPECT_EQ(f.tree().lastStatus(), TaskStatus::Running);
  f.tree().SetVariableValue("a", "Success");
  EXPECT_EQ(f.TickJournal(), (Lines{"a:update", "a:end"}));  // b is not run again
  EXPECT_EQ(f.tree().lastStatus(), TaskStatus::Success);
}

TEST(CompositeTest, RandomSelectorTriesEveryChildOncePerEntry) {
  TreeFixture f(Tree(R"({"task": "RandomSelector", "children": [)" + Leaf("a", "Failure") + "," + Leaf("b", "Failure") +
                     "," + Leaf("c", "Failure") + "]}"));
  f.tree().EnableTree();
  Lines seen;
  // Each tick is a new entry, since all three children fail and the tree restarts. Repeating it
  // gives a skipped or repeated child more chances to show up.
  for (int i = 0; i < 8; ++i) {
    Lines updated;
    for (const std::string& line : f.TickJournal()) {
      if (line.ends_with(":update")) updated.push_back(line.substr(0, 1));
    }
    ASSERT_EQ(updated.size(), 3u);
    // Sorting removes the random order, so a run of b, c, a still compares equal to a, b, c,
    // whereas a, a, b would not.
    std::sort(updated.begin(), updated.end());
    EXPECT_EQ(updated, (Lines{"a", "b", "c"}));
  }
  EXPECT_EQ(f.tree().lastStatus(), TaskStatus::Failure);
}

TEST(CompositeTest, DisablingEndsTheRunningTasksAndNotifiesEveryTask) {
  TreeFixture f(Tree(R"({"task": "Sequence", "children": [)" + Leaf("a", "Success") + "," + Leaf("b", "Running") + "]}"));
  f.tree().EnableTree();
  f.Tick();
  // DisableTree writes to the journal outside a tick, so the journal is read directly and must
  // first be emptied of earlier lines.
  bt_tests::Journal().clear();
  f.tree().DisableTree();
  EXPECT_EQ(bt_tests::Journal(), (Lines{"b:end", "a:complete", "b:complete"}));
  EXPECT_TRUE(f.TickJournal().empty());
  f.tree().EnableTree();
  // Enabling again starts from the first child instead of resuming b, where the tree was stopped.
  EXPECT_EQ(f.TickJournal(), (Lines{"a:start", "a:update", "a:end", "b:start", "b:update"}));
}

}  // namespace
