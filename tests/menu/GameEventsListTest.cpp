/*
 * Drives the events button and the events list panel inside a test world and checks what they
 * show, publish and leave behind. Each test builds an EventsMenu, which loads the saved prefs,
 * sets the party and makes the panels, and then acts on it by pressing buttons, calling
 * BuildButtons or publishing global events. Results are read from the panels and from recorders:
 * Heard keeps events that came out, and RecordingButton writes its refreshes into a log held by
 * the fixture. The prefs and the party go in before the panels are made, and a button press is
 * given world time before its outcome is read.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/Subscriptions.h"
#include "src/eventmodes/HeroicChallengeEventButton.h"
#include "src/eventmodes/HeroicChallengeGameEventData.h"
#include "src/eventmodes/LastStandEventButton.h"
#include "src/eventmodes/LastStandGameEventData.h"
#include "src/eventmodes/miner/MinerEventButton.h"
#include "src/eventmodes/miner/MinerEvents.h"
#include "src/events/GameEventChallengeData.h"
#include "src/events/GameEventChestEvents.h"
#include "src/events/GameEventSelectButton.h"
#include "src/events/GameEventsButton.h"
#include "src/events/GameEventsEvents.h"
#include "src/events/GameEventsListPanel.h"
#include "src/events/GameEventsWindowEvents.h"
#include "src/events/QuestsEventButton.h"
#include "src/events/QuestsGameEventData.h"
#include "src/events/QuestsGameEventEvents.h"
#include "src/core/time/TimeManager.h"
#include "src/run/GameModeController.h"
#include "src/run/GameModeEvents.h"
#include "src/social/GroupController.h"
#include "src/social/GroupEvents.h"
#include "src/ui/menu/MainMenuScreensManager.h"
#include "src/ui/modes/ModeButtonEvents.h"
#include "src/ui/widgets/PopupAnimation.h"
#include "tests/menu/MenuSounds.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace {

using events::GameEventData;
using events::GameEventType;
using run::GameModeType;

// The caller names E and the payload types are deduced, so a call without arguments publishes with
// an empty pack. Payloads are forwarded, which lets a temporary such as a fresh shared_ptr be
// passed straight in.
template <class E, class... A>
void Publish(A&&... payload) {
  core::GlobalEventManager::Get().GetEvent<E>().Publish(std::forward<A>(payload)...);
}

// What the menu hears of the events screens: the list asked to open (with its scroll position, if
// any) and the adventure screen asked for.
struct Heard {
  // The handlers are bound to this object's address, so a Heard has to stay where it was built and
  // must not be copied or moved while subscribed. subs is the last member, so it is destroyed
  // before the vector the handlers write to.
  Heard() {
    subs.Add<events::OnGameEventsButtonClickEvent>(this, &Heard::OnOpen);
    subs.Add<ui::OnAdventureButtonClickEvent>(this, &Heard::OnAdventure);
  }
  void OnOpen(const core::Untyped& payload) {
    // The pointer form of any_cast gives null instead of throwing when the payload holds no int.
    // An open published with -1950 is recorded as -1950, and one without a payload as nullopt, so
    // both kinds count as an open.
    const int* x = std::any_cast<int>(&payload);
    opens.push_back(x ? std::optional<int>(*x) : std::nullopt);
  }
  void OnAdventure() { ++adventures; }
  std::vector<std::optional<int>> opens;
  int adventures = 0;
  core::Subscriptions subs;
};

// An entry that records its refreshes, as the kinds of entries would draw them.
class RecordingButton final : public events::GameEventSelectButton {
 public:
  // The log pointer is used unchecked, so it has to be set before the list can refresh this entry;
  // AddRecording does that before handing the entry over. The suffix tells the two kinds of
  // refresh apart, as in "first slots" and "heroic lock".
  void UpdateSlots() override { log->push_back(name + " slots"); }
  void UpdateUnlockState() override { log->push_back(name + " lock"); }
  std::string name;
  std::vector<std::string>* log = nullptr;
};

// The record is returned as the base type but keeps its derived class, which matters because the
// list checks the class of a record as well as its eventType.
std::shared_ptr<GameEventData> Heroic(int number) {
  auto event = std::make_shared<eventmodes::HeroicChallengeGameEventData>();
  event->eventType = GameEventType::heroic_challenge;
  event->eventName = "tkHeroicChallenge";
  event->eventNumber = number;
  return event;
}

// The type is a parameter because the win streak events use the same record class as last stand
// and differ here in eventType alone.
std::shared_ptr<GameEventData> LastStand(int number, GameEventType type = GameEventType::last_stand) {
  auto event = std::make_shared<eventmodes::LastStandGameEventData>();
  event->eventType = type;
  event->eventName = "tkLastStand";
  event->eventNumber = number;
  return event;
}

struct EventsMenu {
  // The store and the group are filled first, so whatever the panels read while being made, or in
  // the first frame, is already the state the test asked for. The step at the end gives the new
  // panels that first frame. Outside a party the member list is empty; inside one it holds the
  // account and one mate.
  explicit EventsMenu(engine::Json prefs = engine::Json::object(), bool inParty = false) {
    testing_support::LoadStore("account", std::move(prefs));
    social::GroupController::SetGroup(inParty, inParty ? std::vector<std::string>{"account", "mate"}
                                                       : std::vector<std::string>{});
    screens = &testing_support::InstantiatePanel<ui::MainMenuScreensManager>("MainScreen");
    button = &testing_support::InstantiatePanel<events::GameEventsButton>("GameEventsButton", &screens->transform());
    list = &testing_support::InstantiatePanel<events::GameEventsListPanel>("GameEventsListPanel");
    world.Step();
  }
  void Press() {
    // The press is followed by kButtonPress of world time, because its effect is not expected to
    // be complete when Press returns.
    button->GetComponent<engine::Button>()->Press();
    world.RunFor(testing_support::kButtonPress);
  }
  // The lookup is by child name below the button and the result is dereferenced at once, so the
  // name must exist in the layout and carry a PopupAnimation.
  ui::PopupAnimation& Hint(const char* name) {
    return *button->transform().Find(name)->gameObject().GetComponent<ui::PopupAnimation>();
  }
  // The miner card the list builds for a running miner week.
  eventmodes::miner::MinerEventButton& MinerCard() {
    // Works only on a list that has not built its entries yet, since later BuildButtons calls add
    // nothing. In that case no card would be found and the throw below ends the test, rather than
    // letting it go on with a bad reference.
    auto week = std::make_shared<GameEventData>();
    week->eventType = GameEventType::miner_event;
    list->BuildButtons({week}, {});
    std::vector<eventmodes::miner::MinerEventButton*> cards;
    list->activeEventsTransform().gameObject().GetComponentsInChildren(cards, true);
    if (cards.size() != 1) throw std::logic_error("no miner card on the line");
    // Gives the new card a frame before the caller uses it.
    world.Step();
    return *cards[0];
  }
  // Puts an entry straight among the active ones without going through BuildButtons, so no event
  // record or layout is needed. The entries share one log, which makes the order of refreshes
  // between them visible.
  RecordingButton& AddRecording(const std::string& name) {
    auto& made = engine::GameObject::Create(name).AddComponent<RecordingButton>();
    made.name = name;
    made.log = &refreshes;
    list->AddActiveButton(made);
    return made;
  }
  // The event numbers of the entries on the list's line, in their order.
  std::vector<int> LineNumbers() const {
    std::vector<int> numbers;
    // An entry without a record yields -1 instead of being dropped, so it still shows up in a
    // comparison.
    for (auto* entry : LineEntries()) numbers.push_back(entry->challengeData() ? entry->challengeData()->eventNumber : -1);
    return numbers;
  }
  // Collects challenge entries from the line's object tree, whether running or announced. Quests
  // and miner cards are looked up by their own types in the tests that need them.
  std::vector<eventmodes::ChallengeEventButton*> LineEntries() const {
    std::vector<eventmodes::ChallengeEventButton*> made;
    list->activeEventsTransform().gameObject().GetComponentsInChildren(made, true);
    return made;
  }
  // Reads the list's own record of active entries rather than the object tree, so announced events
  // are absent here although LineNumbers has them. An entry of another kind fails the cast and
  // becomes -1, keeping its place in the order.
  std::vector<int> ActiveNumbers() const {
    std::vector<int> numbers;
    for (const auto& entry : list->activeEventsButtons()) {
      auto* made = dynamic_cast<eventmodes::ChallengeEventButton*>(entry.get());
      numbers.push_back(made && made->challengeData() ? made->challengeData()->eventNumber : -1);
    }
    return numbers;
  }

  // Member order matters: scope is built from world, so world comes first. heard is also built
  // before the constructor body runs, so it is already listening when the panels are made.
  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  menu_tests::MenuSounds sounds;
  // These three point at panels made in the constructor body; the fixture does not delete them.
  ui::MainMenuScreensManager* screens = nullptr;
  events::GameEventsButton* button = nullptr;
  events::GameEventsListPanel* list = nullptr;
  Heard heard;
  std::vector<std::string> refreshes;
};

// This one saved value is enough to unlock the events button. The lock test below reaches the same
// state through IsExpeditionUnlock.
const engine::Json kUnlocked{{"HeroicChallengeUnlocked", 1}};

// The lock takes precedence over the party: "locked in a party" expects the unlock hint alone,
// even with the quests badge set. Once unlocked, the party gives the other hint and nothing opens.
// Alone, the badge decides the payload: none without it, -1950 with it.
TEST(GameEventsButton, APressHintsWhileLockedOrInAPartyAndElseOpensTheList) {
  struct Case {
    const char* label;
    bool unlocked;
    bool inParty;
    bool questsBadge;
    const char* hint;  // the hint that shows, or none
    std::vector<std::optional<int>> opens;
  };
  const Case cases[] = {
      {"locked", false, false, false, "popupUnlockMode", {}},
      {"locked in a party", false, true, true, "popupUnlockMode", {}},
      {"in a party", true, true, false, "popup", {}},
      {"alone", true, false, false, nullptr, {std::nullopt}},
      {"alone with the quests badge", true, false, true, nullptr, {-1950}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // A new menu for each case keeps hints and recorded opens from carrying over to the next.
    EventsMenu f(c.unlocked ? kUnlocked : engine::Json::object(), c.inParty);
    f.button->transform().Find("questsEventNotification")->gameObject().SetActive(c.questsBadge);
    f.Press();
    // The null check comes first because building a std::string from a null hint is undefined.
    // Both hints are compared in each case, so a wrong hint shown beside the right one also fails.
    EXPECT_EQ(f.Hint("popupUnlockMode").IsCurrent(), c.hint && std::string(c.hint) == "popupUnlockMode");
    EXPECT_EQ(f.Hint("popup").IsCurrent(), c.hint && std::string(c.hint) == "popup");
    EXPECT_EQ(f.heard.opens, c.opens);
  }
}

TEST(GameEventsButton, TheQuestsStartActsAsAPressAndOpensTheListForReal) {
  EventsMenu f(kUnlocked);
  // No button is pressed and no time passes, so the open request and the list's response both have
  // to happen within this publish.
  Publish<events::OnGameEventPanelOpenClickEvent>();
  ASSERT_EQ(f.heard.opens.size(), 1u);
  EXPECT_TRUE(f.list->isShown());
  EXPECT_EQ(f.screens->activeScreenCount(), 1);
}

TEST(GameEventsButton, TheLockAndTheGreyFollowUnlocksAndTheParty) {
  EventsMenu f(engine::Json::object(), /*inParty=*/true);
  EXPECT_TRUE(f.button->isLocked());
  EXPECT_FALSE(f.button->isGrey()) << "a locked button is not greyed for the party";

  // Any mode's unlock is looked at one frame later, once its hearers have recorded it.
  backend::NetworkPrefs::SetInt("IsExpeditionUnlock", 1);
  Publish<run::OnGameModeUnlockEvent>(GameModeType::expedition);
  EXPECT_TRUE(f.button->isLocked());
  // The lock still holds right after the publish, which proves the delay; the two steps then give
  // the delayed look time to happen.
  f.world.Step();
  f.world.Step();
  EXPECT_FALSE(f.button->isLocked());
  EXPECT_TRUE(f.button->isGrey());

  // The group is changed first and the event follows, so a handler that reads GroupController
  // finds the new state. Leaving the party clears the grey without bringing the lock back.
  social::GroupController::SetGroup(false, {});
  Publish<social::OnGroupResetEvent>();
  EXPECT_FALSE(f.button->isGrey());
  EXPECT_FALSE(f.button->isLocked());
  social::GroupController::SetGroup(true, {"account", "mate"});
  Publish<social::OnGroupChangeEvent>();
  EXPECT_TRUE(f.button->isGrey());
}

TEST(GameEventsList, EntriesAreTheActiveEventsThenTheAnnouncedOnesBuiltOnce) {
  EventsMenu f(kUnlocked);
  // Active entries keep the order given, even with a last stand event between two heroic ones, and
  // the announced 15 goes to the end.
  f.list->BuildButtons({Heroic(12), LastStand(20), Heroic(14)}, {Heroic(15)});
  EXPECT_EQ(f.LineNumbers(), (std::vector<int>{12, 20, 14, 15}));
  EXPECT_EQ(f.ActiveNumbers(), (std::vector<int>{12, 20, 14})) << "the announced entry is not refreshed";

  // The second call uses new numbers, so a rebuild or an append would show as 30 or 31 on the
  // line. The finish check published after it must not cause a rebuild either.
  f.list->BuildButtons({Heroic(30)}, {Heroic(31)});
  Publish<events::OnGameEventFinishPanelCheckEvent>();
  EXPECT_EQ(f.LineNumbers(), (std::vector<int>{12, 20, 14, 15}));
}

// Each kind's entry from its own layout; a record of the wrong class, or a kind without an entry,
// makes none.
TEST(GameEventsList, EachEntryComesFromTheLayoutOfItsEventsType) {
  EventsMenu f(kUnlocked);
  // Carries the last stand type in a plain challenge record, so the type picks an entry that the
  // record's class cannot fill.
  auto misfit = std::make_shared<events::GameEventChallengeData>();
  misfit->eventType = GameEventType::last_stand;
  misfit->eventNumber = 21;
  auto quests = std::make_shared<events::GameEventChallengeData>();
  quests->eventType = GameEventType::quests_event;
  quests->eventNumber = 22;
  // Created before BuildButtons so that the line logged for the misfit is captured.
  testing_support::LogLines log;
  f.list->BuildButtons({Heroic(12), LastStand(20), misfit, quests, LastStand(23, GameEventType::last_stand_win_streak)},
                       {LastStand(24, GameEventType::last_stand_win_streak)});
  EXPECT_TRUE(log.Has("the event 21 has no record of LastStandEventButton")) << "the misfit is logged";
  std::vector<std::string> layouts;
  for (auto* entry : f.LineEntries()) {
    // The object's name tells which layout was used and the cast tells which class drives it. The
    // win streak entries have a layout of their own but are still LastStandEventButton.
    layouts.push_back(entry->gameObject().name() + " " + std::to_string(entry->challengeData()->eventNumber) +
                      (dynamic_cast<eventmodes::LastStandEventButton*>(entry) ? " last stand" : ""));
  }
  EXPECT_EQ(layouts, (std::vector<std::string>{"HeroicChallengeEventButton 12", "LastStandEventButton 20 last stand",
                                               "LastStandWinStreakEventButton 23 last stand",
                                               "LastStandWinStreakEventButton 24 last stand"}));
  // 21 and 22 made no entry and 24 is only announced. A card made for 22 would appear here as -1.
  EXPECT_EQ(f.ActiveNumbers(), (std::vector<int>{12, 20, 23}));
}

// The quests event's card: refreshed with the running entries when running; announced, it shows
// its start and takes no choice.
TEST(GameEventsList, AQuestsEventGetsItsCardRunningOrAnnounced) {
  EventsMenu f(kUnlocked);
  // Dates are relative to the current time: -1 gives an event that began yesterday and ends in two
  // days, while 2 gives one that begins in two days and ends in five.
  const auto quests = [](int number, int startInDays) {
    auto event = std::make_shared<events::QuestsGameEventData>();
    event->eventNumber = number;
    event->eventName = "tkQuestsEvent";
    event->startDate = core::TimeManager::GetUtcNow().AddDays(startInDays);
    event->endDate = event->startDate.AddDays(3);
    return event;
  };
  // Kept in a variable so the card can be checked for holding this very record and not just an
  // equal number.
  auto running = quests(17, -1);
  f.list->BuildButtons({Heroic(12), running}, {quests(18, 2)});
  std::vector<events::QuestsEventButton*> cards;
  f.list->activeEventsTransform().gameObject().GetComponentsInChildren(cards, true);
  ASSERT_EQ(cards.size(), 2u);
  EXPECT_EQ(cards[0]->eventData(), running);
  // The active entries are the heroic one and the running card, so the card sits at index 1 and
  // the announced one is left out.
  ASSERT_EQ(f.list->activeEventsButtons().size(), 2u);
  EXPECT_EQ(f.list->activeEventsButtons()[1].get(), cards[0]);
  EXPECT_EQ(cards[1]->eventData()->eventNumber, 18);
  EXPECT_TRUE(cards[1]->transform().Find("startsInText")->gameObject().activeSelf());
  EXPECT_FALSE(cards[1]->transform().Find("pointsPanel")->gameObject().activeSelf());
  EXPECT_TRUE(cards[0]->transform().Find("pointsPanel")->gameObject().activeSelf());
}

// The miner card takes no record, announces itself, and is refreshed with the active entries also
// when its week is only announced; its look is the controller's, so it takes no click until shown.
TEST(GameEventsList, TheMinerCardAnnouncesItselfAndClicksOnlyOnceShown) {
  EventsMenu f(kUnlocked);
  std::vector<eventmodes::miner::MinerEventButton*> announced;
  int clicks = 0;
  // Hides the outer Heard within this test. It writes through pointers to the locals above, which
  // outlive the subscriptions declared after it.
  struct Heard {
    std::vector<eventmodes::miner::MinerEventButton*>* cards;
    int* clicks;
    void Card(eventmodes::miner::MinerEventButton* const& card) { cards->push_back(card); }
    void Click() { ++*clicks; }
  } heard{&announced, &clicks};
  core::Subscriptions subs;
  // Subscribed before BuildButtons, because the card's announcement is published once and would
  // otherwise be missed.
  subs.Add<eventmodes::miner::OnMinerEventButtonCreateEvent>(&heard, &Heard::Card);
  subs.Add<eventmodes::miner::OnMinerEventButtonClick>(&heard, &Heard::Click);
  auto week = std::make_shared<GameEventData>();
  week->eventType = GameEventType::miner_event;
  f.list->BuildButtons({}, {week});
  f.world.Step();
  // Opens the list, which refreshes the active entries; that the list is open also gives the later
  // check that it closed its meaning.
  Publish<events::OnGameEventsButtonClickEvent>();
  ASSERT_EQ(announced.size(), 1u);
  eventmodes::miner::MinerEventButton& card = *announced[0];
  ASSERT_EQ(f.list->activeEventsButtons().size(), 1u);
  EXPECT_EQ(f.list->activeEventsButtons()[0].get(), &card);
  EXPECT_FALSE(card.transform().Find("notification")->gameObject().activeSelf());
  engine::Button& choose = *card.transform().Find("chooseEventButton")->gameObject().GetComponent<engine::Button>();

  card.ShowComingSoon();
  card.UpdateComingSoonTimer("soon");
  EXPECT_TRUE(card.transform().Find("comingSoonPart")->gameObject().activeSelf());
  EXPECT_FALSE(card.transform().Find("activeButtonPart")->gameObject().activeSelf());
  // The press gets its full time, so a count of 0 means the click was refused and not merely late.
  choose.Press();
  f.world.RunFor(testing_support::kButtonPress);
  EXPECT_EQ(clicks, 0);

  // ShowButton is what makes the card clickable. The same press on the same button now counts
  // once, and it closes the list as well.
  card.ShowButton();
  card.UpdatePickaxes(17);
  card.ShowNotification(true);
  EXPECT_FALSE(card.transform().Find("comingSoonPart")->gameObject().activeSelf());
  EXPECT_EQ(card.transform().Find("activeButtonPart/pickaxes/value")->gameObject().GetComponent<engine::Text>()->text(), "17");
  EXPECT_TRUE(card.transform().Find("notification")->gameObject().activeSelf());
  choose.Press();
  f.world.RunFor(testing_support::kButtonPress);
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(f.list->isShown());

  card.DisableButton();
  EXPECT_FALSE(card.gameObject().activeSelf());
}

// Having no active events still counts as built: the second call would otherwise leave 15 on the
// line twice.
TEST(GameEventsList, OnlyAnnouncedEventsStillMakeTheirEntriesOnce) {
  EventsMenu f(kUnlocked);
  f.list->BuildButtons({}, {Heroic(15)});
  f.list->BuildButtons({}, {Heroic(15)});
  EXPECT_EQ(f.LineNumbers(), (std::vector<int>{15}));
  EXPECT_TRUE(f.list->activeEventsButtons().empty());
}

TEST(GameEventsList, OpeningRefreshesTheActiveEntriesInOrderAndScrollsOnlyWhenAsked) {
  EventsMenu f(kUnlocked);
  f.AddRecording("first");
  f.AddRecording("second");
  engine::RectTransform& line = f.list->activeEventsTransform();
  // Both coordinates start away from zero, so a reset to the origin would be noticed, and the 12
  // shows that a scroll moves x alone.
  line.set_anchoredPosition({-300, 12});

  Publish<events::OnGameEventsButtonClickEvent>();
  EXPECT_TRUE(f.list->isShown());
  EXPECT_EQ(f.screens->activeScreenCount(), 1);
  // Opening refreshes slots and not locks, in the order the entries were added.
  EXPECT_EQ(f.refreshes, (std::vector<std::string>{"first slots", "second slots"}));
  EXPECT_EQ(line.anchoredPosition().x, -300) << "no payload leaves the line where it was";

  // The list is already open here, so this also covers a repeated open: it scrolls to the new
  // position without being stacked again.
  Publish<events::OnGameEventsButtonClickEvent>(std::any(-1950));
  EXPECT_EQ(line.anchoredPosition().x, -1950);
  EXPECT_EQ(line.anchoredPosition().y, 12);
  EXPECT_EQ(f.screens->activeScreenCount(), 1) << "the screen is stacked once";
}

TEST(GameEventsList, OnlyTheTimeAndSurvivalUnlocksRefreshTheLocks) {
  EventsMenu f(kUnlocked);
  f.AddRecording("heroic");
  // The modes that must not refresh come first, so the log can be checked for being empty before
  // the other two add one line each.
  for (GameModeType mode : {GameModeType::trials, GameModeType::expedition, GameModeType::hard}) {
    Publish<run::OnGameModeUnlockEvent>(mode);
  }
  EXPECT_TRUE(f.refreshes.empty());
  Publish<run::OnGameModeUnlockEvent>(GameModeType::time);
  Publish<run::OnGameModeUnlockEvent>(GameModeType::survival);
  EXPECT_EQ(f.refreshes, (std::vector<std::string>{"heroic lock", "heroic lock"}));
}

TEST(GameEventsList, EachCloseReasonHidesTheListAndGoesBackToAdventure) {
  struct Case {
    const char* label;
    // A plain function pointer is enough because the lambdas capture nothing; the menu comes in as
    // an argument, since it does not exist yet when the table is built.
    void (*close)(EventsMenu&);
  };
  const Case cases[] = {
      {"close button",
       [](EventsMenu& f) {
         f.list->transform().Find("content/Frame/closeButton")->gameObject().GetComponent<engine::Button>()->Press();
         f.world.RunFor(testing_support::kButtonPress);
       }},
      {"event chosen",
       [](EventsMenu&) {
         Publish<events::OnGameEventSelectButtonClickEvent>(std::make_shared<events::GameEventChallengeData>());
       }},
      {"invitation accepted", [](EventsMenu&) { Publish<social::OnInviteAcceptClickEvent>(); }},
      {"quests event chosen",
       [](EventsMenu&) {
         Publish<events::OnQuestsGameEventSelectButtonClickEvent>(std::make_shared<events::QuestsGameEventData>());
       }},
      {"miner card pressed",
       [](EventsMenu& f) {
         // The list is already open at this point. The card has to be built and then shown with
         // ShowButton, or the press would do nothing and the list would stay open.
         eventmodes::miner::MinerEventButton& card = f.MinerCard();
         card.ShowButton();
         card.transform().Find("chooseEventButton")->gameObject().GetComponent<engine::Button>()->Press();
         f.world.RunFor(testing_support::kButtonPress);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EventsMenu f(kUnlocked);
    // Starts from a mode other than adventure, so that the return to it can be seen.
    run::GameModeController::set_gameMode(GameModeType::hard);
    Publish<events::OnGameEventsButtonClickEvent>();
    c.close(f);
    EXPECT_FALSE(f.list->isShown());
    EXPECT_EQ(f.screens->activeScreenCount(), 0);
    EXPECT_EQ(run::GameModeController::gameMode(), GameModeType::adventure);
    // Exactly one request is expected, so a close that asked for the adventure screen twice would
    // fail.
    EXPECT_EQ(f.heard.adventures, 1);
  }
}

// The chosen event's window may be shown over the list before the list hears the choice: the list
// still leaves the screens' stack, so closing that window does not bring it back.
TEST(GameEventsList, AChoiceHeardUnderTheChosenEventsWindowTakesTheListOffTheStack) {
  EventsMenu f(kUnlocked);
  Publish<events::OnGameEventsButtonClickEvent>();
  ASSERT_TRUE(f.list->isShown());
  engine::GameObject& window = engine::GameObject::Create<engine::RectTransform>("EventWindow");
  engine::CanvasGroup& group = window.AddComponent<engine::CanvasGroup>();
  // Stacking the window hides the list while leaving it in the stack, so isShown is false although
  // the list has not been closed.
  ui::MainMenuScreensManager::AddToActiveScreens(group);
  ASSERT_FALSE(f.list->isShown()) << "covered by the window";
  Publish<events::OnQuestsGameEventSelectButtonClickEvent>(std::make_shared<events::QuestsGameEventData>());
  // Taking the top screen away would reveal the one beneath it. The list staying hidden and a
  // count of 0 together show that it had left the stack.
  ui::MainMenuScreensManager::RemoveFromActiveScreens(group);
  EXPECT_FALSE(f.list->isShown());
  EXPECT_EQ(f.screens->activeScreenCount(), 0);
}

// The list was never opened, so the invitation must change nothing: a close that ran regardless
// would turn hard into adventure and add an adventure request.
TEST(GameEventsList, AReasonToCloseWhileHiddenLeavesTheModeAlone) {
  EventsMenu f(kUnlocked);
  run::GameModeController::set_gameMode(GameModeType::hard);
  Publish<social::OnInviteAcceptClickEvent>();
  EXPECT_EQ(run::GameModeController::gameMode(), GameModeType::hard);
  EXPECT_EQ(f.heard.adventures, 0);
}

}  // namespace
