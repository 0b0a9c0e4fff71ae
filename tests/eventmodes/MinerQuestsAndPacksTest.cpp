/*
 * Drives the miner event's quest tabs, quests button, pickaxe shop, pickaxe counter and packs
 * window as a player would, and checks what each then shows or reports. A shared fixture sets the
 * store, clock and screen size, builds panels from named layouts under one canvas, and finds their
 * parts by path. Quest and pack state stays in records owned by the tests: a panel is handed them,
 * a button press comes back through a callback or an event, and the test then changes the record
 * and hands it over again. Presses, pulses and reward flights take time, so the world's clock must
 * be run before their results are read.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/Subscriptions.h"
#include "src/core/time/TimeManager.h"
#include "src/eventmodes/miner/DailyGiftRewardSlot.h"
#include "src/eventmodes/miner/EventData.h"
#include "src/eventmodes/miner/MinerEvents.h"
#include "src/eventmodes/miner/MinerQuests.h"
#include "src/eventmodes/miner/MinerWeeklyQuests.h"
#include "src/eventmodes/miner/PacksWindow.h"
#include "src/eventmodes/miner/PickaxesPanel.h"
#include "src/eventmodes/miner/PickaxesShop.h"
#include "src/eventmodes/miner/QuestSlot.h"
#include "src/eventmodes/miner/QuestsButton.h"
#include "src/eventmodes/miner/RewardsPackSlot.h"
#include "src/items/ItemEvents.h"
#include "src/shop/CrystalsEvents.h"
#include "src/shop/GoldEvents.h"
#include "src/ui/widgets/Tab.h"
#include "tests/eventmodes/MinerFixture.h"
#include "tests/support/LayoutText.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace {

using events::GameEventQuestType;
using events::QuestGameEventQuestConfig;
using events::QuestGameEventQuestData;
using eventmodes::miner::QuestSlot;

constexpr std::int64_t kNow = 1798675200;  // 2026-12-31 00:00 UTC

// A tab as the miner window has them: its looks, its name and its badge.
constexpr const char* kTab = R"({
  "name": "Tab", "component": "Tab", "size": [200, 80], "button": true, "children": [
    {"name": "selected"}, {"name": "deselected"},
    {"name": "Name", "text": {"term": "tkQuests"}},
    {"name": "Notification", "component": "TabNotification", "group": 0, "children": [{"name": "Text", "text": {}}]}]})";

// A row with levels takes its target from the current level, so target may stay 0 there: {5, 0,
// false, {{5, 1}, ...}} is drawn as 5/5.
struct QuestRow {
  int value;
  int target;
  bool complete = false;
  std::vector<events::ProgressiveQuestLevel> levels = {};
};

// The miner screens over a landscape menu canvas, on a clock fixed at kNow.
class MinerQuestsScreens : public ::testing::Test {
 protected:
  // The members declared below, world and scope among them, are built before this body runs, so
  // the canvas is created inside the client's context. The store, the clock and the screen size
  // are in place before a test makes its first panel.
  MinerQuestsScreens() {
    testing_support::LoadStore("a");
    core::TimeManager::SetServerTime(kNow);
    engine::Screen::SetSize(1280, 720);
    engine::GameObject& canvas = engine::GameObject::Create<engine::RectTransform>("Canvas");
    static_cast<engine::RectTransform&>(canvas.transform()).set_sizeDelta({1280, 720});
    canvas_ = &canvas.transform();
  }

  template <class P>
  P& Make(const char* layout) {
    P& panel = testing_support::InstantiatePanel<P>(layout, canvas_);
    // One frame passes before the panel is handed out, so tests see it after its first update
    // rather than straight after construction.
    world.Step();
    return panel;
  }
  ui::Tab& MakeTab() {
    std::vector<std::string> failures;
    engine::GameObject& root = testing_support::BuildLayoutText(kTab, failures, canvas_);
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(failures.empty()) << failures.front();
    return *root.GetComponent<ui::Tab>();
  }
  // Quests over configs the fixture keeps; each pays points + its index.
  std::vector<QuestGameEventQuestData> Quests(const std::vector<QuestRow>& rows, int points = 4) {
    std::vector<QuestGameEventQuestData> quests;
    for (const QuestRow& row : rows) {
      // The config sits on the heap, so its address stays the same when configs_ grows and when
      // the pointer is moved into it at the end of the loop.
      auto config = std::make_unique<QuestGameEventQuestConfig>();
      config->questType = GameEventQuestType::killMobs;
      config->questName = "tkMinerQuestKillMobs";
      config->value = row.target;
      // The index runs over all configs kept so far, not over this call's rows. A first call with
      // four rows pays 4, 5, 6 and 7; a second call in the same test would start at 8.
      config->points = points + static_cast<int>(configs_.size());
      config->levels = row.levels;
      QuestGameEventQuestData quest(*config, "MinerIcon", "MinerIcon");
      quest.value = row.value;
      quest.isComplete = row.complete;
      quests.push_back(quest);
      configs_.push_back(std::move(config));
    }
    return quests;
  }

  static engine::Transform& At(const engine::Component& root, const std::string& path) {
    engine::Transform* found = root.transform().Find(path);
    // A wrong path ends the test with the path in the message instead of dereferencing null, so
    // the helpers below can use the result unchecked.
    if (!found) throw std::logic_error("no " + path);
    return *found;
  }
  // Reads the object's own flag and not whether its parents are active. The packs test relies on
  // this: a bought pack has its button off while the price text inside that button still counts as
  // set.
  static bool Set(const engine::Component& root, const std::string& path) { return At(root, path).gameObject().activeSelf(); }
  static std::string Text(const engine::Component& root, const std::string& path) {
    return At(root, path).gameObject().GetComponent<engine::Text>()->text();
  }
  // Badges are hidden through their canvas group's alpha and not by deactivating the object, so
  // Set would not tell whether one is visible.
  static bool BadgeShown(const engine::Component& root, const std::string& path) {
    return At(root, path).gameObject().GetComponent<engine::CanvasGroup>()->alpha() > 0;
  }
  // Runs the clock slightly past the length of a button press, so that a handler which fires at
  // the end of the press has been called when this returns. Time-dependent checks must allow for
  // the time spent here.
  void Press(const engine::Component& root, const std::string& path) {
    At(root, path).gameObject().GetComponent<engine::Button>()->Press();
    world.RunFor(testing_support::kButtonPress + 0.05);
  }

  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  engine::Transform* canvas_ = nullptr;
  std::vector<std::unique_ptr<QuestGameEventQuestConfig>> configs_;
  core::Subscriptions subs;
};

// The display order of a tab's rows, as row numbers from the top.
std::vector<int> Order(const std::vector<engine::Ref<QuestSlot>>& slots) {
  // Inverts the slots' sibling indices: if row 1 is the first child, order[0] becomes 1. The write
  // is in range as long as the parent holds just these slots, with indices 0 to size - 1.
  std::vector<int> order(slots.size());
  for (const auto& slot : slots) order[static_cast<std::size_t>(slot->transform().GetSiblingIndex())] = slot->number;
  return order;
}

// Follows one daily list through drawing, claiming and refreshing. The row's look changes in two
// stages: the press hides the button at once, while the place in the list changes when updated
// records arrive.
TEST_F(MinerQuestsScreens, DailyRowsShowOneButtonAndAClaimedRowSinksOnceRefreshed) {
  auto& tab = Make<eventmodes::miner::MinerQuests>("MinerQuests");
  // One row for each state: under way, full but unclaimed, claimed, and untouched. The fixture's
  // points of 4 plus the index give the rewards x4 to x7 below.
  auto quests = Quests({{3, 10}, {10, 10}, {2, 2, true}, {0, 5}});
  std::vector<int> claims;
  tab.SetQuests(quests, [&claims](int n) { claims.push_back(n); });
  const auto& rows = tab.slots();
  ASSERT_EQ(rows.size(), 4u);
  struct Case {
    int row;
    bool claim, start;
    const char* progress;
    const char* reward;
  };
  const Case cases[] = {
      {0, false, true, "3/10", "x4"},
      {1, true, false, "10/10", "x5"},  // full: only the claim
      {2, false, false, "2/2", "x6"},   // claimed
      {3, false, true, "0/5", "x7"},
  };
  for (const Case& c : cases) {
    const QuestSlot& row = *rows[static_cast<std::size_t>(c.row)];
    EXPECT_EQ(Set(row, "claimButton"), c.claim) << c.row;
    EXPECT_EQ(Set(row, "startButton"), c.start) << c.row;
    EXPECT_EQ(Text(row, "progressBack/progressText"), c.progress) << c.row;
    EXPECT_EQ(Text(row, "reward/rewardCount"), c.reward) << c.row;
    EXPECT_EQ(Text(row, "questDescription"), engine::Localization::Translate("tkMinerQuestKillMobs")) << c.row;
  }
  // Claimable rows come first, then unfinished ones, then claimed ones. Row 1 is full and leads, 0
  // and 3 follow in row order, and the claimed row 2 is last.
  EXPECT_EQ(Order(rows), (std::vector<int>{1, 0, 3, 2}));

  // The callback gets the row number, and both buttons are gone although the quest record has not
  // been changed yet. This keeps the same reward from being claimed again while the claim is
  // handled.
  Press(*rows[1], "claimButton");
  EXPECT_EQ(claims, std::vector<int>{1});
  EXPECT_FALSE(Set(*rows[1], "claimButton"));
  EXPECT_FALSE(Set(*rows[1], "startButton"));

  // The change is made in the test's own list, so the tab has to be given that list again to sort
  // its rows by it.
  quests[1].SetComplete();
  tab.UpdateQuests(quests);
  EXPECT_FALSE(Set(*rows[1], "claimButton"));
  EXPECT_FALSE(Set(*rows[1], "startButton"));
  // Claimed rows sink in row order, the row numbers stay.
  EXPECT_EQ(Order(rows), (std::vector<int>{0, 3, 1, 2}));
  // The slot keeps its number when it moves, because claims and starts report that number as the
  // index into the quest list. Taking the display position instead would hit another quest.
  EXPECT_EQ(rows[1]->number, 1);
}

TEST_F(MinerQuestsScreens, StartButtonAnnouncesItsRowNumber) {
  auto& tab = Make<eventmodes::miner::MinerWeeklyQuests>("MinerWeeklyQuests");
  // Row 0 is full and offers a claim, row 1 is untouched and offers a start, so each button can be
  // pressed on a row that shows it. The empty second argument leaves the tab without a claim
  // callback.
  tab.SetQuests(Quests({{10, 10}, {0, 5}}), {});
  tab.Show();
  struct Heard {
    std::vector<int> rows;
    void Start(const int& n) { rows.push_back(n); }
  } heard;
  subs.Add<eventmodes::miner::OnStartQuestClickEvent>(&heard, &Heard::Start);
  Press(*tab.slots()[1], "startButton");
  // Without a claim callback the claim only hides its button.
  Press(*tab.slots()[0], "claimButton");
  // Just the start press is heard, with the number of its row; the claim press on row 0 raises no
  // start event.
  EXPECT_EQ(heard.rows, std::vector<int>{1});
  EXPECT_FALSE(Set(*tab.slots()[0], "claimButton"));
}

TEST_F(MinerQuestsScreens, WeeklyLevelledRowShowsTheNextLevelAfterItsClaim) {
  auto& tab = Make<eventmodes::miner::MinerWeeklyQuests>("MinerWeeklyQuests");
  // Each level pairs a target with its points. The value 5 meets the first target, so the row
  // reads 5/5, pays x1 and can be claimed.
  auto quests = Quests({{5, 0, false, {{5, 1}, {10, 2}, {20, 3}}}});
  tab.SetQuests(quests, {});
  const QuestSlot& row = *tab.slots()[0];
  EXPECT_EQ(Text(row, "reward/rewardCount"), "x1");
  EXPECT_EQ(Text(row, "progressBack/progressText"), "5/5");
  EXPECT_TRUE(Set(row, "claimButton"));

  // Completing a levelled quest moves it to its next level and keeps the value, so the same 5 now
  // reads 5/10 with x2. The row goes back to its start button instead of counting as claimed.
  quests[0].SetComplete();
  tab.UpdateQuests(quests);
  EXPECT_EQ(Text(row, "reward/rewardCount"), "x2");
  EXPECT_EQ(Text(row, "progressBack/progressText"), "5/10");
  EXPECT_FALSE(Set(row, "claimButton"));
  EXPECT_TRUE(Set(row, "startButton"));
}

// The second draw has fewer rows than the first, so leftovers would show as a third slot or a
// third child.
TEST_F(MinerQuestsScreens, AnotherDrawReplacesTheRows) {
  auto& tab = Make<eventmodes::miner::MinerQuests>("MinerQuests");
  tab.SetQuests(Quests({{0, 5}, {0, 5}, {0, 5}}), {});
  tab.SetQuests(Quests({{0, 5}, {0, 5}}), {});
  // A frame passes before the children are counted, which gives removed rows time to leave the
  // parent. The slot list and the object tree must then agree.
  world.Step();
  EXPECT_EQ(tab.slots().size(), 2u);
  EXPECT_EQ(At(tab, "content/questSlotsParent").childCount(), 2);
}

TEST_F(MinerQuestsScreens, DailyCountdownUnitsFollowTheTimeLeft) {
  auto& tab = Make<eventmodes::miner::MinerQuests>("MinerQuests");
  std::string prefix = engine::Localization::Translate("tkRefreshesIn");
  // The translated text carries a placeholder for the time. The panel drops it and appends the
  // coloured time, so the expected prefix is built the same way.
  engine::Localization::ReplaceAll(prefix, "[N]", "");
  // One case for each format: 3900 seconds show hours and minutes, 303 show minutes and seconds,
  // and 59 show seconds alone.
  const struct {
    double seconds;
    core::TimeStringFormat format;
  } cases[] = {
      {3600 + 5 * 60, core::TimeStringFormat::HM},
      {5 * 60 + 3, core::TimeStringFormat::MS},
      {59, core::TimeStringFormat::S},
  };
  for (const auto& c : cases) {
    const engine::TimeSpan left = engine::TimeSpan::FromSeconds(c.seconds);
    tab.UpdateTimer(left);
    EXPECT_EQ(Text(tab, "content/timer"),
              prefix + core::TimeManager::GetTimeRemainTextColor(left, "#FEE60BFF", c.format))
        << c.seconds;
  }
  // Hours and minutes leave the seconds out; seconds alone have no hours.
  tab.UpdateTimer(engine::TimeSpan::FromSeconds(3600 + 5 * 60 + 7));
  EXPECT_EQ(Text(tab, "content/timer"),
            prefix + core::TimeManager::GetTimeRemainTextColor(engine::TimeSpan::FromSeconds(3600 + 5 * 60),
                                                               "#FEE60BFF", core::TimeStringFormat::HM));
  // Guards against the raw placeholder reaching the player.
  EXPECT_EQ(Text(tab, "content/timer").find("[N]"), std::string::npos);
}

TEST_F(MinerQuestsScreens, TabShowsItsPageAndCountsClaimableQuests) {
  auto& daily = Make<eventmodes::miner::MinerQuests>("MinerQuests");
  auto& weekly = Make<eventmodes::miner::MinerWeeklyQuests>("MinerWeeklyQuests");
  ui::Tab& dailyTab = MakeTab();
  ui::Tab& weeklyTab = MakeTab();
  // Binding a tab lets its selection drive the page and lets the page write the tab's name and
  // badge. The layout gives both tabs the same term, so the weekly title read below must come from
  // the page.
  daily.SetTab(dailyTab);
  weekly.SetTab(weeklyTab);
  EXPECT_EQ(Text(weeklyTab, "Name"), engine::Localization::Translate("tkMinerWeeklyQuests"));

  // The test itself selects one tab and deselects the other, as nothing here links the two. Each
  // page then follows its own tab.
  weeklyTab.Select();
  dailyTab.Deselect();
  EXPECT_TRUE(Set(weekly, "content"));
  EXPECT_FALSE(Set(daily, "content"));
  dailyTab.Select();
  weeklyTab.Deselect();
  EXPECT_TRUE(Set(daily, "content"));
  EXPECT_FALSE(Set(weekly, "content"));

  // The full rows 5/5 and 3/3 count, the claimed 2/2 and the unfinished 1/5 do not, which gives 2.
  // The badge takes a list directly; no rows have been drawn here.
  daily.UpdateNotification(Quests({{5, 5}, {2, 2, true}, {1, 5}, {3, 3}}));
  EXPECT_TRUE(BadgeShown(dailyTab, "Notification"));
  EXPECT_EQ(Text(dailyTab, "Notification/Text"), "2");
  // With nothing left to claim the badge disappears instead of showing 0, and an empty list has
  // the same effect.
  daily.UpdateNotification(Quests({{2, 2, true}, {1, 5}}));
  EXPECT_FALSE(BadgeShown(dailyTab, "Notification"));
  weekly.UpdateNotification({});
  EXPECT_FALSE(BadgeShown(weeklyTab, "Notification"));
}

TEST_F(MinerQuestsScreens, QuestsButtonCountsClaimableQuestsAndADueGift) {
  auto& button = Make<eventmodes::miner::QuestsButton>("QuestsButton");
  const eventmodes::miner::EventConfig config = miner_fixture::SmallConfig();
  eventmodes::miner::EventData data(config);
  // One full daily quest, one full weekly quest and the due gift add up to 3. The claimed 3/3 and
  // the unfinished rows add nothing.
  data.quests.questsList = Quests({{5, 5}, {2, 5}, {3, 3, true}});
  data.weeklyQuests.questsList = Quests({{10, 10}, {0, 10}});
  // The gift has to be due on the fixture's clock, or the expected count would be one too high.
  ASSERT_TRUE(data.CanCollectDailyReward());
  button.UpdateNotification(data);
  EXPECT_TRUE(BadgeShown(button, "button/notification"));
  EXPECT_EQ(Text(button, "button/notification/Text"), "3");

  // All three sources are used up: the gift is collected and both full quests are claimed. The
  // button sees this at the next update, which takes the whole event data again.
  data.OnDailyRewardCollected();
  data.quests.questsList[0].SetComplete();
  data.weeklyQuests.questsList[0].SetComplete();
  button.UpdateNotification(data);
  EXPECT_FALSE(BadgeShown(button, "button/notification"));

  int clicks = 0;
  // The first press comes before a handler is set and must do no harm. The later count of 1 shows
  // that it was not delivered afterwards either.
  Press(button, "button");
  button.OnButtonClicked = [&clicks] { ++clicks; };
  Press(button, "button");
  EXPECT_EQ(clicks, 1);
}

TEST_F(MinerQuestsScreens, ShopShowsAdvertsLeftOrTheirCountdownAndCallsItsBuyers) {
  auto& shop = Make<eventmodes::miner::PickaxesShop>("PickaxesShop");
  auto& counter = Make<eventmodes::miner::PickaxesPanel>("PickaxesPanel");
  EXPECT_FALSE(shop.isShown());
  // The shop opens through the counter's plus button, so the two panels are wired together before
  // the press.
  shop.ShopButtonSubscribe(counter);
  Press(counter, "plusButton");
  ASSERT_TRUE(shop.isShown());
  world.RunFor(0.5);

  int ads = 0;
  int crystals = 0;
  // The last two arguments are the crystal price and the number of pickaxes it buys, as the two
  // labels below show.
  shop.Set([&ads] { ++ads; }, [&crystals] { ++crystals; }, 25, 3);
  EXPECT_EQ(Text(shop, "content/Frame/buyForCrystalsButton/price"), "25");
  EXPECT_EQ(Text(shop, "content/Frame/pickaxesForCrystals"), "<size=35>x</size>3");

  // With no adverts left the countdown takes their place: 2 * 3600 + 5 * 60 + 9 seconds read
  // 02:05:09, with leading zeros.
  shop.UpdateUI(0, engine::TimeSpan::FromSeconds(2 * 3600 + 5 * 60 + 9));
  EXPECT_TRUE(Set(shop, "content/Frame/timerPanel"));
  EXPECT_EQ(Text(shop, "content/Frame/timerPanel/timerText"), "02:05:09");
  // With adverts left the timer gives way to the count, even though the time passed in is below
  // zero, as it is once the moment has gone by.
  shop.UpdateUI(3, engine::TimeSpan::FromSeconds(-5));
  EXPECT_FALSE(Set(shop, "content/Frame/timerPanel"));
  EXPECT_TRUE(Set(shop, "content/Frame/adCountText"));
  EXPECT_EQ(Text(shop, "content/Frame/adCountText"), engine::Localization::Translate("tkMinerRemainingToday") + "3");
  // Pins the wording itself. The trailing space matters because the count is appended straight
  // after it.
  EXPECT_EQ(engine::Localization::Translate("tkMinerRemainingToday"), "Remaining today: ");

  Press(shop, "content/Frame/buyForADButton");
  Press(shop, "content/Frame/buyForCrystalsButton");
  Press(shop, "content/Frame/buyForCrystalsButton");
  EXPECT_EQ(ads, 1);
  EXPECT_EQ(crystals, 2);
  // A second Set replaces the buyers.
  int replaced = 0;
  // The new advert handler must take the place of the old one and not join it, so ads stays at 1.
  // The crystal handler is replaced by an empty one.
  shop.Set([&replaced] { ++replaced; }, {}, 25, 3);
  Press(shop, "content/Frame/buyForADButton");
  EXPECT_EQ(ads, 1);
  EXPECT_EQ(replaced, 1);

  Press(shop, "content/Frame/closeButton");
  // Closing is given half a second, like opening above, before the panel and its content are
  // checked to be off.
  world.RunFor(0.5);
  EXPECT_FALSE(shop.isShown());
  EXPECT_FALSE(Set(shop, "content"));
}

TEST_F(MinerQuestsScreens, CounterIsRedAtNoPickaxesAndPulsesOnAPurchase) {
  auto& counter = Make<eventmodes::miner::PickaxesPanel>("PickaxesPanel");
  const engine::Text& text = *At(counter, "countText").gameObject().GetComponent<engine::Text>();
  counter.SetCount(0);
  EXPECT_EQ(text.text(), "0");
  // Red stays full while green and blue drop to 84 of 255. The channels are floats from 0 to 1, so
  // they are scaled up and compared with a small tolerance.
  EXPECT_EQ(text.color().r, 1.0f);
  EXPECT_NEAR(text.color().g * 255.0f, 84.0f, 0.01f);
  EXPECT_NEAR(text.color().b * 255.0f, 84.0f, 0.01f);
  // One pickaxe is enough to bring green and blue back to full, so the warning colour belongs to a
  // count of 0.
  counter.SetCount(1);
  EXPECT_EQ(text.text(), "1");
  EXPECT_EQ(text.color().g, 1.0f);
  EXPECT_EQ(text.color().b, 1.0f);

  int plus = 0;
  counter.Subscribe([&plus] { ++plus; });
  Press(counter, "plusButton");
  EXPECT_EQ(plus, 1);

  // The scale is caught near its peak, above 1.4 after 0.24 seconds, and must be back at 1 after
  // 0.54. A pulse that left a remainder would enlarge the counter with each purchase.
  counter.PlayPurchaseAnimation();
  world.RunFor(0.24);
  EXPECT_GT(counter.transform().localScale().x, 1.4f);
  world.RunFor(0.3);
  EXPECT_FLOAT_EQ(counter.transform().localScale().x, 1.0f);
}

eventmodes::miner::DailyReward Reward(core::RewardType kind, int count, const std::string& icon) {
  eventmodes::miner::DailyReward reward;
  reward.reward.rewardType = kind;
  reward.reward.count = count;
  reward.icon = icon;
  return reward;
}

// An advert pack, a store pack bought earlier this week, a store pack at a price the store does
// not sell at, and a store pack that also has an advert count.
eventmodes::miner::MinerPacksConfig Packs() {
  using core::RewardType;
  eventmodes::miner::MinerPacksConfig config;
  // Each pack lists its advert count, store name, price and rewards. Its position is the pack
  // number that the window, the callbacks and the tests below use, so reordering the list changes
  // what they refer to.
  config.packs = {
      {3, "", "", {Reward(RewardType::pickaxes, 2, "MinerEvent/Pickaxe")}},
      {0, "special_offer_2", "1.99",
       {Reward(RewardType::pickaxes, 10, "MinerEvent/Pickaxe"), Reward(RewardType::gold, 500, "GoldIcon"),
        Reward(RewardType::crystals, 20, "CrystalIcon")}},
      {0, "special_offer_x", "7.77", {Reward(RewardType::pickaxes, 30, "MinerEvent/Pickaxe")}},
      {2, "special_offer_3", "2.99", {Reward(RewardType::pickaxes, 15, "MinerEvent/Pickaxe")}},
  };
  return config;
}

// Adds a shown packs window in which packs 1 and 3 are already bought. The config is declared
// before the data built from it, because members are initialized in the order of their
// declaration.
class MinerPacks : public MinerQuestsScreens {
 protected:
  MinerPacks() : config(Packs()), data(config) {
    // Purchases are recorded before the window gets the data, so its first drawing already shows
    // them.
    data.SetPurchased(1);
    data.SetPurchased(3);
    window = &Make<eventmodes::miner::PacksWindow>("PacksWindow");
    window->Show();
    window->Set(data, [this](int n) { bought.push_back(n); });
  }
  // at() throws for a number outside the list, so a wrong pack number fails the test instead of
  // reading past the end.
  eventmodes::miner::RewardsPackSlot& Slot(int n) const { return *window->packs().at(static_cast<std::size_t>(n)); }

  eventmodes::miner::MinerPacksConfig config;
  eventmodes::miner::PacksData data;
  eventmodes::miner::PacksWindow* window = nullptr;
  std::vector<int> bought;
};

TEST_F(MinerPacks, SlotsShowTheirPriceAdvertOrCheck) {
  ASSERT_EQ(window->packs().size(), 4u);
  struct Case {
    int pack;
    bool button, price, ads, check;
    const char* priceText;
  };
  // Pack 0 has no store name and shows its advert content. Packs 1 and 3 swap the button for a
  // check. Pack 2 has a price the store does not know, so it reads N/A but keeps its button.
  const Case cases[] = {
      {0, true, false, true, false, nullptr},
      {1, false, true, false, true, "1.99$"},  // bought earlier this week
      {2, true, true, false, false, "N/A"},
      {3, false, true, false, true, "2.99$"},  // sold in the store although it counts adverts
  };
  for (const Case& c : cases) {
    const auto& slot = Slot(c.pack);
    EXPECT_EQ(Set(slot, "button"), c.button) << c.pack;
    EXPECT_EQ(Set(slot, "button/priceText"), c.price) << c.pack;
    EXPECT_EQ(Set(slot, "button/adsContent"), c.ads) << c.pack;
    EXPECT_EQ(Set(slot, "checker"), c.check) << c.pack;
    EXPECT_FALSE(Set(slot, "adsTimer")) << c.pack;
    // The advert pack has no price to compare, which the table marks with a null text.
    if (c.priceText) EXPECT_EQ(Text(slot, "button/priceText"), c.priceText) << c.pack;
  }
  // Three rewards sit at -150, 0 and 150 with their counts and pictures.
  const auto& icons = Slot(1).rewards();
  ASSERT_EQ(icons.size(), 3u);
  const float xs[] = {-150.0f, 0.0f, 150.0f};
  const char* counts[] = {"<size=30>x</size>10", "<size=30>x</size>500", "<size=30>x</size>20"};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(icons[i]->GetComponent<engine::RectTransform>()->anchoredPosition().x, xs[i]) << i;
    EXPECT_EQ(icons[i]->countText().text(), counts[i]) << i;
  }
  EXPECT_EQ(icons[1]->icon().sprite(), "GoldIcon");
  // The pickaxes are the first reward of pack 1, so the window must return the position of the
  // first icon.
  EXPECT_EQ(window->GetPickaxesSlotPosition(1), icons[0]->transform().position());

  // Pressing in the order 2, 0 shows that the callback gets the pack number, not a running count.
  // The pack priced N/A reports its press as well.
  Press(Slot(2), "button");
  Press(Slot(0), "button");
  EXPECT_EQ(bought, (std::vector<int>{2, 0}));
}

TEST_F(MinerPacks, AdvertPackSwapsItsButtonForACountdownAndIsNeverMarkedBought) {
  // The window finds the advert pack by itself, without a number. The countdown replaces the whole
  // button until the pack is activated again.
  window->DisableAdsPack();
  EXPECT_TRUE(Set(Slot(0), "adsTimer"));
  EXPECT_FALSE(Set(Slot(0), "button"));
  EXPECT_FALSE(Set(Slot(0), "button/adsContent"));
  const engine::TimeSpan left = engine::TimeSpan::FromSeconds(3 * 3600 + 7 * 60);
  window->UpdateTimer(left);
  EXPECT_EQ(Text(Slot(0), "adsTimer"), core::TimeManager::GetTimeRemainTextColor(left, engine::Color{1, 1, 1, 1}));
  // The store pack that counts adverts is not the advert pack.
  EXPECT_FALSE(Set(Slot(3), "adsTimer"));

  window->ActivateAdsPack();
  EXPECT_FALSE(Set(Slot(0), "adsTimer"));
  EXPECT_TRUE(Set(Slot(0), "button"));
  EXPECT_TRUE(Set(Slot(0), "button/adsContent"));

  // The flight after an advert marks its pack: the advert pack keeps its button, no check.
  window->SetPackPurchased(0);
  EXPECT_TRUE(Set(Slot(0), "button"));
  EXPECT_FALSE(Set(Slot(0), "checker"));
  // A store pack, unlike the advert pack above, loses its button and gets the check as soon as it
  // is marked.
  window->SetPackPurchased(2);
  EXPECT_FALSE(Set(Slot(2), "button"));
  EXPECT_TRUE(Set(Slot(2), "checker"));
  window->SetPackPurchased(9);  // no such pack: logged, nothing changes
  // A negative number must be ignored like one past the end, here together with an empty reward
  // list.
  window->PlayPackRewardsAnimation(-1, {});
  // A pack that does not exist yields the zero vector, so callers get a usable position and not an
  // error.
  EXPECT_EQ(window->GetPickaxesSlotPosition(9), engine::Vector3(0));
}

TEST_F(MinerPacks, BoughtPackPlaysItsOtherRewardsFromTheirIcons) {
  // Records where each reward animation starts, which tells whether it leaves from the icon of its
  // own kind.
  struct Heard {
    std::vector<const engine::Transform*> gold, crystals;
    int listChanges = 0;
    void Gold(const shop::GoldRewardArgs& a) { gold.push_back(a.from); }
    void Crystals(const shop::CrystalsRewardArgs& a) { crystals.push_back(a.from); }
    void ListChange() { ++listChanges; }
  } heard;
  subs.Add<shop::OnGoldPurchasedEvent>(&heard, &Heard::Gold);
  subs.Add<shop::OnCrystalsRewardEventGet>(&heard, &Heard::Crystals);
  subs.Add<items::OnItemsListChangeEvent>(&heard, &Heard::ListChange);
  shop::RewardData gold;
  gold.rewardType = core::RewardType::gold;
  gold.amount = 500;
  shop::RewardData crystals;
  crystals.rewardType = core::RewardType::crystals;
  crystals.amount = 20;
  // The list leaves out the pickaxes that come first in the pack. Gold is therefore entry 0 here
  // but icon 1 on the slot, and crystals are entry 1 but icon 2: matching by position would pick
  // the wrong icons.
  window->PlayPackRewardsAnimation(1, {gold, crystals});
  world.Step();
  const auto& icons = Slot(1).rewards();
  ASSERT_EQ(heard.gold.size(), 1u);
  EXPECT_EQ(heard.gold[0], &icons[1]->transform());
  // The rewards play one after another: gold starts within the first frame, and crystals have to
  // wait.
  EXPECT_TRUE(heard.crystals.empty());
  world.RunFor(1.6);
  ASSERT_EQ(heard.crystals.size(), 1u);
  EXPECT_EQ(heard.crystals[0], &icons[2]->transform());
  // The item list change is announced after the last reward has played. It is still 0 after 1.6
  // seconds and exactly 1 after 3.2, not one per reward.
  EXPECT_EQ(heard.listChanges, 0);
  world.RunFor(1.6);
  EXPECT_EQ(heard.listChanges, 1);
}

}  // namespace
