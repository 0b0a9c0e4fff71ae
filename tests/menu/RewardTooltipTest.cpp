#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/audio/AudioManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/RectTransform.h"
#include "src/backend/account/AccountIconEvents.h"
#include "src/core/events/Subscriptions.h"
#include "src/shop/chests/RewardTooltip.h"
#include "tests/menu/MenuSounds.h"
#include "tests/support/Allocations.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace {

struct WindowOpens {
  int count = 0;
  void On() { ++count; }
};

// The next reward's tooltip: the big one pops to full size in 0.15 s, stays 2 s, shrinks in 0.1 s
// into the small one, which reveals the chosen icon; its press opens the reward window 0.2 s later.
TEST(RewardTooltip, TheNextRewardShrinksIntoTheSmallTooltipWhosePressOpensTheRewardWindow) {
  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  menu_tests::MenuSounds sounds;
  engine::AudioManager::Get().AddItem({"rewardTooltipBig"});
  auto& tooltip = testing_support::InstantiatePanel<shop::RewardTooltip>("RewardTooltip");
  WindowOpens opens;
  core::Subscriptions subs;
  subs.Add<backend::OpenRewardWindowEvent>(&opens, &WindowOpens::On);
  world.Step();
  EXPECT_FALSE(tooltip.isShown());
  const auto find = [&](const char* path) { return engine::Layouts::Find(&tooltip.gameObject(), path); };

  tooltip.ChooseCoin();
  for (const char* big : {"chest", "crystal", "coin"}) {
    EXPECT_EQ(find((std::string("next/animation/tooltip/") + big).c_str())->gameObject().activeSelf(), big == std::string("coin"));
  }
  engine::Transform* icon = find("next/animation/smallTooltip/rewardWindowButton/smallCoin");
  EXPECT_EQ(&tooltip.iconRect()->transform(), icon);
  EXPECT_FALSE(icon->gameObject().activeSelf());

  tooltip.ShowNextRewardAnimation();
  EXPECT_FALSE(tooltip.isShown());  // from the next frame
  world.Step();
  EXPECT_TRUE(tooltip.isShown());
  EXPECT_EQ(sounds.Count("rewardTooltipBig"), 1);
  engine::Transform* big = find("next/animation/tooltip");
  engine::Transform* small = find("next/animation/smallTooltip");
  world.Step();
  {
    // Once the pop runs, its frames scale the tooltip without allocating.
    CountedAllocations counted;
    world.RunFor(0.05);
    EXPECT_EQ(counted.count(), 0u);
  }
  world.RunFor(0.05);
  EXPECT_GT(big->localScale().x, 1.0f);  // overshooting
  world.RunFor(0.05);
  EXPECT_EQ(big->localScale().x, 1.0f);
  world.RunFor(1.9);
  EXPECT_EQ(big->localScale().x, 1.0f);
  EXPECT_LT(small->localScale().x, 1.0f);
  EXPECT_FALSE(icon->gameObject().activeSelf());
  world.RunFor(0.2);
  EXPECT_EQ(big->localScale().x, 0.0f);
  EXPECT_TRUE(icon->gameObject().activeSelf());
  world.RunFor(0.2);
  EXPECT_EQ(small->localScale().x, 1.0f);

  find("next/animation/smallTooltip/rewardWindowButton")->gameObject().GetComponent<engine::Button>()->Press();
  // The click lands when the small tooltip starts to shrink.
  ASSERT_TRUE(world.RunUntil([&] { return small->localScale().x < 1.0f; }, testing_support::kButtonPress + 0.1));
  world.RunFor(0.15);
  EXPECT_EQ(opens.count, 0);
  world.RunFor(0.1);
  EXPECT_EQ(opens.count, 1);
  EXPECT_EQ(small->localScale().x, 1.0f);
  world.RunFor(1.0);
  EXPECT_EQ(opens.count, 1);
}

}  // namespace
