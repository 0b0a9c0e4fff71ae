#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "server/ServerDatabase.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/events/GameEventQuestType.h"
#include "src/events/GameEventsListPanel.h"
#include "src/events/QuestsGameEvent.h"
#include "src/events/QuestsGameEventData.h"
#include "src/events/QuestsGameEventPanel.h"
#include "src/scenes/LocalServers.h"
#include "tests/support/EventsAsWritten.h"
#include "tests/support/LaunchedClient.h"
#include "tests/support/PlayerHands.h"
#include "tests/support/RunPilot.h"
#include "tests/support/TestWorld.h"

// Named: the unity build joins this file with others holding helpers of the same names.
namespace quests_event_road {

using backend::NetworkPrefs;
using events::GameEventQuestType;
using events::QuestsGameEvent;
using events::QuestsGameEventData;
using testing_support::PlayerHands;
using testing_support::TestWorld;

// The shipped quests event, served on its written dates, ends at 2026-01-03 00:00 UTC; a launch this
// long before its end sees it end.
constexpr long long kEventEnd = 1767398400;
constexpr long long kLastSeconds = 90;
// The road's clock: 2026-12-27 12:00 UTC (the local server moves the shipped events' dates along
// with the days since they were written, so the event runs).
constexpr long long kRoadStart = 1798372800;

constexpr const char* kStartClose = "StartEventPanel/content/Frame/closeButton";
constexpr const char* kEventsButton = "GameEventsButton";
constexpr const char* kQuestsCard = "QuestsEventButton/chooseEventButton";
constexpr const char* kPanel = "QuestsGameEventPanel";
constexpr const char* kList = "GameEventsListPanel";
constexpr const char* kClose = "QuestsGameEventPanel/Frame/closeButton";
constexpr const char* kPlayButton = "PlayControls/playButtonCanvas/PlayButton";
constexpr const char* kHubScene = "\xD0\xA1itadel";
constexpr double kLevelLimitSeconds = 300.0;
constexpr double kPanelLimitSeconds = 5.0;
// Longer than a window's show or hide animation.
constexpr double kAnimationSeconds = 0.6;

std::shared_ptr<QuestsGameEventData> Current() {
  const QuestsGameEvent* controller = QuestsGameEvent::Get();
  return controller ? controller->questsGameEventData() : nullptr;
}

bool PanelShown() {
  engine::GameObject* found = engine::GameObject::Find(kPanel);
  const auto* panel = found ? found->GetComponent<events::QuestsGameEventPanel>() : nullptr;
  return panel && panel->isShown();
}

bool ListShown() {
  engine::GameObject* found = engine::GameObject::Find(kList);
  const auto* list = found ? found->GetComponent<events::GameEventsListPanel>() : nullptr;
  return list && list->isShown();
}

// The event's saved progress as the client holds it.
engine::Json StoredProgress(int eventNumber) {
  const std::string text = NetworkPrefs::GetString(QuestsGameEvent::kEventKeyPrefix + std::to_string(eventNumber));
  return text.empty() ? engine::Json() : engine::Json::parse(text, nullptr, false);
}

// The menu's pop-ups closed, the events list opened from the menu's events line and the quests
// event's window from its card.
void OpenTheEvent(TestWorld& world, PlayerHands& hands) {
  // The miner week's start window and the day's progress pack come up over the menu first.
  ASSERT_TRUE(world.RunUntil([&] { return hands.Click(kStartClose); }, kPanelLimitSeconds));
  ASSERT_TRUE(hands.CloseProgressPackPopUp(10.0));
  ASSERT_TRUE(hands.PressTheEventsButton(kPanelLimitSeconds)) << "under " << hands.OnTopOf(kEventsButton);
  ASSERT_TRUE(world.RunUntil([&] { return hands.Click(kQuestsCard); }, kPanelLimitSeconds)) << "under " << hands.OnTopOf(kQuestsCard);
  ASSERT_TRUE(world.RunUntil([&] { return world.In(0, [] { return PanelShown(); }); }, kPanelLimitSeconds));
  world.RunFor(kAnimationSeconds);
}

// A returning player with the game's events unlocked opens the served quests event from its card in
// the events list: the list gives way to the event's window, which shows the first day's quests
// open and the second day's locked behind them. Closing the window leaves the menu free for the
// play button, and a run's kills count on the first day's kill quest: the server's store holds the
// event's progress as the client shows it.
TEST(QuestsEventRoad, OpenedFromItsCardTheEventCountsARunsKillsIntoTheStore) {
  scenes::LocalServers firstServers;
  scenes::LocalServers secondServers;
  TestWorld world{1};
  testing_support::LaunchedClient game{world};
  game.PinClock(kRoadStart);
  ASSERT_TRUE(game.MakeReturning(firstServers, {}, [] { NetworkPrefs::SetInt("HeroicChallengeUnlocked", 1); }));
  game.Launch(secondServers);
  ASSERT_TRUE(game.RunUntilScene("MainMenu")) << "stuck in " << game.ActiveScene();
  testing_support::RunPilot pilot(world, 0);
  PlayerHands& hands = pilot.hands();
  ASSERT_TRUE(world.RunUntil([&] { return world.In(0, [] { return Current() != nullptr; }); }, 30.0))
      << "the local server serves a running quests event";
  OpenTheEvent(world, hands);
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  const int eventNumber = world.In(0, [] { return Current()->eventNumber; });
  world.In(0, [&] {
    EXPECT_FALSE(ListShown()) << "the chosen event's window replaces the list";
    const auto& quests = Current()->quests;
    ASSERT_FALSE(quests.empty());
    for (const auto& quest : quests) {
      if (quest.day == 0) {
        EXPECT_TRUE(quest.isActive && !quest.isLockedByLastQuests) << "the first day's quests are open";
      }
      if (quest.day == 1) {
        EXPECT_TRUE(quest.isLockedByLastQuests) << "the second day's wait for the first day's claims";
      }
    }
    EXPECT_TRUE(StoredProgress(eventNumber).is_object()) << "a running event's progress is written at its load";
  });

  ASSERT_TRUE(hands.Click(kClose));
  world.RunFor(kAnimationSeconds);
  EXPECT_FALSE(world.In(0, [] { return ListShown(); })) << "the events list does not come back";
  ASSERT_TRUE(world.RunUntil([&] { return hands.Click(kPlayButton); }, kPanelLimitSeconds)) << "under " << hands.OnTopOf(kPlayButton);
  ASSERT_TRUE(game.RunUntilScene("Generated")) << "stuck in " << game.ActiveScene();
  ASSERT_TRUE(pilot.PlayToTheExit(kLevelLimitSeconds)) << testing_support::RunPilot::Whereabouts();
  ASSERT_TRUE(game.RunUntilScene(kHubScene)) << "stuck in " << game.ActiveScene();

  // The kills of the run, counted on the open kill quest and written a second after the last.
  world.RunFor(1.5);
  ASSERT_TRUE(game.RunUntilSaved());
  const auto [account, shown, kills] = world.In(0, [&] {
    int counted = 0;
    for (const auto& quest : Current()->quests) {
      if (quest.config->questType == GameEventQuestType::killMobs && quest.day == 0) counted = quest.value;
    }
    return std::tuple(NetworkPrefs::accountID(), StoredProgress(eventNumber), counted);
  });
  EXPECT_GT(kills, 0) << "the run's kills count on the first day's kill quest";
  ASSERT_TRUE(shown.is_object());
  EXPECT_EQ(shown["quests"][0]["value"], kills) << "the kill quest is the first day's first";
  server::ServerDatabase stored((world.clientFolder(0) / "local-game-server.db").string());
  const std::optional<engine::Json> kept = stored.GetProp(account, QuestsGameEvent::kEventKeyPrefix + std::to_string(eventNumber));
  ASSERT_TRUE(kept.has_value());
  EXPECT_EQ(engine::Json::parse(kept->get<std::string>(), nullptr, false), shown);
  const std::optional<engine::Json> list = stored.GetProp(account, QuestsGameEvent::kEventsListKey);
  ASSERT_TRUE(list.has_value()) << "the running event is listed for its removal after its end";
  EXPECT_NE(list->get<std::string>().find("\"number\":" + std::to_string(eventNumber)), std::string::npos) << *list;
}

// In the event's last minutes its window opens from its card and hides at the end; the server keeps
// the event's progress until the next load after the end, which removes it and its list entry.
TEST(QuestsEventRoad, AtItsEndTheWindowHidesAndTheNextLoadRemovesItsProgressFromTheStore) {
  testing_support::EventsAsWritten documents;
  scenes::LocalServers firstServers;
  scenes::LocalServers secondServers;
  scenes::LocalServers laterServers;
  TestWorld world{1};
  testing_support::LaunchedClient game{world};
  scenes::ServerSettings settings;
  settings.clockStart = kEventEnd - kLastSeconds;
  settings.documentsFolder = documents.folder();
  game.set_serverSettings(settings);
  ASSERT_TRUE(game.MakeReturning(firstServers, {}, [] { NetworkPrefs::SetInt("HeroicChallengeUnlocked", 1); }));
  game.Launch(secondServers);
  ASSERT_TRUE(game.RunUntilScene("MainMenu")) << "stuck in " << game.ActiveScene();
  PlayerHands hands(world, 0);
  ASSERT_TRUE(world.RunUntil([&] { return world.In(0, [] { return Current() != nullptr; }); }, 30.0));
  EXPECT_EQ(world.In(0, [] { return Current()->endDate.ToUnixSeconds(); }), kEventEnd);
  const int eventNumber = world.In(0, [] { return Current()->eventNumber; });
  const std::string key = QuestsGameEvent::kEventKeyPrefix + std::to_string(eventNumber);
  OpenTheEvent(world, hands);
  ASSERT_FALSE(testing::Test::HasFatalFailure());

  ASSERT_TRUE(world.RunUntil([&] { return world.In(0, [] { return !PanelShown(); }); }, static_cast<double>(kLastSeconds)))
      << "the window hides at the event's end";
  ASSERT_TRUE(game.RunUntilSaved());
  const std::string account = world.In(0, [] { return NetworkPrefs::accountID(); });
  {
    server::ServerDatabase stored((world.clientFolder(0) / "local-game-server.db").string());
    EXPECT_TRUE(stored.GetProp(account, key).has_value()) << "kept until the next load";
  }

  world.Restart(0);
  settings.clockStart = kEventEnd + 60;
  game.set_serverSettings(settings);
  game.Launch(laterServers);
  ASSERT_TRUE(game.RunUntilScene("MainMenu")) << "stuck in " << game.ActiveScene();
  // The load after the end asks the server to remove the progress and writes the list without it.
  const std::string number = "\"number\":" + std::to_string(eventNumber);
  ASSERT_TRUE(world.RunUntil([&] {
    return world.In(0, [&] { return NetworkPrefs::GetString(QuestsGameEvent::kEventsListKey).find(number) == std::string::npos; });
  }, 30.0)) << "the list loses the ended event";
  ASSERT_TRUE(game.RunUntilSaved());
  world.RunFor(1.0);  // the removal's answer
  EXPECT_EQ(world.In(0, [] { return Current(); }), nullptr) << "no event is current";
  server::ServerDatabase stored((world.clientFolder(0) / "local-game-server.db").string());
  EXPECT_FALSE(stored.GetProp(account, key).has_value()) << "the server removed the ended event's progress";
  const std::optional<engine::Json> list = stored.GetProp(account, QuestsGameEvent::kEventsListKey);
  ASSERT_TRUE(list.has_value());
  EXPECT_EQ(list->get<std::string>().find(number), std::string::npos) << "the server's list loses it too: " << *list;
}

}  // namespace quests_event_road
