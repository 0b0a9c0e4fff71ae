/*
 * Checks the emoji row of the run HUD: a toggle button slides it in and out, and picking an emoji
 * announces its index on the global event bus and closes the row. The fixture builds the panel
 * from its layout and presses its buttons, and the tests run the world for the length of the slide
 * to see the state before and after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/RectTransform.h"
#include "src/core/data/EmojiMap.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/social/emoji/EmojiElement.h"
#include "src/social/emoji/EmojiEvents.h"
#include "src/social/emoji/EmojiPanel.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace {

// The run HUD's emoji button and its row, built from the layout.
struct EmojiPanelHud : ::testing::Test {
  // Presses a button and runs the world for the button's press time, so the effect has happened on
  // return. A slide started by the press is still under way then.
  void Press(engine::Transform* at) {
    ASSERT_NE(at, nullptr);
    at->gameObject().GetComponent<engine::Button>()->Press();
    world.RunFor(testing_support::kButtonPress);
  }
  void OnPick(const int& index) { picks.push_back(index); }
  std::string ToggleSprite() const { return toggle->gameObject().GetComponent<engine::Image>()->sprite(); }

  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  // Built after scope, because the panel is instantiated in the current client's context; toggle
  // in turn is searched for inside the panel.
  social::EmojiPanel& panel = testing_support::InstantiatePanel<social::EmojiPanel>("EmojiPanel");
  engine::Transform* toggle = engine::Layouts::Find(&panel.gameObject(), "OpenButton");
  std::vector<int> picks;
};

TEST_F(EmojiPanelHud, TheRowOffersEachEmojiByItsIconAndAPickAnnouncesItsIndexAndClosesIt) {
  const auto& emojis = core::EmojiMap::Get().emojis;
  // The test picks element 2, so the map must hold at least three emojis.
  ASSERT_GE(emojis.size(), 3u);
  core::GlobalEventManager::Get().GetEvent<core::OnEmojiSelectEvent>().Subscribe(
      core::OnEmojiSelectEvent::Handler::Bind(this, &EmojiPanelHud::OnPick));
  EXPECT_FALSE(panel.isOpen());
  Press(toggle);
  // Waits out the slide, since presses during a movement are ignored and the pick below would be
  // lost.
  world.RunFor(social::EmojiPanel::kAnimationDuration);
  ASSERT_TRUE(panel.isOpen());
  ASSERT_FALSE(panel.isAnimation());
  for (int i = 0; i < static_cast<int>(emojis.size()); ++i) {
    const social::EmojiElement* element = panel.Element(i);
    ASSERT_NE(element, nullptr) << i;
    EXPECT_EQ(element->index(), i);
    EXPECT_EQ(element->GetComponent<engine::Image>()->sprite(), emojis[static_cast<std::size_t>(i)].icon);
  }
  Press(&panel.Element(2)->transform());
  EXPECT_EQ(picks, std::vector<int>{2});
  world.RunFor(social::EmojiPanel::kAnimationDuration);
  EXPECT_FALSE(panel.isOpen());
  EXPECT_EQ(ToggleSprite(), social::EmojiPanel::kOpenPanelSprite);
  // The bus refers to this fixture, so the handler is taken off before the fixture goes away. An
  // equal Bind identifies the subscription.
  core::GlobalEventManager::Get().GetEvent<core::OnEmojiSelectEvent>().Unsubscribe(
      core::OnEmojiSelectEvent::Handler::Bind(this, &EmojiPanelHud::OnPick));
}

TEST_F(EmojiPanelHud, TheRowSlidesInAndOutAndAPressDuringAMovementIsIgnored) {
  engine::RectTransform& list = *engine::Layouts::Find(&panel.gameObject(), "List")->gameObject().GetComponent<engine::RectTransform>();
  engine::CanvasGroup& group = *list.gameObject().GetComponent<engine::CanvasGroup>();
  // Read before the first press, as the reference for both ends of the slide: the open position is
  // this one minus kClosedOffset, and closing must return to it exactly.
  const engine::Vector2 closed = list.anchoredPosition();
  EXPECT_EQ(group.alpha(), 0.0f);
  EXPECT_FALSE(group.interactable());
  Press(toggle);
  ASSERT_TRUE(panel.isAnimation());
  // The sprite changes as the slide starts, not when it ends.
  EXPECT_EQ(ToggleSprite(), social::EmojiPanel::kClosePanelSprite);
  EXPECT_FALSE(group.interactable());  // not before it has arrived
  Press(toggle);                       // mid-way: ignored, the row keeps opening
  world.RunFor(social::EmojiPanel::kAnimationDuration);
  EXPECT_FALSE(panel.isAnimation());
  // Had the second press counted, the row would have turned back and ended at alpha 0.
  EXPECT_FLOAT_EQ(group.alpha(), 1.0f);
  EXPECT_TRUE(group.interactable());
  EXPECT_EQ(list.anchoredPosition(), closed - social::EmojiPanel::kClosedOffset);

  Press(toggle);
  EXPECT_FALSE(group.interactable());  // at once on closing
  Press(toggle);                       // ignored again
  world.RunFor(social::EmojiPanel::kAnimationDuration);
  // Had the second press counted here, the row would be open again.
  EXPECT_FALSE(panel.isOpen());
  EXPECT_EQ(list.anchoredPosition(), closed);
  EXPECT_EQ(ToggleSprite(), social::EmojiPanel::kOpenPanelSprite);
}

}  // namespace
