#include <gtest/gtest.h>

#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layouts.h"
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
  void Press(engine::Transform* at) {
    ASSERT_NE(at, nullptr);
    at->gameObject().GetComponent<engine::Button>()->Press();
    world.RunFor(testing_support::kButtonPress);
  }
  void OnPick(const int& index) { picks.push_back(index); }

  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  social::EmojiPanel& panel = testing_support::InstantiatePanel<social::EmojiPanel>("EmojiPanel");
  std::vector<int> picks;
};

TEST_F(EmojiPanelHud, TheRowOffersEachEmojiByItsIconAndAPickAnnouncesItsIndexAndClosesIt) {
  const auto& emojis = core::EmojiMap::Get().emojis;
  ASSERT_GE(emojis.size(), 3u);
  core::GlobalEventManager::Get().GetEvent<core::OnEmojiSelectEvent>().Subscribe(
      core::OnEmojiSelectEvent::Handler::Bind(this, &EmojiPanelHud::OnPick));
  EXPECT_FALSE(panel.isOpen());
  Press(engine::Layouts::Find(&panel.gameObject(), "OpenButton"));
  ASSERT_TRUE(panel.isOpen());
  for (int i = 0; i < static_cast<int>(emojis.size()); ++i) {
    const social::EmojiElement* element = panel.Element(i);
    ASSERT_NE(element, nullptr) << i;
    EXPECT_EQ(element->index(), i);
    EXPECT_EQ(element->GetComponent<engine::Image>()->sprite(), emojis[static_cast<std::size_t>(i)].icon);
  }
  Press(&panel.Element(2)->transform());
  EXPECT_EQ(picks, std::vector<int>{2});
  EXPECT_FALSE(panel.isOpen());
  core::GlobalEventManager::Get().GetEvent<core::OnEmojiSelectEvent>().Unsubscribe(
      core::OnEmojiSelectEvent::Handler::Bind(this, &EmojiPanelHud::OnPick));
}

}  // namespace
