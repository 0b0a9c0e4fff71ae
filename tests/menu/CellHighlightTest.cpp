/*
 * Checks which parts of a choice card's highlight light up for a plain selection, a pad selection
 * and a hovering pointer. The fixture builds the card panel and works on its Hover child, which
 * holds the controller. Each part's visibility is read as the alpha of its own CanvasGroup,
 * straight after the call and without stepping the world.
 */
#include <gtest/gtest.h>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEventData.h"
#include "engine/Transform.h"
#include "src/perks/ChoseElementController.h"
#include "src/perks/CardSelectController.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace {

// A choice card's highlight: the background alone for a click, the frame too for the pad and for
// the pointer over the card.
struct CellHighlight : ::testing::Test {
  CellHighlight() {
    auto& card = testing_support::InstantiatePanel<perks::ChoseElementController>("ChoseElement");
    hover = &card.gameObject().transform().Find("Hover")->gameObject();
    cell = hover->GetComponent<perks::CardSelectController>();
  }
  // The path is relative to the Hover object and must name a child that carries a CanvasGroup.
  float Alpha(const char* path) const { return hover->transform().Find(path)->gameObject().GetComponent<engine::CanvasGroup>()->alpha(); }
  float Background() const { return Alpha("SelectingBg"); }
  float Frame() const { return Alpha("Frame"); }
  float FrameBacking() const { return Alpha("Frame/FrameBg"); }

  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  engine::GameObject* hover = nullptr;
  perks::CardSelectController* cell = nullptr;
  engine::PointerEventData pointer;
};

TEST_F(CellHighlight, SelectLightsTheBackgroundAndThePadAddsTheFrame) {
  EXPECT_EQ(Background(), 0);
  EXPECT_EQ(Frame(), 0);
  EXPECT_FALSE(cell->isSelected());

  cell->Select();
  EXPECT_EQ(Background(), 1);
  EXPECT_EQ(Frame(), 0) << "no frame without the pad";
  EXPECT_TRUE(cell->isSelected());
  EXPECT_FALSE(cell->isFrameShown());

  // Selecting again with the pad flag adds the frame to a card that is already selected; no
  // Deselect is needed in between.
  cell->Select(true);
  EXPECT_EQ(Frame(), 1);
  EXPECT_EQ(FrameBacking(), 1);
  // One Deselect clears the background, the frame and the frame's backing, whichever call lit
  // them.
  cell->Deselect();
  EXPECT_EQ(Background(), 0);
  EXPECT_EQ(Frame(), 0);
  EXPECT_EQ(FrameBacking(), 0);
  EXPECT_FALSE(cell->isSelected());
}

TEST_F(CellHighlight, TheChoiceCardStillLightsItsFrameUnderThePointer) {
  // The pointer handlers are called directly. Entering both selects the card and shows its frame,
  // and leaving undoes both.
  cell->OnPointerEnter(pointer);
  EXPECT_EQ(Frame(), 1);
  EXPECT_TRUE(cell->isSelected());
  cell->OnPointerExit(pointer);
  EXPECT_EQ(Frame(), 0);
  EXPECT_FALSE(cell->isSelected());
}

}  // namespace
