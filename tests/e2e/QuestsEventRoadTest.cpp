#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <cstdint>
#include <vector>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/World.h"
#include "engine/Transform.h"
#include "engine/ui/Text.h"
#include "server/ServerDatabase.h"
#include "services/AnalyticsSdk.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/backend/tutorial/TutorialManager.h"
#include "src/events/GameEventQuestType.h"
#include "src/events/QuestEventQuestSlot.h"
#include "src/events/QuestsEventQuestsPanel.h"
#include "src/events/QuestsEventRewardsPanel.h"
#include "src/events/GameEventsListPanel.h"
#include "src/events/QuestsGameEvent.h"
#include "src/events/QuestsGameEventData.h"
#include "src/events/QuestsGameEventPanel.h"
#include "src/core/data/Item.h"
#include "src/core/data/ItemEnums.h"
#include "src/core/data/ItemsMap.h"
#include "src/items/CharacterWindow.h"
#include "src/items/Inventory.h"
#include "src/items/ItemSlot.h"
#include "src/items/Items.h"
#include "src/items/ItemsController.h"
#include "src/items/info/ItemInfo.h"
#include "src/items/upgrade/ItemUpgradePanel.h"
#include "src/items/upgrade/ItemUpgradeTutorial.h"
#include "src/scenes/LocalServers.h"
#include "src/shop/Gold.h"
#include "tests/support/EventsAsWritten.h"
#include "tests/support/LaunchedClient.h"
#include "tests/support/LaunchedPlayer.h"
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
using testing_support::event_buttons::kAnimationSeconds;
using testing_support::event_buttons::kLastSeconds;
using testing_support::event_buttons::kStartClose;
using QuestsEventRoad = testing_support::LaunchedPlayer;

// The shipped quests event, served on its written dates, ends at 2026-01-03 00:00 UTC; a launch this
// long before its end sees it end.
constexpr long long kEventEnd = 1767398400;
// The road's clock: 2026-12-27 12:00 UTC (the local server moves the shipped events' dates along
// with the days since they were written, so the event runs).
constexpr long long kRoadStart = 1798372800;

constexpr const char* kQuestsCard = "QuestsEventButton/chooseEventButton";
constexpr const char* kPanel = "QuestsGameEventPanel";
constexpr const char* kList = "GameEventsListPanel";
constexpr const char* kClose = "QuestsGameEventPanel/Frame/closeButton";
constexpr const char* kPlayButton = "PlayControls/playButtonCanvas/PlayButton";
constexpr const char* kHubScene = "\xD0\xA1itadel";
constexpr const char* kItemUpgrade = "ItemInfo/content/Frame/buttons/upgradeButton";
constexpr const char* kResourcePlus = "ItemUpgradePanel/content/itemsBreakdownList/resourceSlot/plusButton";
constexpr const char* kUpgrade = "ItemUpgradePanel/content/upgradeButton";
constexpr const char* kUpgradeClose = "ItemUpgradePanel/content/closeButton";
constexpr const char* kHeroWindowClose = "CharacterWindow/Frame/closeButton";
constexpr double kLevelLimitSeconds = 300.0;
constexpr double kPanelLimitSeconds = 5.0;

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

template <class Panel>
bool Shown() {
  const Panel* panel = engine::FindObjectOfType<Panel>();
  return panel && panel->isShown();
}

// The first day's quest of the kind, its number and the button of its row in the event's window
// (the rows share one name); in the client's context.
std::pair<int, engine::GameObject*> QuestRowButton(GameEventQuestType type, const char* button) {
  const auto& quests = Current()->quests;
  int number = -1;
  for (std::size_t i = 0; i < quests.size(); ++i) {
    if (quests[i].day == 0 && quests[i].config->questType == type) number = static_cast<int>(i);
  }
  const auto* panel = engine::FindObjectOfType<events::QuestsEventQuestsPanel>();
  if (!panel) return {number, nullptr};
  for (const auto& slot : panel->slots()) {
    if (slot && slot->questNumber() == number) {
      engine::Transform* found = slot->transform().Find(std::string("mainContent/") + button);
      return {number, found ? &found->gameObject() : nullptr};
    }
  }
  return {number, nullptr};
}

// The menu's pop-ups closed, the events list opened from the menu's events line and the quests
// event's window from its card.
void OpenTheEvent(TestWorld& world, PlayerHands& hands) {
  // The miner week's start window and the day's progress pack come up over the menu first.
  ASSERT_TRUE(world.RunUntil([&] { return hands.Click(kStartClose); }, kPanelLimitSeconds));
  ASSERT_TRUE(hands.CloseProgressPackPopUp(10.0));
  ASSERT_TRUE(testing_support::event_buttons::PressTheEventsButton(hands, kPanelLimitSeconds));
  ASSERT_TRUE(world.RunUntil([&] { return hands.Click(kQuestsCard); }, kPanelLimitSeconds)) << "under " << hands.OnTopOf(kQuestsCard);
  ASSERT_TRUE(world.RunUntil([&] { return world.In(0, [] { return PanelShown(); }); }, kPanelLimitSeconds));
  world.RunFor(kAnimationSeconds);
}

// A returning player with the game's events unlocked opens the served quests event from its card in
// the events list: the list gives way to the event's window, which shows the first day's quests
// open and the second day's locked behind them. Closing the window leaves the menu free for the
// play button, and a run's kills count on the first day's kill quest: the server's store holds the
// event's progress as the client shows it.
TEST_F(QuestsEventRoad, OpenedFromItsCardTheEventCountsARunsKillsIntoTheStore) {
  game.PinClock(kRoadStart);
  ASSERT_NO_FATAL_FAILURE(LaunchReturning([] { NetworkPrefs::SetInt("HeroicChallengeUnlocked", 1); }));
  testing_support::RunPilot pilot(world, 0, hands);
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

// The first day's upgrade quest's start button takes the player to the hero window, where two
// upgrades of an owned item, paid with the gold and the ingots the account holds, finish the quest.
// Back in the event's window the row shows the quest done; its claim button completes it and its
// points reach the track, and the server's store holds the claim as the client shows it.
TEST_F(QuestsEventRoad, TwoItemUpgradesFromTheQuestsStartButtonFinishItsQuestWhoseClaimThePointsTrackAndTheStoreKeep) {
  constexpr int kUpgrades = 2;
  game.PinClock(kRoadStart);
  // A returning player past the menu's tutorial and the upgrade tour, with a weapon in the bag and
  // gold and ingots saved up.
  ASSERT_NO_FATAL_FAILURE(LaunchReturning([] {
    NetworkPrefs::SetInt("HeroicChallengeUnlocked", 1);
    NetworkPrefs::SetInt(backend::TutorialManager::TUTOR_PASSED_PREFS_KEY, 1);
    NetworkPrefs::SetInt(items::ItemUpgradeTutorial::kShowedKey, 1);
    NetworkPrefs::SetLong("Gold", 500);
    NetworkPrefs::SetInt(items::ItemsController::ITEM_RESOURCE, 50);
    for (const core::Item& item : core::ItemsMap::Get().GetAllItems()) {
      if (item.itemType == core::ItemType::weapon && item.progress) {
        items::Items::AddItem(item.ID);
        break;
      }
    }
  }));
  ASSERT_TRUE(world.RunUntil([&] { return world.In(0, [] { return Current() != nullptr; }); }, 30.0));
  OpenTheEvent(world, hands);
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  const int eventNumber = world.In(0, [] { return Current()->eventNumber; });

  const auto [quest, start] = world.In(0, [] { return QuestRowButton(GameEventQuestType::upgardeItem, "startButton"); });
  ASSERT_GE(quest, 0) << "the first day has an upgrade quest";
  ASSERT_NE(start, nullptr);
  const int target = world.In(0, [&] { return Current()->quests[quest].config->value; });
  const int points = world.In(0, [&] { return Current()->quests[quest].config->points; });
  ASSERT_EQ(target, kUpgrades);
  ASSERT_TRUE(hands.Click(*start)) << "the open quest offers its start";
  ASSERT_TRUE(world.RunUntil([&] { return world.In(0, [] { return Shown<items::CharacterWindow>() && !PanelShown(); }); },
                             kPanelLimitSeconds))
      << "the start button closes the window and opens the hero window";
  world.RunFor(kAnimationSeconds);

  // An owned item's tile opens its information, whose upgrade opens the upgrade window.
  engine::GameObject* tile = world.In(0, [] {
    for (const auto& slot : items::Inventory::Get()->itemSlots()) {
      if (slot && slot->GetItem()) return &slot->gameObject();
    }
    return static_cast<engine::GameObject*>(nullptr);
  });
  ASSERT_NE(tile, nullptr) << "the account owns an item";
  ASSERT_TRUE(hands.Click(*tile));
  ASSERT_TRUE(world.RunUntil([&] { return hands.Click(kItemUpgrade); }, kPanelLimitSeconds)) << hands.Obstacle(kItemUpgrade);
  ASSERT_TRUE(world.RunUntil([&] { return world.In(0, [] { return Shown<items::ItemUpgradePanel>(); }); }, kPanelLimitSeconds));
  const std::int64_t goldBefore = world.In(0, [] { return shop::Gold::GetCurrentGold(); });
  for (int upgrade = 0; upgrade < kUpgrades; ++upgrade) {
    // Held for less than the second after which the plus repeats: one ingot.
    ASSERT_TRUE(world.RunUntil([&] { return hands.Press(kResourcePlus); }, kPanelLimitSeconds)) << hands.Obstacle(kResourcePlus);
    world.RunFor(kAnimationSeconds);
    hands.Release();
    ASSERT_TRUE(world.RunUntil([&] { return hands.Click(kUpgrade); }, kPanelLimitSeconds)) << hands.Obstacle(kUpgrade);
    world.RunFor(kAnimationSeconds);
  }
  world.In(0, [&] {
    EXPECT_LT(shop::Gold::GetCurrentGold(), goldBefore) << "the upgrades cost gold";
    EXPECT_EQ(Current()->quests[quest].value, kUpgrades) << "each upgrade counts once";
  });
  ASSERT_TRUE(hands.Click(kUpgradeClose));
  world.RunFor(kAnimationSeconds);
  ASSERT_TRUE(world.RunUntil([&] { return hands.Click(kHeroWindowClose); }, kPanelLimitSeconds)) << hands.Obstacle(kHeroWindowClose);
  world.RunFor(kAnimationSeconds);
  EXPECT_FALSE(world.In(0, [] { return PanelShown(); })) << "the window its start button closed stays closed";

  // The quest is done, not yet claimed: its row offers the claim, and the progress is stored.
  ASSERT_TRUE(testing_support::event_buttons::PressTheEventsButton(hands, kPanelLimitSeconds));
  ASSERT_TRUE(world.RunUntil([&] { return hands.Click(kQuestsCard); }, kPanelLimitSeconds)) << "under " << hands.OnTopOf(kQuestsCard);
  ASSERT_TRUE(world.RunUntil([&] { return world.In(0, [] { return PanelShown(); }); }, kPanelLimitSeconds));
  world.RunFor(kAnimationSeconds);
  engine::GameObject* claim = world.In(0, [] { return QuestRowButton(GameEventQuestType::upgardeItem, "claimButton").second; });
  ASSERT_NE(claim, nullptr);
  world.In(0, [&] {
    const auto* row = engine::FindObjectOfType<events::QuestsEventQuestsPanel>()->slots()[quest].get();
    EXPECT_EQ(row->transform().Find("mainContent/progressBack/progressText")->gameObject().GetComponent<engine::Text>()->text(),
              std::to_string(kUpgrades) + "/" + std::to_string(target));
    EXPECT_FALSE(row->transform().Find("mainContent/startButton")->gameObject().activeSelf()) << "a done quest offers its claim only";
    EXPECT_EQ(StoredProgress(eventNumber)["quests"][quest], (engine::Json{{"value", kUpgrades}, {"isComplete", 0}}));
  });
  ASSERT_TRUE(hands.Click(*claim)) << "the done quest's claim";
  // The claim's coins fly to the track, which ends on the event's points.
  world.RunFor(3.0);
  ASSERT_TRUE(game.RunUntilSaved());
  const auto [account, shown] = world.In(0, [&] {
    const auto& data = *Current();
    EXPECT_TRUE(data.quests[quest].isComplete);
    EXPECT_EQ(data.points, points) << "the quest's points are the event's";
    EXPECT_FALSE(claim->activeSelf()) << "claimed once";
    const auto* track = engine::FindObjectOfType<events::QuestsEventRewardsPanel>();
    EXPECT_EQ(track->totalPoints(), static_cast<float>(points));
    const auto completed =
        services::AnalyticsSdk::Get(services::AnalyticsSdkId::GameAnalytics).Find("event", "QuestEventQuestComplete");
    EXPECT_EQ(completed.size(), 1u);
    if (!completed.empty()) {
      EXPECT_EQ(completed[0].params,
                (engine::Json{{"event_number", eventNumber}, {"quest_number", quest}, {"quest_type", "upgardeItem"}}));
    }
    return std::tuple(NetworkPrefs::accountID(), StoredProgress(eventNumber));
  });
  ASSERT_TRUE(shown.is_object());
  EXPECT_EQ(shown["points"], points);
  EXPECT_EQ(shown["quests"][quest], (engine::Json{{"value", kUpgrades}, {"isComplete", 1}}));
  server::ServerDatabase stored((world.clientFolder(0) / "local-game-server.db").string());
  const std::optional<engine::Json> kept = stored.GetProp(account, QuestsGameEvent::kEventKeyPrefix + std::to_string(eventNumber));
  ASSERT_TRUE(kept.has_value());
  EXPECT_EQ(engine::Json::parse(kept->get<std::string>(), nullptr, false), shown);
}

// In the event's last minutes its window opens from its card and hides at the end; the server keeps
// the event's progress until the next load after the end, which removes it and its list entry.
TEST_F(QuestsEventRoad, AtItsEndTheWindowHidesAndTheNextLoadRemovesItsProgressFromTheStore) {
  testing_support::EventsAsWritten documents;
  scenes::ServerSettings settings;
  settings.clockStart = kEventEnd - kLastSeconds;
  settings.documentsFolder = documents.folder();
  game.set_serverSettings(settings);
  ASSERT_NO_FATAL_FAILURE(LaunchReturning([] { NetworkPrefs::SetInt("HeroicChallengeUnlocked", 1); }));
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
  game.Launch(thirdServers);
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
