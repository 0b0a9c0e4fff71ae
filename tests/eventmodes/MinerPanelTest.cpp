/*
 * Tests the miner event panel as a whole, from its first appearance to purchases, with the test
 * standing in for the controller. The fixture builds the panel with its board and a small week of
 * event data, and Open fills, refreshes and shows it in that order. Tests change the week first
 * and then call the panel, since the pickaxe counter shows the stored total less the pickaxes
 * still in flight. The controller's callbacks are set on the panel directly, and what it publishes
 * is caught by a listener subscribed before the panel is created.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/DeviceSettings.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/camera/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/Subscriptions.h"
#include "src/core/time/TimeManager.h"
#include "src/eventmodes/miner/BoardCell.h"
#include "src/eventmodes/miner/BoardScreen.h"
#include "src/eventmodes/miner/EventData.h"
#include "src/eventmodes/miner/EventRewardsPanel.h"
#include "src/eventmodes/miner/MinerBoard.h"
#include "src/eventmodes/miner/MinerEvents.h"
#include "src/eventmodes/miner/MinerGameEventPanel.h"
#include "src/eventmodes/miner/MinerQuests.h"
#include "src/eventmodes/miner/MinerWeeklyQuests.h"
#include "src/eventmodes/miner/MinerWindow.h"
#include "src/eventmodes/miner/PacksWindow.h"
#include "src/eventmodes/miner/PickaxeAnimation.h"
#include "src/eventmodes/miner/PickaxesPanel.h"
#include "src/eventmodes/miner/PickaxesShop.h"
#include "src/scenes/MinerBoardTemplates.h"
#include "src/settings/UiSounds.h"
#include "src/ui/info/OnInfoButtonClickEvent.h"
#include "src/ui/widgets/Tabs.h"
#include "tests/eventmodes/MinerFixture.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace {

using eventmodes::miner::EventData;
using eventmodes::miner::MinerGameEventPanel;

constexpr std::int64_t kPanelNow = 1798675200;  // 2026-12-31 00:00 UTC

// Keeps every event it receives in order, so a test can check how often something was announced as
// well as what.
struct PanelHeard {
  std::vector<ui::InfoWindowType> infos;
  std::vector<MinerGameEventPanel*> panels;
  void Info(const ui::InfoWindowType& type) { infos.push_back(type); }
  void Panel(MinerGameEventPanel* const& panel) { panels.push_back(panel); }
};

// The panel on a landscape menu canvas with the board's scene, and a running week of four 4 x 4
// levels with level 0 laid out and its quests drawn.
class MinerPanel : public ::testing::Test {
 protected:
  MinerPanel() {
    // The store, server time, board templates and sounds are all set up before the panel is
    // created further down.
    testing_support::LoadStore("a");
    core::TimeManager::SetServerTime(kPanelNow);
    scenes::RegisterMinerBoardTemplates();
    settings::UiSounds::AddToCatalogue();
    engine::Screen::SetSize(1280, 720);
    engine::GameObject& canvas = engine::GameObject::Create<engine::RectTransform>("Canvas");
    static_cast<engine::RectTransform&>(canvas.transform()).set_sizeDelta({1280, 720});
    subs.Add<ui::OnInfoButtonClickEvent>(&heard, &PanelHeard::Info);
    // Must come before the panel is created, because the panel announces itself as it appears and
    // a later subscriber would miss it.
    subs.Add<eventmodes::miner::OnGameEventPanelAppear>(&heard, &PanelHeard::Panel);
    panel = &testing_support::InstantiatePanel<MinerGameEventPanel>("MinerGameEventPanel", &canvas.transform());
    world.Step();
    week = MakeWeek(config);
  }

  // The board's own gem models, so each gem shows.
  static eventmodes::miner::EventConfig WithGemModels(eventmodes::miner::EventConfig config) {
    // Works on the by-value parameter, so the caller's config keeps its own models.
    for (auto& level : config.levels) {
      for (auto& gem : level.gemsLevelConfig.gems) gem.gemConfig.prefab = "MinerGemEmerald";
    }
    return config;
  }

  static std::shared_ptr<EventData> MakeWeek(const eventmodes::miner::EventConfig& config) {
    auto made = std::make_shared<EventData>(config);
    // A scripted source replaces chance, so the field of level 0 comes out the same on every run.
    // The other levels get no field here.
    miner_fixture::ScriptedSource random({0});
    made->levelsData[0].GenerateField(random);
    made->quests.GenerateQuests();
    made->weeklyQuests.GenerateQuests();
    return made;
  }

  // Filled and shown as the controller does it.
  void Open() {
    panel->Set(*week);
    panel->UpdateUI(*week);
    panel->Show();
    world.Step();
  }

  // Reads the text on screen and not the week's number, since the two differ while icons are in
  // flight.
  std::string Counter() const {
    return panel->pickaxesPanel().transform().Find(kCounterText)->gameObject().GetComponent<engine::Text>()->text();
  }
  // Searches inactive children as well. An icon is destroyed when it lands, so the count drops
  // back to zero after a flight.
  int IconsFlying() const {
    std::vector<eventmodes::miner::PickaxeAnimation*> icons;
    panel->gameObject().GetComponentsInChildren(icons, true);
    return static_cast<int>(icons.size());
  }
  // The counter's texts, each change once, while the world runs for seconds.
  std::vector<std::string> CounterWhile(double seconds) {
    std::vector<std::string> seen;
    // Samples after every frame and keeps a text only when it differs from the last one kept: 10,
    // 10, 11, 11 becomes 10, 11. A jump or a step backwards would stay visible in the list.
    for (double t = 0; t < seconds; t += world.frameDelta()) {
      world.Step();
      if (seen.empty() || seen.back() != Counter()) seen.push_back(Counter());
    }
    return seen;
  }
  void Press(engine::Transform& at) {
    at.gameObject().GetComponent<engine::Button>()->Press();
    world.RunFor(testing_support::kButtonPress + 0.05);
  }

  static constexpr const char* kCounterText = "countText";
  static constexpr const char* kDailyTimer = "content/timer";
  static constexpr const char* kCrystalsButton = "content/Frame/buyForCrystalsButton";
  static constexpr const char* kAdvertButton = "content/Frame/buyForADButton";

  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  const eventmodes::miner::EventConfig config = WithGemModels(miner_fixture::SmallConfig());
  PanelHeard heard;
  // Declared after heard, so it is destroyed first and holds no subscription to a listener that is
  // already gone.
  core::Subscriptions subs;
  MinerGameEventPanel* panel = nullptr;
  // Shared because the flight methods are handed the pointer itself and the icons land many frames
  // after the call returns.
  std::shared_ptr<EventData> week;
};

TEST_F(MinerPanel, StartsHiddenAnnouncedWithEveryPartAndTheBoardsPicture) {
  ASSERT_TRUE(panel->ready());
  // Exactly one entry shows that the panel announced itself once.
  EXPECT_EQ(heard.panels, (std::vector<MinerGameEventPanel*>{panel}));
  EXPECT_FALSE(panel->IsVisible());
  ASSERT_NE(panel->board(), nullptr);
  EXPECT_EQ(panel->boardScreen().rawImage()->texture(), eventmodes::miner::MinerBoard::kTexture);
}

TEST_F(MinerPanel, TheFirstShowOnADeviceOpensTheHelpOnce) {
  // The help opens only where this key is not yet stored, so the test first makes sure that it
  // starts from such a device.
  ASSERT_FALSE(engine::DeviceSettings::HasKey(MinerGameEventPanel::kInfoKey));
  Open();
  EXPECT_TRUE(panel->IsVisible());
  EXPECT_EQ(heard.infos, (std::vector<ui::InfoWindowType>{ui::InfoWindowType::Miner}));
  panel->Hide();
  panel->Show();
  EXPECT_EQ(heard.infos.size(), 1u);
  Press(*panel->transform().Find("content/header/infoButton"));
  EXPECT_EQ(heard.infos.size(), 2u) << "the info button opens it every time";
}

TEST_F(MinerPanel, AQuestsPickaxesClimbOnTheCounterAsEachIconLands) {
  week->pickaxes = 10;
  Open();
  ASSERT_EQ(Counter(), "10");
  // The controller's claim of a weekly quest worth 5.
  week->PickaxesAnimation += 5;
  week->AddPickaxes(5);
  panel->UpdateUI(*week);
  panel->PlayQuestPickaxesAnimation(week, 0, 5, true);
  EXPECT_EQ(Counter(), "10") << "the counter belongs to the flight";
  // Icons leaving at 0, 0.03, 0.06 and 0.09 s make four by now; three is accepted because frames
  // may round the last one past the check.
  world.RunFor(0.1);
  EXPECT_GE(IconsFlying(), 3) << "the icons leave 0.03 s apart";
  EXPECT_LE(IconsFlying(), 4);
  EXPECT_EQ(CounterWhile(2.0), (std::vector<std::string>{"10", "11", "12", "13", "14", "15"}));
  EXPECT_EQ(week->PickaxesAnimation, 0);
  EXPECT_EQ(IconsFlying(), 0);
}

TEST_F(MinerPanel, APackBoughtWhileQuestIconsFlySettlesAtTheStoredTotal) {
  week->pickaxes = 10;
  Open();
  week->PickaxesAnimation += 5;
  week->AddPickaxes(5);
  panel->PlayQuestPickaxesAnimation(week, 0, 5, false);
  // Icons need about 1.5 s to arrive, so all five quest icons are still on their way when the pack
  // is bought.
  world.RunFor(0.5);
  // The controller's store pack of 3 (pack 1), bought and recorded before its flight.
  week->PickaxesAnimation += 3;
  week->AddPickaxes(3);
  week->OnPackPurchased(1);
  panel->UpdateUI(*week);
  panel->PlayPickaxesPackAnimation(week, 3, 1);
  const std::vector<std::string> seen = CounterWhile(3.0);
  EXPECT_EQ(seen.back(), "18");
  EXPECT_EQ(week->PickaxesAnimation, 0);
  // Two flights overlap, yet each change must be exactly one up, so neither may overwrite the
  // counter with its own total.
  for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_EQ(std::stoi(seen[i]), std::stoi(seen[i - 1]) + 1) << i;
}

TEST_F(MinerPanel, ATapOnACellWithoutPickaxesOpensTheWindowOnThePacksTab) {
  week->pickaxes = 0;
  Open();
  std::vector<int> cells;
  panel->onCellClick = [&cells](int n) { cells.push_back(n); };
  eventmodes::miner::MinerBoard& board = *panel->board();
  world.Step();
  // Aims a little above the centre of cell 5 and converts that point to a pixel through the
  // board's own camera, because ClickOnBoard takes screen coordinates.
  const engine::Vector3 top = board.boardCells().at(5)->transform().position() + engine::Vector3(0, 0.01f, 0);
  const engine::Vector3 pixel = board.camera()->WorldToScreenPoint(top);
  panel->ClickOnBoard(static_cast<int>(pixel.x), static_cast<int>(pixel.y), week->pickaxes);
  EXPECT_TRUE(cells.empty());
  EXPECT_TRUE(panel->window().isShown());
  EXPECT_EQ(panel->window().tabs().selectedTab(), panel->window().packsWindow().Tab());
  // With a pickaxe the same tap reaches the controller's slot.
  panel->window().Hide();
  // The week still holds no pickaxes; the number passed in decides whether the tap goes to the
  // cell or opens the window.
  panel->ClickOnBoard(static_cast<int>(pixel.x), static_cast<int>(pixel.y), 1);
  EXPECT_EQ(cells, (std::vector<int>{5}));
}

TEST_F(MinerPanel, TheSecondRefreshRunsOnlyWhileThePanelShows) {
  panel->Set(*week);
  panel->UpdateUI(*week);
  engine::Text& timer = *panel->window().dailyQuests().transform().Find(kDailyTimer)->gameObject().GetComponent<engine::Text>();
  // A marker the panel would never write itself, so any refresh shows up as a changed text.
  timer.set_text("stale");
  panel->OnTimerUpdate(*week);
  EXPECT_EQ(timer.text(), "stale");
  panel->Show();
  panel->OnTimerUpdate(*week);
  EXPECT_NE(timer.text(), "stale");
}

TEST_F(MinerPanel, ASecondSetKeepsTheFirstFilling) {
  Open();
  const std::size_t levels = panel->rewardsPanel().slots().size();
  ASSERT_EQ(levels, week->levelsData.size());
  eventmodes::miner::EventConfig shorter = WithGemModels(miner_fixture::SmallConfig());
  // The second week has one level and one daily quest, so a refill would show in both slot counts.
  shorter.levels.resize(1);
  shorter.questsConfig.dayQuestsCount = 1;
  auto other = MakeWeek(shorter);
  panel->Set(*other);
  EXPECT_EQ(panel->rewardsPanel().slots().size(), levels);
  EXPECT_EQ(panel->window().dailyQuests().slots().size(), week->quests.questsList.size());
}

TEST_F(MinerPanel, TheShopSellsThroughTheControllersSlotsFilledAfterTheFilling) {
  week->pickaxes = 2;
  Open();
  int crystals = 0;
  int adverts = 0;
  // Set after Open, so the panel has to look the callbacks up when a button is pressed and not
  // keep what it had when it was filled.
  panel->onBuyForCrystalsClick = [&crystals] { ++crystals; };
  panel->onWatchADButtonClick = [&adverts] { ++adverts; };
  Press(*panel->transform().Find("content/shopButton"));
  ASSERT_TRUE(panel->pickaxesShop().isShown());
  world.RunFor(0.5);
  Press(*panel->pickaxesShop().transform().Find(kCrystalsButton));
  Press(*panel->pickaxesShop().transform().Find(kAdvertButton));
  EXPECT_EQ(crystals, 1);
  EXPECT_EQ(adverts, 1);
  // The controller's crystals purchase: the icons fly from the shop, which closes after them.
  week->AddPickaxes(1);
  // Unlike the quest and pack flights, this call raises the in-flight number itself, so the test
  // adds only to the stored total. With 2 pickaxes at the start the counter ends at 3.
  panel->OnBuyPickaxeComplete(week, 1);
  EXPECT_EQ(week->PickaxesAnimation, 1);
  world.RunFor(2.5);
  EXPECT_EQ(Counter(), "3");
  EXPECT_FALSE(panel->pickaxesShop().isShown());
}

}  // namespace
