/*
 * Sets a time in the controller, publishes the level timer event and reads back what the timer
 * panel draws and plays. The event carries no time, so the controller has to hold the new one
 * before the event goes out. Above ten seconds the small clock is expected, from ten down to zero
 * the big number with a tick, and a later, longer time brings the clock back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/audio/AudioManager.h"
#include "engine/audio/PlayingSound.h"
#include "engine/ui/Text.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/modes/timemode/TimeModeController.h"
#include "src/modes/timemode/TimeModeEvents.h"
#include "src/modes/timemode/TimeModeTimerUI.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace {

class TimeModeTimer : public ::testing::Test {
 protected:
  void SetUp() override {
    // The clip lasts 0.2 s, less than the second between two counts, so a tick is over before the
    // next one starts and Ticks() reads 1 instead of adding up.
    engine::AudioManager::Get().AddItem({.name = modes::TimeModeTimerUI::kTickSound, .clipLength = 0.2f});
    controller = &engine::GameObject::Create("TimeMode").AddComponent<modes::TimeModeController>();
    timer = &testing_support::InstantiatePanel<modes::TimeModeTimerUI>("TimeModeTimer");
  }
  void Count(int minutes, int seconds) {
    controller->SetTime(minutes, seconds);
    core::GlobalEventManager::Get().GetEvent<modes::OnTimeModeLevelTimerUpdateEvent>().Publish();
  }
  long Ticks() {
    const auto sounds = engine::FindObjectsOfType<engine::PlayingSound>();
    return std::count_if(sounds.begin(), sounds.end(),
                         [](const engine::PlayingSound* s) { return s->itemName() == modes::TimeModeTimerUI::kTickSound; });
  }
  bool ClockShown() { return timer->timerText()->gameObject().activeInHierarchy(); }
  bool BigShown() { return timer->endTimerText()->gameObject().activeInHierarchy(); }

  testing_support::TestWorld world;
  // Declared after world because it is built from one of its clients; members are destroyed in
  // reverse order, so the scope ends first.
  engine::ContextScope scope{world.client(0)};
  modes::TimeModeController* controller = nullptr;
  modes::TimeModeTimerUI* timer = nullptr;
};

// English "tkTimeFormat" reads "d:h:m:s": the units are its pieces 2 and 3.
TEST_F(TimeModeTimer, TheClockShowsTwoDigitsThenTheBigTickingSecondsOfTheLastTen) {
  world.RunFor(2.0);
  EXPECT_EQ(timer->timerText()->text(), "") << "empty until the first counted second";
  struct Case {
    int minutes, seconds;
    const char* shown;
  };
  // 12:05 shows the zero put before a single digit, and 0:11 is the last second that still belongs
  // to the clock.
  for (const Case c : {Case{1, 0, "01<size=23>m</size>:00<size=23>s"}, Case{12, 5, "12<size=23>m</size>:05<size=23>s"},
                       Case{0, 11, "00<size=23>m</size>:11<size=23>s"}}) {
    Count(c.minutes, c.seconds);
    EXPECT_EQ(timer->timerText()->text(), c.shown);
    EXPECT_TRUE(ClockShown());
    EXPECT_FALSE(BigShown());
  }
  EXPECT_EQ(Ticks(), 0);
  for (int second = 10; second >= 0; --second) {
    Count(0, second);
    EXPECT_FALSE(ClockShown()) << second;
    ASSERT_TRUE(BigShown()) << second;
    // The big number has no leading zero: second 9 reads "9", not "09".
    EXPECT_EQ(timer->endTimerText()->text(), std::to_string(second));
    EXPECT_FLOAT_EQ(timer->endTimerText()->transform().localScale().x, modes::TimeModeTimerUI::kEndTextScale);
    EXPECT_EQ(Ticks(), 1) << "one tick a second at " << second;
    world.RunFor(0.6);
    EXPECT_NEAR(timer->endTimerText()->transform().localScale().x, 1.0f, 0.01f) << "shrunk back within 0.5 s";
    // Together with the 0.6 s above this makes one full second per count.
    world.RunFor(0.4);
  }
  Count(1, 30);
  EXPECT_TRUE(ClockShown()) << "a continue brings the clock back";
  EXPECT_FALSE(BigShown());
}

}  // namespace
