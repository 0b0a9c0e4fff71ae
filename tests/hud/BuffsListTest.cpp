/*
 * Tests the buff list's entries through what they show: time left, stacks, and when an entry
 * leaves the list. The fixture builds the panel on one client and steps the world, and entries are
 * found again by the id that InstanceBuffSlot returned. An id whose entry is gone looks up as
 * null.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "src/hud/BuffsPanelController.h"
#include "src/hud/BuffsPanelSlotController.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace {

using hud::BuffsPanelController;
using hud::BuffsPanelSlotController;

struct BuffsList : ::testing::Test {
  BuffsList() {
    list = &testing_support::InstantiatePanel<BuffsPanelController>("BuffsPanel");
    world.RunFor(0.02);
  }
  // The entry's time text, or "off" while it is switched off.
  static std::string Time(const BuffsPanelSlotController& entry) {
    const engine::Text* text = entry.timeUi();
    return text->gameObject().activeSelf() ? text->text() : "off";
  }
  static std::string Stacks(const BuffsPanelSlotController& entry) {
    const engine::Text* text = entry.stacksUi();
    return text->gameObject().activeSelf() ? text->text() : "off";
  }

  testing_support::TestWorld world;
  // Built after world, which it needs, and before the constructor's body, so the panel is created
  // in client 0's context.
  engine::ContextScope scope{world.client(0)};
  BuffsPanelController* list = nullptr;
};

TEST_F(BuffsList, AHalfSecondEntryCountsDownInTenthsAndGoesAtItsEnd) {
  const int id = list->InstanceBuffSlot("RageBuffIcon", 0.5f, 0, "tkRageBuff", "tkRageBuffDescription");
  EXPECT_EQ(id, 1);
  BuffsPanelSlotController* entry = list->Entry(id);
  ASSERT_NE(entry, nullptr);
  // The text runs one step below the time left: 0.5 s reads 0.4 at once, and 0.1 s left reads 0.0.
  // Another 0.12 s makes 0.52 s in all, and the entry is gone.
  std::vector<std::string> read = {Time(*entry)};
  for (int step = 0; step < 4; ++step) {
    world.RunFor(0.1);
    read.push_back(Time(*entry));
  }
  EXPECT_EQ(read, (std::vector<std::string>{"0.4", "0.3", "0.2", "0.1", "0.0"}));
  world.RunFor(0.12);
  EXPECT_EQ(list->Entry(id), nullptr);
  EXPECT_EQ(list->EntryCount(), 0u);
}

TEST_F(BuffsList, AFiveSecondEntryReadsWholeSecondsThenTenths) {
  BuffsPanelSlotController* entry = list->Entry(list->InstanceBuffSlot("Icon", 5, 1, "", ""));
  std::vector<std::string> read = {Time(*entry)};
  // The same step down holds in whole seconds: 5 s left reads 4, and with 1 s left the text turns
  // to tenths at 0.9.
  for (int second = 0; second < 4; ++second) {
    world.RunFor(1);
    read.push_back(Time(*entry));
  }
  world.RunFor(0.1);
  read.push_back(Time(*entry));
  EXPECT_EQ(read, (std::vector<std::string>{"4", "3", "2", "1", "0.9", "0.8"}));
}

TEST_F(BuffsList, StacksShowFromOneAndAnEndlessEntryStaysUntilRemoved) {
  // A time of 0 means no end and hides the time text; 0 stacks hide the stack text.
  const int id = list->InstanceBuffSlot("Icon", 0, 0, "", "");
  EXPECT_EQ(list->InstanceBuffSlot("Other", 0, 0, "", ""), id + 1);
  BuffsPanelSlotController* entry = list->Entry(id);
  EXPECT_EQ(Stacks(*entry), "off");
  EXPECT_EQ(Time(*entry), "off");
  list->UpdateStacks(id, 2);
  EXPECT_EQ(Stacks(*entry), "2");
  // Ids that are not filed change nothing.
  list->UpdateStacks(99, 5);
  list->RemoveBuffSlot(99);
  world.RunFor(30);
  EXPECT_EQ(list->EntryCount(), 2u);
  list->RemoveBuffSlot(id);
  EXPECT_EQ(list->Entry(id), nullptr);
  EXPECT_NE(list->Entry(id + 1), nullptr);
}

}  // namespace
