/*
 * Puts the two miner panels from their test layouts into a small world and checks when each
 * announces itself, when it is shown and when its button reaches the subscribed callback. The
 * fixture has a recorder listening to both appearance events before a panel exists. The tests then
 * instantiate a panel, run the world's time and press buttons by their path in the layout.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/core/events/Subscriptions.h"
#include "src/eventmodes/miner/MineMenuNotification.h"
#include "src/eventmodes/miner/MinerEvents.h"
#include "src/eventmodes/miner/StartEventPanel.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace {

using eventmodes::miner::MineMenuNotification;
using eventmodes::miner::StartEventPanel;

struct EntryAnnounced {
  std::vector<MineMenuNotification*> notifications;
  std::vector<StartEventPanel*> windows;
  void Notification(MineMenuNotification* const& n) { notifications.push_back(n); }
  void Window(StartEventPanel* const& w) { windows.push_back(w); }
};

class MinerEntryPoints : public ::testing::Test {
 protected:
  // Both subscriptions stand before a test instantiates its panel, so an announcement made on the
  // panel's first step is recorded.
  MinerEntryPoints() {
    testing_support::LoadStore("a");
    subs.Add<eventmodes::miner::OnMainMenuNotificationAppearedEvent>(&heard, &EntryAnnounced::Notification);
    subs.Add<eventmodes::miner::OnStartEventPanelAppearedEvent>(&heard, &EntryAnnounced::Window);
  }
  // Runs the world 0.05 s longer than the press itself takes, so the button's effect has happened
  // when this returns. The path must exist in the layout and lead to an object with a Button.
  void Press(engine::Component& root, const char* path) {
    root.transform().Find(path)->gameObject().GetComponent<engine::Button>()->Press();
    world.RunFor(testing_support::kButtonPress + 0.05);
  }
  static bool Active(engine::Component& root, const char* path) {
    return root.transform().Find(path)->gameObject().activeSelf();
  }

  // The order of these members matters: scope is built from world, and subs is destroyed first,
  // while the recorder its subscriptions point at still exists.
  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  EntryAnnounced heard;
  core::Subscriptions subs;
};

TEST_F(MinerEntryPoints, TheShortcutAnnouncesItselfAndCallsWhatItWasGiven) {
  auto& shortcut = testing_support::InstantiatePanel<MineMenuNotification>("MineMenuNotification");
  world.Step();
  ASSERT_EQ(heard.notifications, (std::vector<MineMenuNotification*>{&shortcut}));
  EXPECT_FALSE(shortcut.isShown()) << "hidden until the controller finds something to claim";
  int clicks = 0;
  shortcut.Subscribe([&clicks] { ++clicks; });
  shortcut.Show(true);
  Press(shortcut, "button");
  EXPECT_EQ(clicks, 1);
  // A hide in the middle of a press leaves the button shrunk; the next showing starts whole.
  engine::Transform& button = *shortcut.transform().Find("button");
  button.set_localScale({0.8f, 0.8f, 1.0f});
  shortcut.Show(false);
  EXPECT_FALSE(shortcut.isShown());
  shortcut.Show(true);
  EXPECT_EQ(button.localScale().x, 1.0f);
}

TEST_F(MinerEntryPoints, TheStartWindowsGoHidesItAtOnceThenCallsItsCallback) {
  auto& window = testing_support::InstantiatePanel<StartEventPanel>("StartEventPanel");
  world.Step();
  ASSERT_EQ(heard.windows, (std::vector<StartEventPanel*>{&window}));
  EXPECT_FALSE(window.isShown());
  // Starts as true, so the later check for false can only pass if the callback ran and found the
  // window already hidden.
  bool shownWhenCalled = true;
  int goes = 0;
  window.Subscribe([&] {
    ++goes;
    shownWhenCalled = window.isShown();
  });
  window.SetTimerText("2d 3h");
  window.Show();
  world.RunFor(0.5);
  EXPECT_TRUE(window.isShown());
  EXPECT_EQ(window.transform().Find("content/Frame/timeRemains")->gameObject().GetComponent<engine::Text>()->text(),
            "2d 3h");
  Press(window, "content/Frame/goButton");
  EXPECT_EQ(goes, 1);
  EXPECT_FALSE(shownWhenCalled);
  EXPECT_FALSE(window.isShown());
}

TEST_F(MinerEntryPoints, TheStartWindowsCloseHidesItWithoutGoing) {
  auto& window = testing_support::InstantiatePanel<StartEventPanel>("StartEventPanel");
  int goes = 0;
  window.Subscribe([&goes] { ++goes; });
  window.Show();
  world.RunFor(0.5);
  Press(window, "content/Frame/closeButton");
  // The go button must hide the window by the time its callback runs, but here another half second
  // passes before the check, so a close that takes a moment is accepted.
  world.RunFor(0.5);
  EXPECT_FALSE(window.isShown());
  EXPECT_EQ(goes, 0);
}

}  // namespace
