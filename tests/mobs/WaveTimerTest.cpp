/*
 * Publishes wave events on either of two clients and checks what the wave timer shows, when it
 * ends and how a second client catches up. Each client has its own event manager and timer, so an
 * event goes out inside the context of the client that should hear it. SetUp subscribes a counter
 * to the end event before the panel exists, and the tests move time on with the shared world.
 */
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "engine/loc/Localization.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/hud/WaveEvents.h"
#include "src/hud/WaveTimer.h"
#include "tests/support/NetFixture.h"
#include "tests/support/PanelLayouts.h"

namespace {

// Two clients in one run room (client 0 the master), each with the run HUD's wave timer.
class WaveTimers : public ::testing::Test {
 protected:
  void SetUp() override {
    f.GatherInRun(2);
    for (int i = 0; i < 2; ++i) {
      timers[i] = f.In(i, [this, i] {
        core::GlobalEventManager::Get().GetEvent<hud::OnWaveTimerEnd>().Subscribe(
            core::EventHandler<core::Untyped>::Bind(&ends[i], [e = &ends[i]] { ++*e; }));
        return &testing_support::InstantiatePanel<hud::WaveTimer>("WaveTimer");
      });
    }
  }
  std::string Shown(int i) { return f.In(i, [&] { return timers[i]->text()->text(); }); }
  // The event argument only selects the type through decltype; a new publish on that type carries
  // the seconds.
  void Publish(int i, auto event, float seconds) {
    f.In(i, [&] { core::GlobalEventManager::Get().GetEvent<decltype(event)>().Publish(seconds); });
  }

  testing_support::NetFixture f;
  hud::WaveTimer* timers[2] = {};
  int ends[2] = {};
};

TEST_F(WaveTimers, ACountdownShowsEachSecondAndAnnouncesTheWaveWhenItEnds) {
  EXPECT_FALSE(f.In(0, [&] { return timers[0]->isShown(); }));
  Publish(0, hud::FinishWaveEvent{}, 3.0f);
  const std::string wave = f.In(0, [] { return engine::Localization::Translate("tkWave"); });
  EXPECT_TRUE(f.In(0, [&] { return timers[0]->isShown(); }));
  // The text runs one below the seconds left: 3 shows 2 at once, 1 after 1.05 s and 0 after 2.05
  // s. The end comes by 3.05 s.
  EXPECT_EQ(Shown(0), wave + " 1: 2");
  f.world.RunFor(1.05);
  EXPECT_EQ(Shown(0), wave + " 1: 1");
  f.world.RunFor(1.0);
  EXPECT_EQ(Shown(0), wave + " 1: 0");
  EXPECT_EQ(ends[0], 0);
  f.world.RunFor(1.0);
  EXPECT_EQ(ends[0], 1);
  EXPECT_FALSE(f.In(0, [&] { return timers[0]->isShown(); }));
  EXPECT_EQ(f.In(0, [&] { return timers[0]->curTime(); }), -1.0f);
}

TEST_F(WaveTimers, ACountdownOfZeroStaysHiddenAndEndsAtOnce) {
  Publish(0, hud::FinishWaveEvent{}, 0.0f);
  EXPECT_EQ(ends[0], 1);
  EXPECT_FALSE(f.In(0, [&] { return timers[0]->isShown(); }));
}

TEST_F(WaveTimers, ALateJoinerTakesTheMastersTimeLeft) {
  Publish(0, hud::FinishWaveEvent{}, 20.0f);
  f.world.RunFor(5.05);
  Publish(1, hud::OnPlayerEnterRoom{}, 20.0f);
  // Client 1's own countdown from 20 could fall only to about 19 within the second allowed.
  // Dropping below 17 therefore takes the master's time, about 15 by now.
  ASSERT_TRUE(f.RunUntil([&] { return f.In(1, [&] { return timers[1]->curTime(); }) < 17.0f; }, 1.0));
  EXPECT_NEAR(f.In(1, [&] { return timers[1]->curTime(); }), f.In(0, [&] { return timers[0]->curTime(); }), 1.0f);
}

}  // namespace
