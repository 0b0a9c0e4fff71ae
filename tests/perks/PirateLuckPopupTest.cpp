/*
 * Follows the luck popup through its life on a simulated clock: an announcement event shows it, it
 * shrinks, holds, then publishes a request for an extra choice and hides. The fixture subscribes
 * to that request and counts it, and the tests move time forward in steps to see when the count
 * changes.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/Subscriptions.h"
#include "src/perks/LevelUpPanelEvents.h"
#include "src/perks/PirateLuckEvents.h"
#include "src/perks/PirateLuckPanel.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace {

using perks::PirateLuckPanel;

// The run HUD's luck popup alone, with no level-up window to take the extra choice it asks for.
struct LuckPopup : ::testing::Test {
  // The members are initialised before this body runs, so the panel and the subscription are made
  // inside client 0's context. That is why world and scope are declared ahead of subs, which is
  // also destroyed before them.
  LuckPopup() {
    panel = &testing_support::InstantiatePanel<PirateLuckPanel>("PirateLuckPanel");
    subs.Add<perks::OnRandomPerksGenerateEffect>(this, &LuckPopup::Asked);
  }
  void Asked() { ++choicesAsked; }
  static void Luck() { core::GlobalEventManager::Get().GetEvent<perks::OnPirateLuckApplyEvent>().Publish(); }

  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  PirateLuckPanel* panel = nullptr;
  core::Subscriptions subs;
  int choicesAsked = 0;
};

TEST_F(LuckPopup, ShrinksFromThreeTimesItsSizeHoldsThenAsksOnceAndHides) {
  EXPECT_FALSE(panel->isShown());
  Luck();
  EXPECT_TRUE(panel->isShown());
  EXPECT_FLOAT_EQ(panel->contentScale(), PirateLuckPanel::kStartScale);
  // Caught in mid-shrink: the bounds only require a scale strictly between the two ends, not a
  // particular curve.
  world.RunFor(0.2);
  EXPECT_GT(panel->contentScale(), 1.05f);
  EXPECT_LT(panel->contentScale(), 2.95f);
  world.RunFor(0.3);
  EXPECT_NEAR(panel->contentScale(), 1.0f, 1e-4f);
  // The steps add up to 0.2 + 0.3 + 1.3 = 1.8 s here and 2.0 s after the next one, so the request
  // falls in between.
  world.RunFor(1.3);
  EXPECT_TRUE(panel->isShown()) << "still held at 1.8 s";
  EXPECT_EQ(choicesAsked, 0);
  world.RunFor(0.2);
  EXPECT_FALSE(panel->isShown());
  EXPECT_EQ(choicesAsked, 1);
  world.RunFor(2.0);
  EXPECT_EQ(choicesAsked, 1);
}

// The announcements are 0.5 s apart, so their requests come due by 2.0 s and 2.5 s. The first must
// not hide the panel while the second is pending.
TEST_F(LuckPopup, EveryAnnouncementAsksForItsOwnChoice) {
  Luck();
  world.RunFor(0.5);
  Luck();
  world.RunFor(1.5);
  EXPECT_EQ(choicesAsked, 1);
  EXPECT_TRUE(panel->isShown()) << "the later announcement keeps its popup";
  world.RunFor(0.5);
  EXPECT_EQ(choicesAsked, 2);
  EXPECT_FALSE(panel->isShown());
}

TEST_F(LuckPopup, AClosedPanelAsksNothingMore) {
  Luck();
  world.RunFor(0.5);
  engine::Destroy(panel->gameObject());
  // Runs to 2.5 s after the announcement, well past the moment when a living panel would have
  // asked.
  world.RunFor(2.0);
  EXPECT_EQ(choicesAsked, 0);
}

}  // namespace
