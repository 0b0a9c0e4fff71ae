/*
 * Selects and deselects one start perk panel by pointer and by gamepad, and checks which of its
 * two highlight groups is lit.
 */
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "src/items/StartPerkInfoPanelController.h"
#include "src/ui/modes/StartPerkSelectController.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace {

// The gamepad lights the frame, the pointer the background; deselecting clears whichever was lit.
TEST(StartPerkSelect, TheGamepadLightsTheFrameThePointerTheBackground) {
  struct Case {
    const char* name;
    bool gamepad;
    // Expected alphas while selected. Exactly one of the two is 1 in each case, so lighting both
    // would fail.
    float frame;
    float bg;
  };
  const Case cases[] = {{"pointer", false, 0, 1}, {"gamepad", true, 1, 0}};
  testing_support::TestWorld world;
  engine::ContextScope scope(world.client(0));
  auto& perk = testing_support::InstantiatePanel<items::StartPerkInfoPanelController>("StartPerkInfoPanel");
  world.Step();
  ui::StartPerkSelectController* select = perk.selectController();
  ASSERT_NE(select, nullptr);
  ASSERT_NE(select->frameCnvsGrp(), nullptr);
  ASSERT_NE(select->bgCnvsGrp(), nullptr);
  EXPECT_FALSE(perk.isSelected()) << "unlit as built";
  // Both cases use the same panel, so the second also shows that Deselect left nothing lit from
  // the first.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    select->Select(c.gamepad);
    EXPECT_EQ(select->frameCnvsGrp()->alpha(), c.frame);
    EXPECT_EQ(select->bgCnvsGrp()->alpha(), c.bg);
    // Selection is read from the perk panel although it was made on its select controller, so the
    // two must stay in step.
    EXPECT_TRUE(perk.isSelected());
    select->Deselect();
    EXPECT_EQ(select->frameCnvsGrp()->alpha(), 0);
    EXPECT_EQ(select->bgCnvsGrp()->alpha(), 0);
    EXPECT_FALSE(perk.isSelected());
  }
}

}  // namespace
