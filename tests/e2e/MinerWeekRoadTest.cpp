#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Transform.h"
#include "engine/camera/Camera.h"
#include "engine/ui/Text.h"
#include "server/ServerDatabase.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/eventmodes/miner/BoardCell.h"
#include "src/eventmodes/miner/BoardGem.h"
#include "src/eventmodes/miner/EventController.h"
#include "src/eventmodes/miner/EventData.h"
#include "src/eventmodes/miner/MinerBoard.h"
#include "src/eventmodes/miner/MinerGameEventPanel.h"
#include "src/scenes/LocalServers.h"
#include "src/shop/Gold.h"
#include "tests/support/EventsAsWritten.h"
#include "tests/support/LaunchedClient.h"
#include "tests/support/LaunchedPlayer.h"
#include "tests/support/PlayerHands.h"
#include "tests/support/TestWorld.h"

// Named: the unity build joins this file with others holding helpers of the same names.
namespace miner_week_road {

using backend::NetworkPrefs;
using eventmodes::miner::EventController;
using eventmodes::miner::EventData;
using eventmodes::miner::MinerGameEventPanel;
using testing_support::PlayerHands;
using testing_support::TestWorld;
using testing_support::event_buttons::kAnimationSeconds;
using testing_support::event_buttons::kLastSeconds;
using testing_support::event_buttons::kStartClose;
using MinerWeekRoad = testing_support::LaunchedPlayer;

// The road's clock: 2026-12-27 23:00 UTC, in a week of the shipped board (the local server moves
// the configuration's dates along with the days since it was written).
constexpr long long kRoadStart = 1798412400;

// The shipped board's first week, served on its written dates, runs from 2025-12-29 to
// 2026-01-05 00:00 UTC; a launch this long before its end sees it end.
constexpr long long kFirstWeekEnd = 1767571200;

constexpr const char* kPanel = "MinerGameEventPanel";
constexpr const char* kMinerCard = "MinerEventButton/chooseEventButton";
constexpr const char* kHelpGotIt = "MinerInfoWindow/content/Frame/gotItButton";
constexpr const char* kBoard = "MinerGameEventPanel/content/board";
constexpr const char* kQuestsButton = "MinerGameEventPanel/content/questsButtonPlace/QuestsButton/button";
constexpr const char* kWindow = "MinerGameEventPanel/content/window/content/Frame/";
constexpr const char* kClaimLevel =
    "MinerGameEventPanel/content/rewards/viewport/EventRewardsPanel/rewardsLine/EventRewardSlot/applyRewardButton";
constexpr const char* kCounter = "MinerGameEventPanel/content/pickaxesPlace/PickaxesPanel/countText";

std::string Window(const std::string& rest) { return std::string(kWindow) + rest; }

MinerGameEventPanel* Panel() {
  engine::GameObject* found = engine::GameObject::Find(kPanel);
  return found ? found->GetComponent<MinerGameEventPanel>() : nullptr;
}

std::shared_ptr<EventData> Week() {
  const EventController* controller = EventController::Get();
  return controller ? controller->eventData() : nullptr;
}

engine::Json StoredWeek() {
  const std::string text = NetworkPrefs::GetString(EventData::kEventDataKey);
  return text.empty() ? engine::Json() : engine::Json::parse(text, nullptr, false);
}

std::string TextAt(const std::string& path) {
  const std::size_t slash = path.find('/');
  engine::GameObject* root = engine::GameObject::Find(path.substr(0, slash));
  engine::Transform* at = root ? root->transform().Find(path.substr(slash + 1)) : nullptr;
  const engine::Text* text = at ? at->gameObject().GetComponent<engine::Text>() : nullptr;
  return text ? text->text() : std::string();
}

// Steps until the click lands (a window still coming in takes no click yet).
// Where a point of the board's scene shows in the panel's picture, as fractions of it.
engine::Vector2 OnThePicture(engine::Vector3 point) {
  const engine::Camera& camera = *Panel()->board()->camera();
  const engine::Vector3 pixel = camera.WorldToScreenPoint(point);
  const engine::Vector2 size = camera.pixelSize();
  return engine::Vector2(pixel.x / size.x, pixel.y / size.y);
}

// The menu's events line, the miner's card in the events list, and the panel it opens.
void OpenTheBoard(TestWorld& world, PlayerHands& hands) {
  ASSERT_TRUE(testing_support::event_buttons::PressTheEventsButton(hands, 5.0));
  ASSERT_TRUE(hands.ClickWhenShown(kMinerCard, 5.0)) << "the events list shows the miner's card";
  ASSERT_TRUE(world.RunUntil([&] { return world.In(0, [] { return Panel() && Panel()->IsVisible(); }); }, 2.0));
  world.RunFor(kAnimationSeconds);
}

// Breaks a cell of the current level with a press on its place in the picture.
void BreakCell(TestWorld& world, PlayerHands& hands, int cell) {
  const engine::Vector2 at = world.In(0, [&] {
    const auto& cells = Panel()->board()->boardCells();
    return OnThePicture(cells.at(static_cast<std::size_t>(cell))->transform().position() + engine::Vector3(0, 0.01f, 0));
  });
  const int before = world.In(0, [] { return Week()->pickaxes; });
  ASSERT_TRUE(hands.ClickWithin(kBoard, at)) << "cell " << cell;
  world.In(0, [&] {
    EXPECT_EQ(Week()->pickaxes, before - 1) << "cell " << cell << " takes a pickaxe";
    EXPECT_TRUE(Week()->GetCurrentData()->IsCellOpened(cell)) << cell;
  });
}

// Takes a gem laid bare with a press on it, and lets it fly into the gems box.
void TakeGem(TestWorld& world, PlayerHands& hands, int gem) {
  const engine::Vector2 at = world.In(0, [&] {
    const auto& gems = Panel()->board()->gems();
    return OnThePicture(gems.at(static_cast<std::size_t>(gem))->transform().position() + engine::Vector3(0, 0.005f, 0));
  });
  ASSERT_TRUE(hands.ClickWithin(kBoard, at)) << "gem " << gem;
  world.In(0, [&] { EXPECT_TRUE(Week()->GetCurrentData()->gemsData.at(static_cast<std::size_t>(gem)).isCollected) << gem; });
  world.RunFor(1.5);
}

// A returning player with the game's events unlocked plays the served miner week through its own
// buttons: the menu's events line opens the board, a daily gift and an advert pack bring the
// pickaxes the first level's gems need, each gem is dug out and taken, the level's reward is
// claimed and the next level laid out; the server's store holds the week as the client shows it.
TEST_F(MinerWeekRoad, AGiftAndAnAdvertPackPayForTheFirstLevelsGemsAndItsRewardReachesTheStore) {
  game.PinClock(kRoadStart);
  ASSERT_NO_FATAL_FAILURE(LaunchReturning([] { NetworkPrefs::SetInt("HeroicChallengeUnlocked", 1); }));
  ASSERT_TRUE(world.RunUntil([&] { return world.In(0, [] { return Week() && EventController::Get()->isUnlocked(); }); }, 30.0));
  ASSERT_TRUE(hands.ClickWhenShown(kStartClose, 5.0)) << "the week's start window is offered";
  world.RunFor(kAnimationSeconds);
  ASSERT_TRUE(hands.CloseProgressPackPopUp(10.0));

  OpenTheBoard(world, hands);
  ASSERT_TRUE(hands.ClickWhenShown(kHelpGotIt, 5.0)) << "the help opens at the board's first show, under " << hands.OnTopOf(kHelpGotIt);
  world.RunFor(kAnimationSeconds);
  const int atStart = world.In(0, [] { return Week()->pickaxes; });
  EXPECT_EQ(atStart, 3);
  EXPECT_EQ(world.In(0, [] { return TextAt(kCounter); }), "3");

  // The first day's gift, then the advert pack, from the window's tabs.
  ASSERT_TRUE(hands.Click(kQuestsButton));
  world.RunFor(kAnimationSeconds);
  ASSERT_TRUE(hands.Click(Window("tabs/giftsTab")));
  ASSERT_TRUE(hands.ClickWhenShown(Window("pages/DailyGiftsWindow/content/viewport/slotsContent/DailyGiftsSlot/claimButton"), 5.0))
      << "the first gift can be claimed at once";
  ASSERT_TRUE(world.RunUntil([&] { return world.In(0, [] { return Week()->dailyRewardsData.rewardsCollected == 1; }); }, 10.0));
  EXPECT_EQ(world.In(0, [] { return Week()->pickaxes; }), atStart + 3);
  world.RunFor(3.0);
  ASSERT_TRUE(hands.Click(Window("tabs/packsTab")));
  ASSERT_TRUE(hands.ClickWhenShown(Window("pages/PacksWindow/content/slotsContent/RewardsPackSlot/button"), 5.0));
  ASSERT_TRUE(world.RunUntil([&] { return world.In(0, [] { return Week()->pickaxes == 3 + 3 + 2; }); }, 10.0))
      << "the advert pack brings two";
  world.RunFor(3.0);
  ASSERT_TRUE(hands.Click(Window("closeButton")));
  world.RunFor(kAnimationSeconds);
  EXPECT_EQ(world.In(0, [] { return TextAt(kCounter); }), "8");

  // Every gem of the first level, each cell over it broken first.
  const std::vector<std::vector<int>> gems = world.In(0, [] {
    std::vector<std::vector<int>> cells;
    for (const auto& gem : Week()->GetCurrentData()->gemsData) cells.push_back(gem.cells);
    return cells;
  });
  ASSERT_FALSE(gems.empty());
  for (std::size_t g = 0; g < gems.size(); ++g) {
    for (int cell : gems[g]) BreakCell(world, hands, cell);
    TakeGem(world, hands, static_cast<int>(g));
  }
  ASSERT_FALSE(testing::Test::HasFailure());
  world.In(0, [] {
    EXPECT_EQ(Week()->pickaxes, 0) << "the gems took every pickaxe";
    EXPECT_TRUE(Week()->GetCurrentData()->CanClaim());
  });
  EXPECT_EQ(world.In(0, [] { return TextAt(kCounter); }), "0");

  const std::int64_t goldBefore = world.In(0, [] { return shop::Gold::GetCurrentGold(); });
  ASSERT_TRUE(hands.Click(kClaimLevel)) << "the first level's reward is claimed from its slot";
  world.RunFor(2.0);
  world.In(0, [&] {
    EXPECT_EQ(Week()->level, 1) << "the next level is laid out";
    EXPECT_TRUE(Week()->levelsData[0].isClaimed);
    EXPECT_FALSE(Week()->GetCurrentData()->gemsData.empty());
    EXPECT_EQ(shop::Gold::GetCurrentGold(), goldBefore + 500) << "the first level's gold";
  });

  // The server holds the week and the gold as the client shows them.
  ASSERT_TRUE(game.RunUntilSaved());
  const auto [account, shown, gold] = world.In(0, [] {
    return std::tuple(NetworkPrefs::accountID(), StoredWeek(), shop::Gold::GetCurrentGold());
  });
  {
    server::ServerDatabase stored((world.clientFolder(0) / "local-game-server.db").string());
    const std::optional<engine::Json> week = stored.GetProp(account, EventData::kEventDataKey);
    ASSERT_TRUE(week.has_value());
    const engine::Json kept = engine::Json::parse(week->get<std::string>(), nullptr, false);
    EXPECT_EQ(kept, shown);
    EXPECT_EQ(kept["levelNumber"], 1);
    EXPECT_EQ(kept["pickaxes"], 0);
    EXPECT_EQ(kept["dailyRewards"], 1);
    EXPECT_EQ(kept["packs"]["adsCount"], 2);
    EXPECT_EQ(stored.GetProp(account, "Gold"), engine::Json(gold));
  }
}

// In the week's last minutes the board opens from the events line; at the week's end the panel is
// hidden, the events list loses the card and the record is dropped, and the server's store keeps
// the week's document as the client last wrote it.
TEST_F(MinerWeekRoad, AtTheWeeksEndTheOpenBoardAndItsCardGoAndTheStoreKeepsTheWeek) {
  testing_support::EventsAsWritten documents;
  scenes::ServerSettings settings;
  settings.clockStart = kFirstWeekEnd - kLastSeconds;
  settings.documentsFolder = documents.folder();
  game.set_serverSettings(settings);
  ASSERT_NO_FATAL_FAILURE(LaunchReturning([] { NetworkPrefs::SetInt("HeroicChallengeUnlocked", 1); }));
  ASSERT_TRUE(world.RunUntil([&] { return world.In(0, [] { return Week() && EventController::Get()->isUnlocked(); }); }, 30.0));
  EXPECT_EQ(world.In(0, [] { return Week()->endDate.ToUnixSeconds(); }), kFirstWeekEnd);
  ASSERT_TRUE(hands.ClickWhenShown(kStartClose, 5.0)) << "the week's start window is offered";
  world.RunFor(kAnimationSeconds);
  OpenTheBoard(world, hands);
  ASSERT_TRUE(hands.ClickWhenShown(kHelpGotIt, 5.0));

  ASSERT_TRUE(world.RunUntil([&] { return world.In(0, [] { return Week() == nullptr; }); }, static_cast<double>(kLastSeconds)))
      << "the week ends";
  world.RunFor(1.0);
  world.In(0, [&] {
    EXPECT_FALSE(Panel()->IsVisible()) << "the ended week's panel is hidden";
    const engine::GameObject* card = engine::GameObject::Find("MinerEventButton");
    EXPECT_TRUE(card == nullptr || !card->activeInHierarchy()) << "the events list loses the miner's card";
  });
  ASSERT_TRUE(game.RunUntilSaved());
  const auto [account, shown] = world.In(0, [] { return std::pair(NetworkPrefs::accountID(), StoredWeek()); });
  ASSERT_TRUE(shown.is_object());
  EXPECT_EQ(shown["eventNumber"], 0);
  server::ServerDatabase stored((world.clientFolder(0) / "local-game-server.db").string());
  const std::optional<engine::Json> week = stored.GetProp(account, EventData::kEventDataKey);
  ASSERT_TRUE(week.has_value());
  EXPECT_EQ(engine::Json::parse(week->get<std::string>(), nullptr, false), shown);
}

}  // namespace miner_week_road
