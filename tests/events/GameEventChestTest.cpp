/*
 * Drives the unique-chest event from its config to its end by publishing the signals the menu and
 * shop send, then compares the signals that come back, in order. ChestRun holds one whole run: a
 * test world, the Heard recorder, and the three controllers on one object. The event initialises
 * once both the config has been parsed and the finish-panel check has been published, in either
 * order. From there the tests follow the intro's states, the offers queue that starts when the
 * intro ends, the countdown, and the two menu views. Heard.Take() empties the log, so an
 * expectation covers just what was sent since the previous call.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Singleton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/data/Chest.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/Subscriptions.h"
#include "src/core/time/DeviceClock.h"
#include "src/core/time/TimeManager.h"
#include "src/events/GameEventChestController.h"
#include "src/events/GameEventChestEvents.h"
#include "src/events/GameEventChestIntroPopup.h"
#include "src/events/GameEventChestPanel.h"
#include "src/events/GameEventChestTimeText.h"
#include "src/events/GameEventsSystem.h"
#include "src/offers/OffersEvents.h"
#include "src/offers/PopUpOffersController.h"
#include "src/shop/ChestShopEvents.h"
#include "src/shop/ShopEvents.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Json;
using engine::TimeSpan;
using State = events::GameEventChestController::ChestIntroState;

// Dates are counted from today's local date, so the entries stay current whenever the tests run;
// Day(-1) is yesterday as dd.MM.yyyy.
std::string Day(int fromToday) {
  return core::TimeManager::GetLocalTime().Date().AddDays(fromToday).ToString("dd.MM.yyyy");
}

// A chest event from the start day to the end day, counted from today.
Json ChestEntry(int startDay = -1, int endDay = 3, const std::string& chestPath = "Chests/FrostChest") {
  // The defaults describe a running event: it began yesterday and ends in three days. Event name
  // and number also make up kIntroducedKey, so a change to either has to be made there too.
  return {{"eventType", "unique_chest"}, {"eventName", "tkFrostChestEvent"}, {"eventNumber", 16},
          {"statDate", Day(startDay)}, {"endDate", Day(endDay)}, {"folderName", "FrostChest"},
          {"eventDiscription", "tkFrostChestEventDescription"}, {"shopSlotDescription", "tkFrostChestShopSlotDescription"},
          {"descriptionXPos", 140}, {"chestConfigPath", chestPath}};
}

// Prefix, event name, then number with nothing between them: "tkFrostChestEvent" and 16 end up as
// "tkFrostChestEvent16".
constexpr const char* kIntroducedKey = "IsIntoduced_tkFrostChestEvent16";

// What the chest event tells the rest of the game, in order.
struct Heard {
  // Handlers are called in the order the events are published, so the log can prove an order
  // between different signals, such as the queue running after the intro's end.
  Heard() {
    subs.Add<events::OnGameEventChestIntroStartedEvent>(this, &Heard::Started);
    subs.Add<events::OnGameEventChestIntroFinishedEvent>(this, &Heard::Finished);
    subs.Add<events::OnGameEventChestPurchaseAvailableEvent>(this, &Heard::Available);
    subs.Add<events::OnGameEventChestTimeChangedEvent>(this, &Heard::TimeChanged);
    subs.Add<events::OnGameEventChestFinishedEvent>(this, &Heard::Over);
    subs.Add<offers::OnPopUpOffersCheckEvent>(this, &Heard::QueueRan);
  }
  void Started(const events::GameEventChestRef&) { log.push_back("started"); }
  // An intro that ends sends an empty record, even where a chest event ran. The expectations here
  // want the plain "finished", so a filled record would show up as a different word.
  void Finished(const events::GameEventChestData& data) { log.push_back(data.eventName.empty() ? "finished" : "finished with a record"); }
  void Available(const events::GameEventChestRef&) { log.push_back("available"); }
  void TimeChanged(const events::GameEventChestRef&) { log.push_back("time"); }
  void Over(const events::GameEventChestRef&) { log.push_back("over"); }
  void QueueRan() { log.push_back("queue"); }
  std::vector<std::string> Take() { return std::exchange(log, {}); }
  std::vector<std::string> log;
  // Declared after log and therefore destroyed before it, so the handlers' target outlives the
  // subscriptions.
  core::Subscriptions subs;
};

// The controllers of a run with the store loaded: the older events reader, the chest controller
// and the pop-up offers queue that waits for it.
struct ChestRun {
  // The members below are built before this body runs, so the controllers already exist when the
  // store loads. Prefs passed in stand for what an earlier run stored, for example the introduced
  // flag.
  explicit ChestRun(Json prefs = Json::object()) { testing_support::LoadStore("account", std::move(prefs)); }
  void Parse(const std::vector<Json>& entries) { system.ParseConfig(Json(entries).dump()); }
  void FinishPanelCheck() { Publish<events::OnGameEventFinishPanelCheckEvent>(); }
  template <class E, class... A>
  static void Publish(const A&... payload) {
    core::GlobalEventManager::Get().GetEvent<E>().Publish(payload...);
  }

  // Declaration order matters from here on: the scope needs the world, and the recorder and
  // controllers are created while the scope is in force. Destruction runs the other way, so the
  // scope outlasts them.
  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  Heard heard;  // before the queue, which hears the intro's end after it
  engine::GameObject& controllers = engine::GameObject::Create("Controllers");
  events::GameEventChestController& controller = controllers.AddComponent<events::GameEventChestController>();
  events::GameEventsSystem& system = controllers.AddComponent<events::GameEventsSystem>();
  offers::PopUpOffersController& queue = controllers.AddComponent<offers::PopUpOffersController>();
};

// Gives a test one new run with empty prefs. Tests that need other prefs or several runs build
// ChestRun themselves.
struct ChestEvent : ::testing::Test, ChestRun {};

TEST_F(ChestEvent, WithNoChestEventEveryPassOfTheEntrySequenceEndsTheIntroAndTheOffersQueueUp) {
  // Reading the config alone starts nothing; the sequence waits for the finish-panel check.
  Parse({});
  EXPECT_TRUE(heard.Take().empty()) << "the main menu is not reached yet";
  FinishPanelCheck();
  EXPECT_TRUE(controller.IsInitialized());
  EXPECT_EQ(heard.Take(), (std::vector<std::string>{"finished", "queue"}));
  FinishPanelCheck();
  EXPECT_EQ(heard.Take(), (std::vector<std::string>{"finished", "queue"}));
  world.RunFor(120);
  EXPECT_TRUE(heard.Take().empty()) << "no countdown runs";
}

TEST_F(ChestEvent, TheIntroRunsOnceAndItsFlagIsStoredWhenItStarts) {
  // The main menu is reached before the events are read: the read initialises.
  FinishPanelCheck();
  // The reverse order of the test above: the check alone is silent too, because no config has been
  // read yet.
  EXPECT_TRUE(heard.Take().empty());
  Parse({ChestEntry()});
  // No "finished" yet: the intro stays open until its pop-up is closed, and the offers queue waits
  // with it.
  EXPECT_EQ(heard.Take(), (std::vector<std::string>{"started", "available"}));
  EXPECT_EQ(controller.IntroState(), State::IntroPopup);
  // The flag is already 1 while the pop-up is still open, so a run cut short here would not
  // introduce the event again.
  EXPECT_EQ(backend::NetworkPrefs::GetInt(kIntroducedKey), 1);

  Publish<events::OnGameEventChestPopupClosedEvent>();
  EXPECT_EQ(controller.IntroState(), State::Finished);
  EXPECT_EQ(heard.Take(), (std::vector<std::string>{"finished", "queue"}));
  // Closing the pop-up again, or the shop, outside the intro changes nothing.
  Publish<events::OnGameEventChestPopupClosedEvent>();
  Publish<shop::ShopPanelCloseEvent>();
  EXPECT_TRUE(heard.Take().empty());

  // The next pass: the chest is still for sale, the intro is over.
  FinishPanelCheck();
  // On a later pass the sale is announced before the intro's end. On the first pass of an event
  // introduced in an earlier run the order is the other way round, as the next test expects.
  EXPECT_EQ(heard.Take(), (std::vector<std::string>{"available", "finished", "queue"}));
  // A later read in the same run is not taken.
  Parse({});
  EXPECT_TRUE(heard.Take().empty());
}

TEST(ChestEventRuns, AnEventIntroducedBeforeOrNotRunningEndsTheIntroAtOnce) {
  struct Case {
    const char* label;
    int startDay;
    bool introducedBefore;
    std::vector<std::string> heard;
  };
  // The first event is running, so its sale is still announced although the intro is skipped. The
  // second starts in two days, so "available" must not appear at all.
  const Case cases[] = {
      {"introduced in an earlier run", -1, true, {"finished", "queue", "available"}},
      {"its start still ahead", 2, false, {"finished", "queue"}},
  };
  // A run is built and destroyed within one turn of the loop, so no state or stored flag reaches
  // the next case.
  for (const Case& c : cases) {
    ChestRun run(c.introducedBefore ? Json{{kIntroducedKey, 1}} : Json::object());
    run.Parse({ChestEntry(c.startDay, 5)});
    run.FinishPanelCheck();
    EXPECT_EQ(run.heard.Take(), c.heard) << c.label;
    EXPECT_EQ(run.controller.IntroState(), State::Finished) << c.label;
  }
}

TEST_F(ChestEvent, TheShopLedToFromTheIntroEndsItWhenClosedAndTheEventChestMovesItOn) {
  Parse({ChestEntry()});
  FinishPanelCheck();
  // Drops "started" and "available", so the steps below begin with an empty log.
  heard.Take();
  const core::Chest* eventChest = core::Chest::Get("FrostChest");
  // Stops the test here, since the third step publishes this pointer and compares nothing useful
  // if it is null.
  ASSERT_NE(eventChest, nullptr);
  struct Step {
    const char* label;
    std::function<void()> act;
    State state;
    std::vector<std::string> heard;
  };
  // The rows are one continuous story: a row starts in the state the row before it left, so they
  // can't be reordered. Closing the shop, for instance, sends "finished" from ChestPurchasePanel
  // but nothing from Finished.
  const Step steps[] = {
      {"go to the shop", [&] { Publish<events::OnGameEventChestGotoShopEvent>(events::GameEventChestRef()); },
       State::ShopSlotPresenting, {}},
      {"another chest bought", [&] { Publish<shop::OnBuyChestButtonClick>(core::Chest::Get("epicCrystalChest")); },
       State::ShopSlotPresenting, {}},
      {"the event's chest bought", [&] { Publish<shop::OnBuyChestButtonClick>(eventChest); },
       State::ChestPurchasePanel, {}},
      {"the shop closed", [&] { Publish<shop::ShopPanelCloseEvent>(); }, State::Finished, {"finished", "queue"}},
      {"closed again", [&] { Publish<shop::ShopPanelCloseEvent>(); }, State::Finished, {}},
      // The pop-up opened later and its way to the shop taken: closing the shop ends it once more.
      {"to the shop later", [&] { Publish<events::OnGameEventChestGotoShopEvent>(events::GameEventChestRef()); },
       State::ShopSlotPresenting, {}},
      {"the shop closed later", [&] { Publish<shop::ShopPanelCloseEvent>(); }, State::Finished, {"finished", "queue"}},
  };
  for (const Step& step : steps) {
    step.act();
    EXPECT_EQ(controller.IntroState(), step.state) << step.label;
    EXPECT_EQ(heard.Take(), step.heard) << step.label;
  }
}

TEST_F(ChestEvent, AnEventWithoutItsChestAssetEndsTheIntroLogged) {
  // Created before the config is read, so that it catches the line logged during initialisation.
  testing_support::LogLines log;
  Parse({ChestEntry(-1, 3, "Chests/NoSuchChest")});
  FinishPanelCheck();
  // A chest that can't be found delays initialisation instead of failing it at once. After the two
  // steps below the event is given up and the intro ends, so the offers queue isn't held back.
  EXPECT_FALSE(controller.IsInitialized()) << "the asset gets one more look";
  world.Step();
  world.Step();
  EXPECT_TRUE(controller.IsInitialized());
  EXPECT_EQ(heard.Take(), (std::vector<std::string>{"finished", "queue"}));
  EXPECT_TRUE(log.Has("has no chest asset at \"Chests/NoSuchChest\""));
  FinishPanelCheck();
  EXPECT_EQ(heard.Take(), (std::vector<std::string>{"finished", "queue"})) << "every later pass too";
}

TEST_F(ChestEvent, TheCountdownTicksUntilTheTimeRunsOutThenEndsOnce) {
  // Ends tomorrow, so the two-day clock shift further down is certain to pass the end.
  Parse({ChestEntry(-1, 1)});
  FinishPanelCheck();
  Publish<events::OnGameEventChestPopupClosedEvent>();
  heard.Take();
  // One wait of 60 s and a second to spare: exactly one tick fits.
  world.RunFor(61);
  EXPECT_EQ(heard.Take(), std::vector<std::string>{"time"});
  // The device's clock passes the end.
  engine::Singleton<core::DeviceClock>::Get().set_shift(TimeSpan::FromDays(2));
  // The tick that finds the time run out still reports the time first, then the end.
  world.RunFor(61);
  EXPECT_EQ(heard.Take(), (std::vector<std::string>{"time", "over"}));
  // Five more waits of 60 s would fit here, so silence shows that the countdown has stopped.
  world.RunFor(300);
  EXPECT_TRUE(heard.Take().empty());
}

TEST(ChestEventCountdown, WaitsUntilAboutTheHourChangesWhileADayOrMoreIsLeft) {
  struct Case {
    TimeSpan left;
    float wait;
  };
  // With a day or more left, the wait is the minutes past the full hour plus one second: 1 d 5 h
  // 20 min gives 20 * 60 + 1 = 1201, and exactly 2 d gives 0 + 1 = 1. Below a day it is a flat 60
  // s, and 23 h 59 min checks that side of the border.
  const Case cases[] = {{TimeSpan::FromDays(2), 1.0f},
                        {TimeSpan::FromHours(3), 60.0f},
                        {TimeSpan::FromDays(1) + TimeSpan::FromHours(5) + TimeSpan::FromMinutes(20), 1201.0f},
                        {TimeSpan::FromHours(23) + TimeSpan::FromMinutes(59), 60.0f}};
  for (const Case& c : cases) {
    EXPECT_EQ(events::GameEventChestController::TickWait(c.left), c.wait) << c.left.TotalMinutes() << " min";
  }
}

TEST(ChestEventCountdown, TextsShowDaysAndHoursOrHoursAndMinutes) {
  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  struct Case {
    TimeSpan left;
    const char* text;
  };
  // From a day upward the minutes are dropped, so 3 d 5 h 20 min reads "3 d 5 h". Time already
  // past is held at zero and not shown as negative.
  const Case cases[] = {{TimeSpan::FromDays(3) + TimeSpan::FromHours(5) + TimeSpan::FromMinutes(20), "Ends in 3 d 5 h"},
                        {TimeSpan::FromHours(5) + TimeSpan::FromMinutes(20), "Ends in 5 h 20 min"},
                        {TimeSpan::Zero, "Ends in 0 h 0 min"},
                        {TimeSpan::FromMinutes(-5), "Ends in 0 h 0 min"}};
  for (const Case& c : cases) {
    EXPECT_EQ(events::GameEventChestTimeText(c.left, events::GameEventChestIntroPopup::ENDS_IN_DAYS_LOCALIZATION_KEY,
                                             events::GameEventChestIntroPopup::ENDS_IN_HOURS_LOCALIZATION_KEY),
              c.text);
  }
}

// The views in the menu: the intro pop-up and the main menu's countdown entry.
struct ChestEventViews : ChestEvent {
  // The base class has built the controllers and entered the client's context by now. The step
  // lets the views run once before a test publishes anything.
  ChestEventViews() {
    popup = &testing_support::InstantiatePanel<events::GameEventChestIntroPopup>("GameEventChestIntroPopup");
    panel = &testing_support::InstantiatePanel<events::GameEventChestPanel>("GameEventChestPanel");
    world.Step();
  }
  // Returns after the press and a further 0.3 s have played out, so callers can check the result
  // straight away. The path is relative to the view's own transform.
  void Press(engine::Component& view, const std::string& path) {
    view.transform().Find(path)->gameObject().GetComponent<engine::Button>()->Press();
    world.RunFor(testing_support::kButtonPress + 0.3);
  }
  events::GameEventChestIntroPopup* popup = nullptr;
  events::GameEventChestPanel* panel = nullptr;
};

TEST_F(ChestEventViews, TheIntroShowsThePopUpWhoseCloseEndsItAndTheMenuPanelShowsWhileTheChestSells) {
  EXPECT_FALSE(panel->isShown());
  Parse({ChestEntry(-1, 3)});
  FinishPanelCheck();
  world.RunFor(0.5);
  ASSERT_TRUE(popup->isShown());
  // rfind with position 0 gives 0 just when the text starts with the prefix. The rest depends on
  // the time of day, so it isn't compared.
  EXPECT_EQ(popup->endsInLabel()->text().rfind("Ends in ", 0), 0u) << popup->endsInLabel()->text();
  EXPECT_TRUE(panel->isShown()) << "the purchase-available signal shows it";
  heard.Take();
  Press(*popup, "Window/Frame/closeButton");
  EXPECT_FALSE(popup->isShown());
  EXPECT_EQ(controller.IntroState(), State::Finished);
  EXPECT_EQ(heard.Take(), (std::vector<std::string>{"finished", "queue"}));

  // The menu panel opens the pop-up again; its way to the shop hands the state on.
  Press(*panel, "content");
  EXPECT_TRUE(popup->isShown());
  Press(*popup, "Window/Frame/gotoShopButton");
  EXPECT_FALSE(popup->isShown());
  // Opening the pop-up from the menu works after the intro has finished, and the shop button moves
  // the state from Finished back to ShopSlotPresenting.
  EXPECT_EQ(controller.IntroState(), State::ShopSlotPresenting);
}

}  // namespace
