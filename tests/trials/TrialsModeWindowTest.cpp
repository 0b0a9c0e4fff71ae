/*
 * Drives the trials card of the main menu's events list and checks what the player sees: map
 * names, locks, rewards, energy, timers and the payout after a run. Each test builds a TrialsGame,
 * calls Ready, then builds a TrialsMenu on it and opens the list, which hands the card to the
 * controller. From there the controller pushes the day into the window, and play clicks return to
 * it over the event bus. World time has to be run for timers, presses and flying rewards to take
 * effect.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/Json.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/Subscriptions.h"
#include "src/events/GameEventsWindowEvents.h"
#include "src/events/GameEventsListPanel.h"
#include "src/modes/trials/TrialsModeEvents.h"
#include "src/modes/trials/TrialsModeWindow.h"
#include "src/run/GameModeEvents.h"
#include "src/shop/Gold.h"
#include "src/ui/widgets/SButton.h"
#include "tests/support/PanelLayouts.h"
#include "tests/trials/TrialsFixture.h"

namespace trials_tests {
namespace {

using engine::TimeSpan;
using modes::MapDifficult;
using modes::TrialsMapModeSlot;
using modes::TrialsModeWindow;

// The stored days below end at 01:00 on the 11th, thirteen hours after this moment.
const DateTime kNow = At(2026, 3, 10, 12, 0);

// The menu's events list with its trials card, built on a game as the main menu builds it.
struct TrialsMenu {
  // The game has to outlive the menu, whose panel lives in the game's world. The step after
  // building gives the new panel a frame before a test opens it.
  explicit TrialsMenu(TrialsGame& game) {
    list = &testing_support::InstantiatePanel<events::GameEventsListPanel>("GameEventsListPanel");
    list->BuildButtons({}, {});
    game.world().Step();
  }
  // The list is opened through the same event as the menu's button, so the card's handover to the
  // controller is part of the path.
  void Open() { Bus().GetEvent<events::OnGameEventsButtonClickEvent>().Publish(); }
  TrialsModeWindow& window() const { return *list->trialsWindow(); }
  // Not owned: the panel stays in the world when a TrialsMenu goes out of scope, so a test that
  // builds a second menu destroys the first list itself.
  events::GameEventsListPanel* list = nullptr;
};

struct Appeared {
  // Collects each window announced, in order and with repeats, so a second handover would show as
  // a second entry.
  Appeared() { subs.Add<modes::OnTrialsWindowAppearEvent>(this, &Appeared::On); }
  void On(modes::TrialsModeWindow* const& window) { windows.push_back(window); }
  std::vector<modes::TrialsModeWindow*> windows;
  core::Subscriptions subs;
};

// Themes 0, 6 and 7 are stored so that the three names are known in advance.
TEST(TrialsWindow, TheListHandsItsCardOverOnceAndTheCardShowsTheDaysThreeMaps) {
  TrialsGame game(kNow, {{"TrialsUnlocked", 1}, {"Trials", StoredDay(At(2026, 3, 11, 1, 0), 0, 6, 7)}});
  game.Ready();
  TrialsMenu menu(game);
  // Has to listen before the first opening, as the announcement is made then and not repeated.
  Appeared appeared;
  menu.Open();
  menu.list->Close();
  menu.Open();
  // Two openings with a close between them must leave exactly one entry.
  ASSERT_EQ(appeared.windows, (std::vector<TrialsModeWindow*>{&menu.window()}));
  EXPECT_EQ(game.trials().window(), &menu.window());
  const TrialsModeWindow& window = menu.window();
  EXPECT_FALSE(window.lockedPanel().activeSelf());
  EXPECT_EQ(window.SlotOf(MapDifficult::easy).mapName().text(), "Map: Forest");
  EXPECT_EQ(window.SlotOf(MapDifficult::normal).mapName().text(), "Map: Winter");
  EXPECT_EQ(window.SlotOf(MapDifficult::hard).mapName().text(), "Map: Temple");
  for (MapDifficult d : {MapDifficult::easy, MapDifficult::normal, MapDifficult::hard}) {
    const TrialsMapModeSlot& slot = window.SlotOf(d);
    EXPECT_EQ(slot.mapData().difficult, d);
    EXPECT_FALSE(slot.completePanel().activeSelf());
    EXPECT_FALSE(slot.locketPlayButton().activeSelf());
    EXPECT_EQ(slot.lockPanel()->activeSelf(), d != MapDifficult::easy) << "locked until the easier map is complete";
  }
  EXPECT_EQ(window.energyText().text(), "20/20");
  // A full counter has no next unit to wait for, so its timer is blank.
  EXPECT_EQ(window.energyTimerText().text(), "");
  // Just over a second passes, so that the window's timer is refreshed. Thirteen hours less a
  // second are shown as 12H 59M, because the seconds are cut off and not rounded.
  game.world().RunFor(1.1);
  EXPECT_EQ(window.timerText().text(), "Will update in: <color=#F7F412FF>12H 59M");
}

TEST(TrialsWindow, SlotsShowTheirRewardsAndLocksAsTheMapsChange) {
  TrialsGame game(kNow, {{"TrialsUnlocked", 1}, {"Trials", StoredDay(At(2026, 3, 11, 1, 0), 0, 6, 7)}});
  game.Ready();
  TrialsMenu menu(game);
  menu.Open();
  TrialsModeWindow& window = menu.window();
  // A copy, so the changes below reach the window only through SetMap and leave the controller's
  // day as it was.
  modes::TrialsMapData normal = game.trials().normalMap();
  // No chest name, no gold and 150 ingots: an empty or zero reward hides its slot.
  normal.rewards = {"", 0, 150};
  modes::TrialsMapData easyDone = game.trials().easyMap();
  easyDone.isComplete = true;
  // The lock depends on the completion of the map behind prev. Pointing it at a finished local
  // copy opens the lock while the controller's easy map remains unfinished.
  normal.prev = &easyDone;
  window.SetMap(normal);
  const TrialsMapModeSlot& slot = window.SlotOf(MapDifficult::normal);
  EXPECT_FALSE(slot.rewardSlot(TrialsMapModeSlot::kChestReward).gameObject().activeSelf());
  EXPECT_FALSE(slot.rewardSlot(TrialsMapModeSlot::kGoldReward).gameObject().activeSelf());
  ASSERT_TRUE(slot.rewardSlot(TrialsMapModeSlot::kIngotsReward).gameObject().activeSelf());
  EXPECT_EQ(slot.rewardSlot(TrialsMapModeSlot::kIngotsReward).rewardCount().text(), "<size=20>x</size>150");
  EXPECT_FALSE(slot.lockPanel()->activeSelf()) << "the easier map is complete";
  normal.isComplete = true;
  window.SetMap(normal);
  EXPECT_TRUE(slot.completePanel().activeSelf());
  // The same slot is reused from day to day, so the complete panel must also go away again.
  normal.isComplete = false;
  window.SetMap(normal);
  EXPECT_FALSE(slot.completePanel().activeSelf()) << "a new day's map";
  EXPECT_TRUE(window.SlotOf(MapDifficult::hard).rewardSlot(TrialsMapModeSlot::kChestReward).gameObject().activeSelf())
      << "the hard map's chest";

  // Four units of twenty at a price of five: one short, so the locked button replaces play on all
  // three slots, whatever their completion.
  window.UpdateEnergyValue(4, 20, 5);
  EXPECT_EQ(window.energyText().text(), "4/20");
  for (MapDifficult d : {MapDifficult::easy, MapDifficult::normal, MapDifficult::hard}) {
    EXPECT_TRUE(window.SlotOf(d).locketPlayButton().activeSelf());
  }
  struct Case {
    TimeSpan left;
    std::string timer, energy;
  };
  // The day's timer shows seconds only below one minute; from there it shows hours and minutes,
  // even when the hours are 0. The energy timer shows minutes and seconds with two digits and
  // leaves out hours, so 1:00:05 reads 00:05.
  for (const Case& c : {Case{TimeSpan(0, 0, 42), "Will update in: <color=#F7F412FF>42S", "00:42"},
                        Case{TimeSpan(1, 0, 5), "Will update in: <color=#F7F412FF>1H 0M", "00:05"},
                        Case{TimeSpan(0, 9, 5), "Will update in: <color=#F7F412FF>0H 9M", "09:05"}}) {
    window.UpdateTimer(c.left);
    window.UpdateEnergyTimer(c.left);
    EXPECT_EQ(window.timerText().text(), c.timer);
    EXPECT_EQ(window.energyTimerText().text(), c.energy);
  }
}

// A play click goes out once with its map's difficulty, and the button stays off.
TEST(TrialsWindow, APlayClickStartsTheMapAfterTheEnergyFlies) {
  TrialsGame game(kNow, {{"TrialsUnlocked", 1}, {"Trials", StoredDay(At(2026, 3, 11, 1, 0), 0, 6, 7)}});
  game.Ready();
  TrialsMenu menu(game);
  menu.Open();
  TrialsMapModeSlot& slot = menu.window().SlotOf(MapDifficult::hard);
  slot.playButton().gameObject().GetComponent<engine::Button>()->Press();
  // Lets the press run its course; the click is sent within this time and not by Press itself.
  game.world().RunFor(testing_support::kButtonPress);
  EXPECT_EQ(TrialsModeController::GetCurrentMapConfig(), &game.trials().hardMap());
  // A button left on would let a second press spend five more units.
  EXPECT_FALSE(slot.playButton().gameObject().GetComponent<engine::Button>()->interactable());
  // The price is taken at the click, before the animation ends: 20 - 5 = 15.
  EXPECT_EQ(menu.window().energyText().text(), "15/20");
  EXPECT_TRUE(menu.window().blockScreen().activeSelf()) << "the energy is still flying";
  game.world().RunFor(1.0);
  EXPECT_FALSE(menu.window().blockScreen().activeSelf());
  EXPECT_EQ(run::GameModeController::gameMode(), run::GameModeType::trials);
}

TEST(TrialsWindow, ALockedModeShowsHowToUnlockItInPlaceOfTheMaps) {
  TrialsGame game(kNow, engine::Json::object());
  game.Ready();
  TrialsMenu menu(game);
  menu.Open();
  EXPECT_TRUE(menu.window().lockedPanel().activeSelf());
  // The window is already open, so it has to change from the locked panel to the maps without
  // being reopened.
  Bus().GetEvent<run::OnGameModeUnlockEvent>().Publish(run::GameModeType::trials);
  EXPECT_FALSE(menu.window().lockedPanel().activeSelf());
  // The day was drawn by the unlock, so its theme is not known beforehand and is compared with the
  // controller's.
  EXPECT_EQ(menu.window().SlotOf(MapDifficult::easy).mapData().mapNumber, game.trials().easyMap().mapNumber);
  EXPECT_EQ(menu.window().energyText().text(), "20/20");
}

// A won map is stored complete with its reward pending at once; the first menu after the run pays
// the gold once, also when the game was closed before the menu.
TEST(TrialsReward, AWonMapPaysItsGoldOnceInTheMenuAlsoAfterARestart) {
  for (bool restart : {false, true}) {
    TrialsGame game(kNow, {{"TrialsUnlocked", 1}, {"Trials", StoredDay(At(2026, 3, 11, 1, 0), 0, 6, 7)}, {"Gold", 1000}});
    game.Ready();
    // The 1300 expected below is 1000 stored plus this reward, so a change in the maps data stops
    // the test here.
    ASSERT_EQ(game.trials().easyMap().rewards.gold, 300);
    Bus().GetEvent<modes::OnGameModeTrialsPlayClick>().Publish(MapDifficult::easy);
    Bus().GetEvent<modes::OnTrialsMapCompleteEvent>().Publish();
    EXPECT_EQ(TrialsGame::Stored()["easy"]["is_complete"], 1) << restart;
    EXPECT_EQ(backend::NetworkPrefs::GetInt("TrialsRewardPending"), 0) << restart;
    if (restart) {
      // Drops what the controller holds in memory, so the pending reward can only come back from
      // the store.
      game.Restart();
      game.Ready();
      ASSERT_NE(TrialsModeController::GetCurrentMapConfig(), nullptr) << "the pending reward came back";
    }
    // The first menu pays and the second must find nothing left to pay, so both expect 1300 and
    // not 1600.
    for (int menus = 0; menus < 2; ++menus) {
      TrialsMenu menu(game);
      menu.Open();
      // Long enough for the payout and its animation to finish, after which the screen is no
      // longer blocked.
      game.world().RunFor(3.0);
      EXPECT_EQ(shop::Gold::GetCurrentGold(), 1300) << restart << " menu " << menus;
      EXPECT_EQ(TrialsModeController::GetCurrentMapConfig(), nullptr);
      EXPECT_FALSE(menu.window().blockScreen().activeSelf());
      EXPECT_TRUE(menu.window().SlotOf(MapDifficult::easy).completePanel().activeSelf());
      // The old list has to be gone before the next menu is built, or two lists would answer the
      // same open event; the step gives the destruction its frame.
      engine::Destroy(menu.list->gameObject());
      game.world().Step();
    }
    // A last restart checks the store: a mark cleared only in memory would bring the reward back
    // here.
    game.Restart();
    game.Ready();
    EXPECT_EQ(TrialsModeController::GetCurrentMapConfig(), nullptr) << "paid once: nothing pending";
  }
}

// No completion event is sent between the start and the menu, and that alone makes the trial a
// lost one. The menu must still clear the current map, while the day stays playable.
TEST(TrialsReward, ALostTrialPaysNothingAndClearsTheMap) {
  TrialsGame game(kNow, {{"TrialsUnlocked", 1}, {"Trials", StoredDay(At(2026, 3, 11, 1, 0), 0, 6, 7)}, {"Gold", 1000}});
  game.Ready();
  Bus().GetEvent<modes::OnGameModeTrialsPlayClick>().Publish(MapDifficult::easy);
  TrialsMenu menu(game);
  menu.Open();
  game.world().RunFor(3.0);
  EXPECT_EQ(shop::Gold::GetCurrentGold(), 1000);
  EXPECT_EQ(TrialsModeController::GetCurrentMapConfig(), nullptr);
  EXPECT_FALSE(game.trials().easyMap().isComplete);
  EXPECT_EQ(TrialsGame::Stored()["easy"]["is_complete"], 0);
}

}  // namespace
}  // namespace trials_tests
