/*
 * Covers the quest event's logic in two layers: the reader and its records on a client without a
 * server, then the controller on a client logged in to a local game server. In the second layer a
 * test changes the current event's data, publishes the events that the window would send, and
 * checks what the controller publishes back. It then flushes the client and reads the stored
 * progress from the server itself. All dates are relative to today, so the same configuration
 * always has one running, one announced and one unreadable event.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/DateTime.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Transform.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/data/Chest.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/Subscriptions.h"
#include "src/core/time/DayOffsetReader.h"
#include "src/core/time/TimeManager.h"
#include "src/events/GameEventQuestsTracker.h"
#include "src/events/GameEventsEvents.h"
#include "src/events/GameEventsManager.h"
#include "src/events/QuestsGameEvent.h"
#include "src/events/QuestsGameEventEntry.h"
#include "src/events/QuestsGameEventEvents.h"
#include "src/items/ItemEvents.h"
#include "src/progression/BattlePassPanelEvents.h"
#include "src/shop/ChestEvents.h"
#include "src/shop/Crystals.h"
#include "src/shop/CrystalsEvents.h"
#include "src/shop/GoldEvents.h"
#include "tests/events/EventsClient.h"
#include "tests/support/BackendScene.h"
#include "tests/support/LogLines.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Json;
using events::QuestsGameEvent;
using events::QuestsGameEventData;
using events_testing::Day;

// The quests share one name, so a test that looks for a particular quest can go only by its kind,
// target, points or position.
Json Quest(const char* type, int value, int points) {
  return {{"questType", type}, {"name", "tkSeasonQuestKillMobs"}, {"value", value}, {"points", points}};
}

// Days 0 and 1 of two quests each, day 2 of one; rewards at 10, 20 and 30 points.
Json QuestsEntry(int number, int startDay, int endDay, int announcementDay) {
  // Records and stored progress use one flat list over all days: quests 0 and 1 belong to day 0, 2
  // and 3 to day 1, and 4 to day 2. The targets in that order are 5, 1, 3, 1 and 100.
  const Json days = Json::array({
      {{"quests", Json::array({Quest("killMobs", 5, 10), Quest("upgardeItem", 1, 5)})}},
      {{"quests", Json::array({Quest("killElitesTrials", 3, 10), Quest("collectBattlePassRewards", 1, 5)})}},
      {{"quests", Json::array({Quest("collectGold", 100, 10)})}},
  });
  const Json rewards = Json::array({{{"gold", 100}, {"points", 10}},
                                    {{"gold", 200}, {"points", 20}},
                                    {{"chest", "SilverChest"}, {"points", 30}}});
  // The start is read from the key statDate, spelled exactly so. An entry without that key is
  // skipped, as the test of required keys shows.
  return {{"eventType", "quests_event"}, {"eventNumber", number},  {"statDate", Day(startDay)},
          {"endDate", Day(endDay)},      {"announcementDate", Day(announcementDay)},
          {"eventName", "tkQuestsEvent"}, {"title", "tkQuestsEventTitle"}, {"folderName", "QuestMarathon"},
          {"rewards", rewards},          {"days", days}};
}

// Midday of the day that lies the given number of days from today. Twelve hours from either
// midnight, it leaves no doubt about which day of the event is meant.
engine::DateTime Noon(int days) {
  engine::DateTime day;
  engine::DateTime::TryParseExact(Day(days), "dd.MM.yyyy", day);
  return day.AddHours(12);
}

// Gives the bus of the current client, so the caller must hold a ContextScope, as the fixture's
// Publish does.
core::GlobalEventManager& Bus() { return core::GlobalEventManager::Get(); }

// The reader and the records alone, on one client without a server.

class QuestsRecordsTest : public ::testing::Test {
 protected:
  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
};

TEST_F(QuestsRecordsTest, StoredProgressIsRestoredByPosition) {
  struct Case {
    const char* name;
    Json saved;
    std::vector<int> values;
    std::vector<bool> complete;
    int points;
    std::vector<bool> received;
  };
  // Each stored quest holds a value and a claimed flag but no kind; its place in the list alone
  // says which quest it belongs to.
  const Json two = Json::array({{{"value", 5}, {"isComplete", 1}}, {{"value", 1}, {"isComplete", 0}}});
  Json seven = two;
  for (int i = 0; i < 5; ++i) seven.push_back({{"value", 1}, {"isComplete", 1}});
  // Each part of the stored value is restored by itself. Without a quests array the 7 points and
  // the one received reward still count, and quests that the stored list lacks start at zero. Of
  // seven stored quests the first five are used. A stored 99 against a target of 5 becomes 5 and
  // stays unclaimed.
  const std::vector<Case> cases{
      {"nothing stored", nullptr, {0, 0, 0, 0, 0}, {false, false, false, false, false}, 0, {false, false, false}},
      {"not an object", "garbage", {0, 0, 0, 0, 0}, {false, false, false, false, false}, 0, {false, false, false}},
      {"no quests array", {{"points", 7}, {"rewardsReceived", 1}}, {0, 0, 0, 0, 0}, {false, false, false, false, false}, 7,
       {true, false, false}},
      {"shorter list", {{"rewardsReceived", 1}, {"points", 10}, {"quests", two}}, {5, 1, 0, 0, 0},
       {true, false, false, false, false}, 10, {true, false, false}},
      {"longer list", {{"rewardsReceived", 2}, {"points", 40}, {"quests", seven}}, {5, 1, 1, 1, 1},
       {true, false, true, true, true}, 40, {true, true, false}},
      {"value past a lowered target", {{"quests", Json::array({{{"value", 99}, {"isComplete", 0}}})}}, {5, 0, 0, 0, 0},
       {false, false, false, false, false}, 0, {false, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto data = events::ReadQuestsGameEventEntry(QuestsEntry(3, -1, 2, -2), c.saved, Noon(0));
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(data->quests.size(), 5u);
    std::vector<int> values;
    std::vector<bool> complete;
    std::vector<bool> received;
    for (const auto& quest : data->quests) {
      values.push_back(quest.value);
      complete.push_back(quest.isComplete);
    }
    // The store keeps a count, not a flag per reward: a count of 2 marks the first two. It is not
    // checked against the points, so 7 points with one received reward still mark the reward that
    // needs 10.
    for (const auto& reward : data->rewards) received.push_back(reward.isReceived);
    EXPECT_EQ(values, c.values);
    EXPECT_EQ(complete, c.complete);
    EXPECT_EQ(data->points, c.points);
    EXPECT_EQ(received, c.received);
  }
}

// Whatever the stored progress, the value written back is the same text.
TEST_F(QuestsRecordsTest, TheProgressValueIsWrittenWholeWithItsKeysInOrder) {
  // Every value lies within its quest's target (5 of 5, 1 of 1, 2 of 3, 0 of 1, 0 of 100), so
  // reading corrects nothing and the written text must be equal.
  const Json saved = Json::parse(R"({"rewardsReceived":1,"points":15,"quests":[{"value":5,"isComplete":1},)"
                                 R"({"value":1,"isComplete":1},{"value":2,"isComplete":0},{"value":0,"isComplete":0},)"
                                 R"({"value":0,"isComplete":0}]})");
  const auto data = events::ReadQuestsGameEventEntry(QuestsEntry(3, -1, 2, -2), saved, Noon(0));
  ASSERT_NE(data, nullptr);
  // Compares the dumped text instead of the parsed values, so a change in the order of keys fails
  // too.
  EXPECT_EQ(data->GetProgressJson().dump(), saved.dump());
}

TEST_F(QuestsRecordsTest, AnEntryLackingARequiredKeyOrNamingNoKindIsSkipped) {
  // The nested cases point into the second reward or a later day, so a reader that checked just
  // the first element of a list would not pass.
  const std::vector<std::pair<const char*, Json::json_pointer>> missing{
      {"eventNumber", Json::json_pointer("/eventNumber")}, {"statDate", Json::json_pointer("/statDate")},
      {"endDate", Json::json_pointer("/endDate")},         {"announcementDate", Json::json_pointer("/announcementDate")},
      {"rewards", Json::json_pointer("/rewards")},         {"days", Json::json_pointer("/days")},
      {"reward points", Json::json_pointer("/rewards/1/points")},
      {"quest type", Json::json_pointer("/days/1/quests/0/questType")},
      {"quest name", Json::json_pointer("/days/1/quests/0/name")},
      {"quest value", Json::json_pointer("/days/1/quests/0/value")},
      {"quest points", Json::json_pointer("/days/1/quests/0/points")},
      {"day quests", Json::json_pointer("/days/2/quests")}};
  for (const auto& [name, pointer] : missing) {
    SCOPED_TRACE(name);
    Json entry = QuestsEntry(3, -1, 2, -2);
    // Splits the pointer to remove one key: for /days/1/quests/0/value the parent is that quest
    // and the back is "value". Everything else in the entry stays valid.
    entry[pointer.parent_pointer()].erase(pointer.back());
    testing_support::LogLines log;
    // One missing key drops the whole entry; no partly filled event comes back.
    EXPECT_EQ(events::ReadQuestsGameEventEntry(entry, nullptr, Noon(0)), nullptr);
    EXPECT_TRUE(log.Has("Quests event entry skipped"));
  }
  // Kinds are matched exactly, including upper and lower case: "KillMobs" is refused although
  // "killMobs" is a kind.
  for (const char* kind : {"noSuchKind", "KillMobs", ""}) {
    SCOPED_TRACE(kind);
    Json entry = QuestsEntry(3, -1, 2, -2);
    entry["days"][1]["quests"][0]["questType"] = kind;
    testing_support::LogLines log;
    EXPECT_EQ(events::ReadQuestsGameEventEntry(entry, nullptr, Noon(0)), nullptr);
    EXPECT_TRUE(log.Has("names no quest kind"));
  }
}

// A reward without a kind or with a missing chest stays on the track and grants nothing.
TEST_F(QuestsRecordsTest, ARewardWithoutAKindOrItsChestReadsAsNothing) {
  Json entry = QuestsEntry(3, -1, 2, -2);
  entry["rewards"][0] = {{"points", 10}};
  entry["rewards"][2] = {{"chest", "NoSuchChest"}, {"points", 30}};
  const auto data = events::ReadQuestsGameEventEntry(entry, nullptr, Noon(0));
  ASSERT_NE(data, nullptr);
  // The odd rewards keep their places. Stored progress counts received rewards from the front, so
  // dropping one would shift the meaning of that count for those behind it.
  ASSERT_EQ(data->rewards.size(), 3u);
  const auto& none = data->rewards[0];
  EXPECT_TRUE(none.chestName.empty() && !none.chest && none.gold == 0 && none.crystals == 0 && none.ingots == 0 &&
              none.heroName.empty() && none.skinName.empty());
  EXPECT_EQ(data->rewards[2].chest, nullptr);
  EXPECT_EQ(data->rewards[2].points, 30);
}

// Quests of days 0, 1 and 3 (day 2 has none), the event started at day 0; which are reached and
// which wait for an earlier day's claims.
TEST_F(QuestsRecordsTest, ReachedDaysOpenOnlyAfterEveryEarlierQuestIsClaimed) {
  // In complete, active and locked, position i stands for quest i of the flat list.
  struct Case {
    const char* name;
    int daysElapsed;
    std::vector<bool> complete;  // quests 0-1 of day 0, 2-3 of day 1, 4 of day 3
    std::vector<bool> active;
    std::vector<bool> locked;
  };
  // A quest is locked when its day has been reached and some quest of any earlier day is
  // unclaimed. In the fourth case only quest 3 of day 1 is open; day 2 has no quests, so quest 4
  // of day 3 is locked by day 1.
  const std::vector<Case> cases{
      {"first day", 0, {false, false, false, false, false}, {true, true, false, false, false},
       {false, false, false, false, false}},
      {"day 0 unclaimed locks day 1", 1, {true, false, false, false, false}, {true, true, true, true, false},
       {false, false, true, true, false}},
      {"day 0 claimed opens day 1", 1, {true, true, false, false, false}, {true, true, true, true, false},
       {false, false, false, false, false}},
      {"an unclaimed quest before an empty day locks the day after it", 3, {true, true, true, false, false}, {true, true, true, true, true},
       {false, false, false, false, true}},
      {"an unclaimed day locks every later one", 3, {true, false, false, false, false}, {true, true, true, true, true},
       {false, false, true, true, true}},
      {"an empty day holds nothing back", 3, {true, true, true, true, false}, {true, true, true, true, true}, {false, false, false, false, false}},
  };
  // One config serves all five quests. It is declared outside the loop because the quests keep
  // referring to it.
  events::QuestGameEventQuestConfig config{events::GameEventQuestType::killMobs, "tkSeasonQuestKillMobs", 1, 1, {}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QuestsGameEventData data;
    // Cut to midnight, so that the Noon passed below lies half a day inside the day under test.
    data.startDate = Noon(0).Date();
    for (int day : {0, 0, 1, 1, 3}) data.quests.emplace_back(config, "", "").day = day;
    for (std::size_t i = 0; i < c.complete.size(); ++i) data.quests[i].isComplete = c.complete[i];
    data.UpdateQuestAvailableState(Noon(c.daysElapsed));
    for (std::size_t i = 0; i < data.quests.size(); ++i) {
      EXPECT_EQ(data.quests[i].isActive, c.active[i]) << "quest " << i;
      // The lock is compared only for days that have been reached; for the others the flag has no
      // expected value here.
      if (c.active[i]) {
        EXPECT_EQ(data.quests[i].isLockedByLastQuests, c.locked[i]) << "quest " << i;
      }
    }
  }
}

TEST_F(QuestsRecordsTest, PerQuestSavedFormRoundTripsAndLevelsComplete) {
  const events::QuestGameEventQuestConfig plain{events::GameEventQuestType::collectGold, "tkQuestsEventCollectGold", 50, 5, {}};
  // The levels are pairs with the points second, as the 10, 20 and 30 collected below show. The
  // target and points outside the list are zero, so the values must come from the levels.
  const events::QuestGameEventQuestConfig leveled{
      events::GameEventQuestType::killBosses, "tkSeasonQuestKillBosses", 0, 0, {{1, 10}, {3, 20}, {5, 30}}};
  // Turns a saved kind back into its config. It returns null for a kind that is neither of the
  // two.
  const events::QuestConfigLookup lookup = [&](events::GameEventQuestType type) {
    return type == plain.questType ? &plain : type == leveled.questType ? &leveled : nullptr;
  };
  events::QuestGameEventQuestData done(plain, "", "");
  done.AddExperience(80);
  EXPECT_EQ(done.value, 50) << "held at the target";
  done.SetComplete();
  // The form saved per quest has only the kind and the claimed flag, so the value of 50 does not
  // survive and reads back as 0 below.
  EXPECT_EQ(done.GetJsonForSave().dump(), R"({"id":"collectGold","complete":1})");
  const events::QuestGameEventQuestData back(done.GetJsonForSave(), lookup);
  EXPECT_TRUE(back.isComplete);
  EXPECT_EQ(back.value, 0);
  EXPECT_EQ(back.config, &plain);

  events::QuestGameEventQuestData levels(leveled, "", "");
  std::vector<int> points;
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(levels.isComplete) << "before claim " << i;
    // The points are read before the claim because SetComplete moves the quest on to its next
    // level, whose points differ.
    points.push_back(levels.ConfigPoints());
    levels.SetComplete();
  }
  EXPECT_TRUE(levels.isComplete);
  // The first two claims raise the level from 0 to 2. The third has no further level to go to, so
  // it completes the quest and leaves the level at the last index.
  EXPECT_EQ(levels.level, 2);
  EXPECT_EQ(points, (std::vector<int>{10, 20, 30}));
}

// The controller on a client logged in to the local game server.

struct Heard {
  // Several kinds of event write into this one list, so a test can check their order relative to
  // each other, such as the battle pass opening before its rewards tab. Gold, saved claims and
  // updates have their own members and do not show up here.
  std::vector<std::string> order;
  std::vector<int> gold;
  std::vector<const engine::Transform*> goldFrom;
  std::vector<events::EventQuestProgressSaved> saved;
  std::vector<std::shared_ptr<QuestsGameEventData>> opened;
  int updates = 0;
  void PanelOpen() { order.push_back("events list"); }
  void Character() { order.push_back("hero window"); }
  void Pass() { order.push_back("battle pass"); }
  void PassTab() { order.push_back("rewards tab"); }
  void CanClaim() { order.push_back("can claim"); }
  void FreeReward() { order.push_back("free reward"); }
  void Chest(const std::string& name) { order.push_back("chest " + name); }
  void Crystals(const shop::CrystalsRewardArgs& args) { order.push_back("crystals " + std::to_string(args.count)); }
  void Gold(const shop::GoldRewardArgs& args) {
    gold.push_back(args.amount);
    goldFrom.push_back(args.from);
  }
  void Saved(const events::EventQuestProgressSaved& s) { saved.push_back(s); }
  void Opened(const std::shared_ptr<QuestsGameEventData>& data) { opened.push_back(data); }
  void Update(const std::shared_ptr<QuestsGameEventData>&) { ++updates; }
};

// The clock moved ahead by whole days, as the developer offset does.
struct DaysAhead final : core::DayOffsetReader {
  // Can be changed while the reader is in use, so a test can install it first and let the day pass
  // later.
  int days = 0;
  int GetDays() const override { return days; }
  bool ShiftsUtc() const override { return true; }
};

class QuestsGameEventTest : public ::testing::Test {
 protected:
  QuestsGameEventTest() : client(DefaultConfig()) {
    {
      // Subscribing comes before the boot so that nothing published during login is missed. The
      // subscriptions need the client's context, which is closed again before Boot.
      engine::ContextScope scope(client.client());
      subs.Add<events::OnGameEventPanelOpenClickEvent>(&heard, &Heard::PanelOpen);
      subs.Add<items::CharacterButtonClickEvent>(&heard, &Heard::Character);
      subs.Add<progression::OnOpenBattlePassPanelClickEvent>(&heard, &Heard::Pass);
      subs.Add<progression::OnBattlePassRewardsTabClickEvent>(&heard, &Heard::PassTab);
      subs.Add<events::OnCanClaimQuestsExistsEvent>(&heard, &Heard::CanClaim);
      subs.Add<events::OnQuestGameEventFreeRewardExistEvent>(&heard, &Heard::FreeReward);
      subs.Add<shop::OnGoldPurchasedEvent>(&heard, &Heard::Gold);
      subs.Add<shop::OnOpenChestEvent>(&heard, &Heard::Chest);
      subs.Add<shop::OnCrystalsRewardEventGet>(&heard, &Heard::Crystals);
      subs.Add<events::OnEventQuestProgressSavedEvent>(&heard, &Heard::Saved);
      subs.Add<events::OnQuestGameEventCurrentQuestCheckedEvent>(&heard, &Heard::Opened);
      subs.Add<events::OnQuestsGameEventUpdateEvent>(&heard, &Heard::Update);
    }
    // EXPECT is used because the ASSERT macros return from the function and cannot be used in a
    // constructor. The flush sends the writes of the first load, so tests can read them from the
    // server at once.
    EXPECT_TRUE(client.Boot());
    EXPECT_TRUE(client.Flush());
  }
  ~QuestsGameEventTest() override {
    // Both steps need the client's context: the clock goes back to no offset, and the
    // subscriptions are cleared before the client that they belong to is destroyed.
    engine::ContextScope scope(client.client());
    core::TimeManager::SetDayOffsetReader(nullptr);
    subs.Clear();
  }

  // 17 runs since yesterday (days 0 and 1 reached); 18 starts in two days; 19 cannot be read.
  static Json DefaultConfig() {
    // Valid but for one unknown quest kind, so the test can see that an unreadable entry is
    // skipped without holding up the two beside it.
    Json broken = QuestsEntry(19, -1, 2, -2);
    broken["days"][0]["quests"][0]["questType"] = "noSuchKind";
    return Json::array({QuestsEntry(17, -1, 2, -2), QuestsEntry(18, 2, 5, -1), broken});
  }

  Json ServerProps() {
    // The properties are filed under the device's identifier, which is that of the client in
    // context.
    engine::ContextScope scope(client.client());
    return testing_support::ServerProps(client.server(), engine::Device::Get().uniqueIdentifier());
  }
  // A stored value as the server holds it, parsed; null when absent.
  Json Stored(const std::string& key) {
    // Values are stored as strings holding JSON text, hence the second parse. An absent key and a
    // value that is not a string both come back as null.
    const Json props = ServerProps();
    return props.contains(key) && props[key].is_string() ? Json::parse(props[key].get<std::string>()) : Json();
  }
  // Needs the client's context and a running event, since both pointers are used unchecked.
  QuestsGameEventData& Current() { return *QuestsGameEvent::Get()->questsGameEventData(); }
  // Brings quest n to its target, as the tracker would.
  void Finish(int n) {
    auto& quest = Current().quests[static_cast<std::size_t>(n)];
    // Adds the full target whatever the quest already has. AddExperience stops at the target, so
    // quest 0 with 3 of 5 ends at 5, not 8. The quest is then ready to claim but not claimed.
    quest.AddExperience(quest.ConfigValue());
  }
  template <class E, class... A>
  void Publish(const A&... payload) {
    // Opens the context for this one call. Code that already holds a scope publishes through Bus
    // instead.
    engine::ContextScope scope(client.client());
    Bus().GetEvent<E>().Publish(payload...);
  }

  // Declared first and so destroyed last, after the subscriptions and the recorder they write to.
  events_testing::EventsClient client;
  Heard heard;
  core::Subscriptions subs;
};

TEST_F(QuestsGameEventTest, TheFirstLoadOfARunningEventWritesItsProgressAndListsIt) {
  const Json zero = {{"value", 0}, {"isComplete", 0}};
  // Compared as text, so the stored value must list its keys in this order and already hold all
  // five quests with zeros.
  EXPECT_EQ(Stored("QuestEvent_17").dump(),
            Json({{"rewardsReceived", 0}, {"points", 0}, {"quests", Json::array({zero, zero, zero, zero, zero})}}).dump());
  EXPECT_FALSE(ServerProps().contains("QuestEvent_18")) << "an event not yet started writes nothing";
  EXPECT_FALSE(ServerProps().contains("QuestEvent_19"));
  // The listed end is midnight at the start of the configured end day, in Unix seconds; the later
  // load that removes ended events goes by this number.
  engine::DateTime end;
  engine::DateTime::TryParseExact(Day(2), "dd.MM.yyyy", end);
  EXPECT_EQ(Stored("QuestsEventsList").dump(), Json::array({{{"number", 17}, {"endDate", end.ToUnixSeconds()}}}).dump());

  engine::ContextScope scope(client.client());
  const auto& manager = events::GameEventsManager::Get();
  ASSERT_EQ(manager.activeEvents().size(), 1u) << "the unreadable entry is skipped, the others load";
  EXPECT_EQ(manager.activeEvents()[0]->eventNumber, 17);
  ASSERT_EQ(manager.announceEvents().size(), 1u);
  EXPECT_EQ(manager.announceEvents()[0]->eventNumber, 18);
  QuestsGameEvent* controller = QuestsGameEvent::Get();
  ASSERT_NE(controller, nullptr);
  EXPECT_EQ(controller->questsGameEventData(), manager.activeEvents()[0]);
  ASSERT_NE(controller->questsTracker(), nullptr);
  // The tracker and the controller hold the same object, so progress counted by the one is seen by
  // the other without copying.
  EXPECT_EQ(controller->questsTracker()->questsData(), controller->questsGameEventData());
  // The entry's folderName, QuestMarathon, becomes the folder within this path.
  EXPECT_EQ(Current().coinImage, "Chests/GameEventChest/QuestMarathon/questCoin");
  // The event began yesterday, so days 0 and 1 are reached and day 1 waits for the claims of day
  // 0. Quest 4 belongs to tomorrow, and its entry in the list is not compared.
  const std::vector<bool> locked{false, false, true, true, false};
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(Current().quests[i].isActive, i < 4) << "quest " << i;
    if (i < 4) {
      EXPECT_EQ(Current().quests[i].isLockedByLastQuests, locked[i]) << "quest " << i;
    }
  }
  // A second load finds the event listed and its progress stored: nothing more is written.
  const int pending = backend::NetworkPrefs::pendingWrites();
  ASSERT_TRUE(events::GameEventsManager::Get().LoadEvents());
  EXPECT_EQ(backend::NetworkPrefs::pendingWrites(), pending);
}

TEST_F(QuestsGameEventTest, ClaimingTheLastQuestOfADayOpensTheReachedNextDayAtOnce) {
  {
    engine::ContextScope scope(client.client());
    Finish(0);
    // Quest 2 belongs to day 1, which is still locked. Progress is counted all the same; only the
    // claim has to wait.
    Finish(2);
  }
  testing_support::LogLines log;
  Publish<events::OnQuestEventQuestSlotClaimButtonClickEvent>(2);
  Publish<events::OnQuestEventQuestSlotClaimButtonClickEvent>(1);
  EXPECT_TRUE(log.Has("quest 2 cannot be claimed now")) << "locked";
  EXPECT_TRUE(log.Has("quest 1 cannot be claimed now")) << "unfinished";
  Publish<events::OnQuestEventQuestSlotClaimButtonClickEvent>(0);
  Publish<events::OnQuestEventQuestSlotClaimButtonClickEvent>(0);
  EXPECT_TRUE(log.Has("quest 0 cannot be claimed now")) << "claimed twice";
  {
    engine::ContextScope scope(client.client());
    // The two refused claims and the repeated one added nothing, so the total is the 10 points of
    // quest 0.
    EXPECT_EQ(Current().points, 10);
    // Quest 1 of day 0 is still unclaimed, and one such quest is enough to hold the next day back.
    EXPECT_TRUE(Current().quests[2].isLockedByLastQuests);
    Finish(1);
  }
  Publish<events::OnQuestEventQuestSlotClaimButtonClickEvent>(1);
  {
    engine::ContextScope scope(client.client());
    EXPECT_EQ(Current().points, 15);
    // No timer end or new load came in between: the claim itself recomputed the locks of both
    // quests of day 1.
    EXPECT_FALSE(Current().quests[2].isLockedByLastQuests);
    EXPECT_FALSE(Current().quests[3].isLockedByLastQuests);
  }
  // Refused claims publish nothing, so five clicks have led to two saved events. Each carries the
  // points of its own quest, 5 here, not the new total of 15.
  ASSERT_EQ(heard.saved.size(), 2u);
  EXPECT_EQ(heard.saved[1].questNumber, 1);
  EXPECT_EQ(heard.saved[1].points, 5);
  EXPECT_EQ(heard.saved[1].coinImage, "Chests/GameEventChest/QuestMarathon/questCoin");
  // Quest 2 finished while locked keeps its progress and is claimable once its day opens.
  Publish<events::OnQuestEventQuestSlotClaimButtonClickEvent>(2);
  ASSERT_TRUE(client.Flush());
  const Json stored = Stored("QuestEvent_17");
  // 15 + 10 for quest 2, whose early progress of 3 was kept.
  EXPECT_EQ(stored["points"], 25);
  EXPECT_EQ(stored["quests"][2], Json({{"value", 3}, {"isComplete", 1}}));
  EXPECT_EQ(stored["quests"][3], Json({{"value", 0}, {"isComplete", 0}}));
}

TEST_F(QuestsGameEventTest, CountedProgressIsWrittenWhenTheTrackerAsks) {
  {
    engine::ContextScope scope(client.client());
    // Changes the record alone. The event published next is what makes the controller write it to
    // the store.
    Current().quests[0].AddExperience(3);
  }
  Publish<events::OnGameEventQuestProgressChangeEvent>();
  ASSERT_TRUE(client.Flush());
  EXPECT_EQ(Stored("QuestEvent_17")["quests"][0], Json({{"value", 3}, {"isComplete", 0}}));
}

TEST_F(QuestsGameEventTest, ARewardClickClaimsTheFirstOpenRewardFromTheClickedSlot) {
  const engine::Transform* second = nullptr;
  {
    engine::ContextScope scope(client.client());
    second = &engine::GameObject::Create("second slot").transform();
    // 25 points reach the rewards at 10 and 20 but not the chest at 30.
    Current().points = 25;
  }
  Publish<events::OnQuestEventRewardClickEvent>(second);
  // The click came from the second slot, yet the first open reward is granted. The clicked slot is
  // only passed along with the gold as the place it comes from.
  EXPECT_EQ(heard.gold, (std::vector<int>{100}));
  EXPECT_EQ(heard.goldFrom, (std::vector<const engine::Transform*>{second}));
  EXPECT_EQ(heard.updates, 1);
  Publish<events::OnQuestEventRewardClickEvent>(second);
  Publish<events::OnQuestEventRewardClickEvent>(second);
  // The second click takes the reward at 20 and the third finds nothing reached, so it grants
  // nothing and leaves the stored count at 2.
  EXPECT_EQ(heard.gold, (std::vector<int>{100, 200})) << "the chest at 30 points is not reached";
  ASSERT_TRUE(client.Flush());
  EXPECT_EQ(Stored("QuestEvent_17")["rewardsReceived"], 2);
}

// Each kind grants its own way; one that grants nothing is passed over, so the track goes on.
TEST_F(QuestsGameEventTest, EachRewardKindGrantsAndOneGrantingNothingIsPassedOver) {
  {
    engine::ContextScope scope(client.client());
    auto& rewards = Current().rewards;
    // The rewards from the configuration give way to five whose thresholds run from 1 to 5. With 5
    // points all are reached at once, so only the kind of each reward decides what happens.
    rewards.clear();
    rewards.push_back({.chest = core::Chest::Get("SilverChest"), .chestName = "SilverChest", .points = 1});
    rewards.push_back({.chestName = "NoSuchChest", .points = 2});
    rewards.push_back({.crystals = 40, .points = 3});
    rewards.push_back({.heroName = "tkNoSuchHero", .points = 4});
    rewards.push_back({.points = 5});
    Current().points = 5;
  }
  // Read before the clicks, so the check below measures the gain of 40 and does not depend on what
  // the new client starts with.
  const std::int64_t crystals = client.world().In(0, [] { return shop::Crystals::GetAllCrystals(); });
  // Six clicks for five rewards, so the last one finds the track used up and must do nothing. The
  // null origin shows that a grant does not need a clicked slot.
  for (int i = 0; i < 6; ++i) Publish<events::OnQuestEventRewardClickEvent>(nullptr);
  EXPECT_EQ(heard.order, (std::vector<std::string>{"chest SilverChest", "crystals 40"}));
  engine::ContextScope scope(client.client());
  EXPECT_EQ(shop::Crystals::GetAllCrystals(), crystals + 40);
  // All five count as received, including the three that granted nothing. Because the store holds
  // only a count from the front, a reward left open would block everything after it.
  EXPECT_EQ(Current().GetReceivedRewardsCount(), 5);
  EXPECT_EQ(Current().GetProgressJson()["rewardsReceived"], 5);
}

TEST_F(QuestsGameEventTest, StartButtonsRouteToWhereTheirQuestsProgress) {
  struct Case {
    int quest;
    std::vector<std::string> heard;
    const char* error;
  };
  // Quest 2 is still locked and quest 4 is not yet active, but routing looks only at the quest's
  // kind. The last two rows try the first number past the end and a negative one; both log an
  // error and open nothing.
  const std::vector<Case> cases{
      {0, {}, nullptr},                                  // killMobs: the window only closes
      {1, {"hero window"}, nullptr},                     // upgardeItem
      {2, {"events list"}, nullptr},                     // killElitesTrials
      {3, {"battle pass", "rewards tab"}, nullptr},      // collectBattlePassRewards
      {4, {}, nullptr},                                  // collectGold
      {5, {}, "Wrong quest number: 5/ quests.Count: 5"},
      {-1, {}, "Wrong quest number: -1/ quests.Count: 5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.quest);
    heard.order.clear();
    // A new record for each case, so an error logged by one case is not counted in the next.
    testing_support::LogRecord log(client.client());
    Publish<events::OnQuestEventQuestSlotStartButtonClickEvent>(c.quest);
    EXPECT_EQ(heard.order, c.heard);
    EXPECT_EQ(log.Errors(), c.error ? std::vector<std::string>{c.error} : std::vector<std::string>{});
  }
}

TEST_F(QuestsGameEventTest, SelectingOpensTheRunningEventAndTheBadgeHearsWhatIsClaimable) {
  // The payload is null, yet the running event is opened: the controller uses its own current
  // event, not the one it is handed.
  Publish<events::OnQuestsGameEventSelectButtonClickEvent>(std::shared_ptr<QuestsGameEventData>());
  Publish<events::OnQuestsEventNotificationButtonClickEvent>();
  {
    engine::ContextScope scope(client.client());
    ASSERT_EQ(heard.opened.size(), 2u);
    EXPECT_EQ(heard.opened[0], QuestsGameEvent::Get()->questsGameEventData());
    EXPECT_EQ(heard.opened[1], QuestsGameEvent::Get()->questsGameEventData());
  }
  struct Case {
    const char* name;
    bool finished;
    int points;
    std::vector<std::string> heard;
  };
  // The cases build on one another. Quest 0 is finished only in the last, because the fixture does
  // not undo it, and there the claimable quest is reported alone although the reward at 10 points
  // is open too.
  const std::vector<Case> cases{{"nothing", false, 0, {}},
                                {"an open reward", false, 10, {"free reward"}},
                                {"a quest at its target before a reward", true, 10, {"can claim"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    heard.order.clear();
    {
      engine::ContextScope scope(client.client());
      if (c.finished) Finish(0);
      Current().points = c.points;
    }
    // No badge is needed for the answer, which goes out over the bus and not to the sender.
    Publish<events::OnQuestsEventNotificationButtonAppearAvent>(nullptr);
    EXPECT_EQ(heard.order, c.heard);
  }
}

// A day that begins while the game runs opens its quests when the window's countdown ends.
TEST_F(QuestsGameEventTest, TheDayTimerEndOpensTheNewDaysQuests) {
  DaysAhead ahead;
  {
    engine::ContextScope scope(client.client());
    // The order matters: quests 2 and 3 can be claimed only once 0 and 1 have been. With all four
    // claimed nothing earlier holds quest 4 back, so its opening depends on the day alone.
    for (int n : {0, 1, 2, 3}) {
      Finish(n);
      Bus().GetEvent<events::OnQuestEventQuestSlotClaimButtonClickEvent>().Publish(n);
    }
    ASSERT_FALSE(Current().quests[4].isActive);
    core::TimeManager::SetDayOffsetReader(&ahead);
    // Quest 4 belongs to day 2 of an event that began yesterday, so one day ahead reaches it,
    // still before the event's end.
    ahead.days = 1;
    ASSERT_FALSE(Current().quests[4].isActive) << "nothing changes before the timer ends";
  }
  // The claims above may have sent updates of their own, so the count is taken here and only the
  // timer's single update is measured.
  const int updates = heard.updates;
  Publish<events::OnQuestsEventTimerEndEvent>();
  engine::ContextScope scope(client.client());
  EXPECT_TRUE(Current().quests[4].isActive);
  EXPECT_FALSE(Current().quests[4].isLockedByLastQuests);
  EXPECT_EQ(heard.updates, updates + 1);
}

// Ended events leave the server at the next load; the running one stays listed.
TEST_F(QuestsGameEventTest, AnEndedEventsProgressIsRemovedAtTheNextLoad) {
  engine::DateTime running;
  engine::DateTime::TryParseExact(Day(2), "dd.MM.yyyy", running);
  // Event 5 ended two days ago and event 6 yesterday, while 17 runs for two more days. The running
  // one stands in the middle, so removing its neighbours must not disturb it.
  const Json list = Json::array({{{"number", 5}, {"endDate", running.AddDays(-4).ToUnixSeconds()}},
                                 {{"number", 17}, {"endDate", running.ToUnixSeconds()}},
                                 {{"number", 6}, {"endDate", running.AddDays(-3).ToUnixSeconds()}}});
  {
    engine::ContextScope scope(client.client());
    const std::string device = engine::Device::Get().uniqueIdentifier();
    for (const auto& [key, value] : {std::pair<std::string, std::string>{"QuestsEventsList", list.dump()},
                                     {"QuestEvent_5", R"({"rewardsReceived":0,"points":0,"quests":[]})"}}) {
      // Written directly to the server, past the client's own store, so the client first meets
      // this list when it loads again. A code of 0 means that the server took the value.
      ASSERT_EQ(testing_support::ServerCall(client.server(), device, "setProp", Json::array({key, value})).value("code", -1), 0);
    }
  }
  // Created before the restart, because the removals are logged while the client loads.
  testing_support::LogLines log;
  ASSERT_TRUE(client.Restart());
  ASSERT_TRUE(client.Flush());
  EXPECT_TRUE(log.Has("delete prop: QuestEvent_5"));
  EXPECT_FALSE(log.Has("delete prop: QuestEvent_6")) << "no key stored for it";
  // The removal reaches the server some time after the load, so the test polls for up to 30
  // seconds instead of checking once.
  ASSERT_TRUE(client.world().RunUntil([&] { return !ServerProps().contains("QuestEvent_5"); }, 30.0));
  EXPECT_TRUE(ServerProps().contains("QuestEvent_17"));
  // Event 6 had no progress to delete but is off the list as well; only the entry of 17 is left,
  // unchanged.
  EXPECT_EQ(Stored("QuestsEventsList").dump(), Json::array({list[1]}).dump());
}

}  // namespace
