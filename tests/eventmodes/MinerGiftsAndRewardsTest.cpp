/*
 * Drives the miner event's daily gifts page, level rewards line, gems box and flying icons, and
 * reads back what they show, publish and play. The panels are built under one 1280 x 720 canvas in
 * a single stepped client, which the shared base fixture sets up before a derived fixture adds its
 * panel, config or event listeners. Tests hand a panel its data, call its update or play method
 * and then move time on with the world, because button presses, flights and destruction need steps
 * to finish. Timed behaviour is pinned by a check just before and one just after the expected
 * moment.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/audio/AudioManager.h"
#include "engine/audio/PlayingSound.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/data/Chest.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/Subscriptions.h"
#include "src/eventmodes/miner/DailyGiftRewardSlot.h"
#include "src/eventmodes/miner/DailyGiftsSlot.h"
#include "src/eventmodes/miner/DailyGiftsWindow.h"
#include "src/eventmodes/miner/EventLevelData.h"
#include "src/eventmodes/miner/EventRewardSlot.h"
#include "src/eventmodes/miner/EventRewardsPanel.h"
#include "src/eventmodes/miner/GemFlyAnimation.h"
#include "src/eventmodes/miner/GemSlot.h"
#include "src/eventmodes/miner/GemsBoxPanel.h"
#include "src/eventmodes/miner/PickaxeAnimation.h"
#include "src/eventmodes/miner/RewardsConfig.h"
#include "src/eventmodes/miner/RewardsLine.h"
#include "src/items/ItemEvents.h"
#include "src/shop/ChestEvents.h"
#include "src/shop/CrystalsEvents.h"
#include "src/shop/GoldEvents.h"
#include "src/shop/chests/OpenChestPanel.h"
#include "src/ui/widgets/Tab.h"
#include "src/ui/widgets/TabNotification.h"
#include "tests/eventmodes/MinerFixture.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace {

using core::RewardType;
using eventmodes::miner::DailyGiftsSlot;
using eventmodes::miner::DailyReward;
using eventmodes::miner::EventLevelConfig;
using eventmodes::miner::EventLevelData;
using eventmodes::miner::GemType;

// Describes a reward as the configuration holds it, with the icon the slot draws. The chest name
// is not set here, so a chest reward needs its reward.chest filled in by the caller.
DailyReward Gift(RewardType type, int count, std::string icon) {
  DailyReward reward;
  reward.reward.rewardType = type;
  reward.reward.count = count;
  reward.icon = std::move(icon);
  return reward;
}

// Describes a reward as it was handed out, the counterpart of Gift: a row is set up from Gift
// entries and played out from Granted ones. The chests list stays empty, so a chest entry needs
// its rolls added afterwards.
shop::RewardData Granted(RewardType type, int amount) {
  shop::RewardData entry;
  entry.rewardType = type;
  entry.amount = amount;
  return entry;
}

// Panels over a landscape canvas in one stepped client.
class MinerScreens : public ::testing::Test {
 protected:
  // Runs after the world and scope members exist, so the canvas is created inside client 0. The
  // canvas gets the same size as the screen, and panels made through Make become its children.
  MinerScreens() {
    engine::Screen::SetSize(1280, 720);
    engine::GameObject& canvas = engine::GameObject::Create<engine::RectTransform>("Canvas");
    static_cast<engine::RectTransform&>(canvas.transform()).set_sizeDelta({1280, 720});
    canvas_ = &canvas.transform();
  }
  template <class P>
  P& Make(const char* layout) {
    return testing_support::InstantiatePanel<P>(layout, canvas_);
  }
  // Counts the sound objects present at the moment of the call, not the sounds played so far. A
  // test has to ask while the clip is still running: with a 0.2 s clip, a check 0.05 or 0.1 s
  // after the start finds it.
  static long Sounds(const std::string& name) {
    const auto sounds = engine::FindObjectsOfType<engine::PlayingSound>();
    return std::count_if(sounds.begin(), sounds.end(), [&](const engine::PlayingSound* s) { return s->itemName() == name; });
  }

  testing_support::TestWorld world;
  // Declared after world because it is built from one of its clients; members are destroyed in
  // reverse order, so the scope ends before the world does.
  engine::ContextScope scope{world.client(0)};
  engine::Transform* canvas_ = nullptr;
};

// ---- Daily gifts -------------------------------------------------------------------------------

struct MinerGiftsPage : MinerScreens {
  // Fills a week of seven days with 3 pickaxes each and gives day index 1 an extra 300 gold, so
  // that one row has two rewards to lay out. The callback only counts, which lets a test tell one
  // claim from none or two.
  MinerGiftsPage() {
    page = &Make<eventmodes::miner::DailyGiftsWindow>("DailyGiftsWindow");
    config.dailyRewards.resize(7);
    for (auto& day : config.dailyRewards) day.rewards = {Gift(RewardType::pickaxes, 3, "MinerEvent/Pickaxe")};
    config.dailyRewards[1].rewards.push_back(Gift(RewardType::gold, 300, "GoldIcon"));
    page->Set(config, [this] { ++claims; });
  }
  // Takes a day counted from zero. The lookup is bounds-checked, so a wrong day in a test throws
  // instead of reading past the rows.
  DailyGiftsSlot& Row(int day) { return *page->daysSlots().at(static_cast<std::size_t>(day)); }

  eventmodes::miner::DailyGiftsWindow* page = nullptr;
  eventmodes::miner::DailyRewardsConfig config;
  int claims = 0;
};

TEST_F(MinerGiftsPage, RowsShowTickClaimCountdownOrNothingByTheDaysCollected) {
  ASSERT_EQ(page->daysSlots().size(), 7u);
  // A row shows at most one of the three marks; none stands for a day still ahead.
  enum Look { tick, claim, timer, none };
  struct Case {
    const char* name;
    int collected;
    bool canCollect;
    std::vector<Look> looks;
  };
  // The row whose index equals the number collected is the only one that can offer a claim or a
  // countdown. Rows before it are ticked and rows after it stay bare. With 7 collected no row has
  // that index, so all seven are ticked.
  const Case cases[] = {
      {"three collected, next due", 3, true, {tick, tick, tick, claim, none, none, none}},
      {"three collected, next not due", 3, false, {tick, tick, tick, timer, none, none, none}},
      {"none collected, first due", 0, true, {claim, none, none, none, none, none, none}},
      {"all collected", 7, false, {tick, tick, tick, tick, tick, tick, tick}},
  };
  // The cases run on the same page without a reset, so each also proves that the look before it
  // was cleared. Row 3 goes from claim to timer, then to nothing, then to a tick.
  for (const Case& c : cases) {
    page->UpdateSlots(c.collected, c.canCollect);
    for (int day = 0; day < 7; ++day) {
      const DailyGiftsSlot& row = Row(day);
      const Look want = c.looks[static_cast<std::size_t>(day)];
      // All three marks are checked for each row, so a row that shows the right one together with
      // another still fails.
      EXPECT_EQ(row.IsCollectedShown(), want == tick) << c.name << ", day " << day;
      EXPECT_EQ(row.IsClaimButtonShown(), want == claim) << c.name << ", day " << day;
      EXPECT_EQ(row.IsTimerShown(), want == timer) << c.name << ", day " << day;
    }
  }
}

TEST_F(MinerGiftsPage, OnlyTheCountdownRowTakesTheTimerAndTheClaimButtonCallsBack) {
  // Three days collected and the next not due makes row 3 the countdown row, the one expected to
  // receive the 3 hours and 2 minutes passed below.
  page->UpdateSlots(3, false);
  page->UpdateTimer(engine::TimeSpan::FromSeconds(3 * 3600 + 120));
  EXPECT_FALSE(Row(3).timerText().text().empty());
  EXPECT_TRUE(Row(4).timerText().text().empty());

  // Turns row 3 from a countdown into a claim row, so that its button is the one on offer when it
  // is pressed.
  page->UpdateSlots(3, true);
  Row(3).transform().Find("claimButton")->gameObject().GetComponent<engine::Button>()->Press();
  // The press needs its full duration before the callback is checked; the extra 0.05 s keeps frame
  // rounding from cutting it short.
  world.RunFor(testing_support::kButtonPress + 0.05);
  EXPECT_EQ(claims, 1);
}

TEST_F(MinerGiftsPage, DayTitleCountsFromOneAndRewardsStandInARowWithTheirCounts) {
  std::string first = engine::Localization::Translate("tkDayNumber");
  // Without the placeholder the replacement below would change nothing, and the comparison would
  // pass on a title that has no day number.
  ASSERT_NE(first.find("[n]"), std::string::npos);
  engine::Localization::ReplaceAll(first, "[n]", "1");
  EXPECT_EQ(Row(0).dayText().text(), first);
  // Row index 6 is the seventh day, so the title is shown to count from one at the far end of the
  // week too.
  EXPECT_NE(Row(6).dayText().text().find('7'), std::string::npos);

  // Day index 1 is the only one with two rewards, the pickaxes first and the gold second.
  const auto& rewards = Row(1).slots();
  ASSERT_EQ(rewards.size(), 2u);
  EXPECT_EQ(rewards[1]->countText().text(), "<size=30>x</size>300");
  // The first reward sits at the fixed start position and the second exactly one slot spacing
  // further along.
  EXPECT_EQ(rewards[0]->GetComponent<engine::RectTransform>()->anchoredPosition().x, DailyGiftsSlot::kFirstSlotPosition);
  EXPECT_EQ(rewards[1]->GetComponent<engine::RectTransform>()->anchoredPosition().x,
            DailyGiftsSlot::kFirstSlotPosition + DailyGiftsSlot::kSlotsSpace);
  // The pickaxes fly from the first reward of the day.
  const engine::Vector3 at = page->GetDailyRewardsPickaxesSlotPosition(1);
  const engine::Vector3 icon = rewards[0]->iconTransform().position();
  EXPECT_FLOAT_EQ(at.x, icon.x);
  EXPECT_FLOAT_EQ(at.y, icon.y);
}

TEST_F(MinerScreens, RewardIconTakesItsNativeSizeTimesItsScaleAndItsOffset) {
  // Gives the icon a known native size to scale from: 40 x 20 times 1.5 makes the 60 x 30 expected
  // below.
  engine::Image::RegisterSpriteSize("TestGiftIcon", {40, 20});
  auto& reward = Make<eventmodes::miner::DailyGiftRewardSlot>("DailyGiftRewardSlot");
  reward.SetIcon("TestGiftIcon");
  reward.SetIconPosition({5, -7});
  reward.SetIconScale(1.5f);
  reward.SetCount(25);
  const engine::RectTransform& icon = reward.icon().rectTransform();
  EXPECT_EQ(icon.sizeDelta(), engine::Vector2(60, 30));
  EXPECT_EQ(icon.anchoredPosition(), engine::Vector2(5, -7));
  EXPECT_EQ(reward.countText().text(), "<size=30>x</size>25");
}

TEST_F(MinerGiftsPage, TheTabItIsHandedShowsThePageAndCarriesTheBadge) {
  // Builds a small tab by hand: the badge hangs under the tab and its text under the badge. The
  // text and the CanvasGroup are in place before TabNotification is bound to the badge, and the
  // bind result must be empty for the test to go on.
  engine::GameObject& tabObject = engine::GameObject::Create<engine::RectTransform>("GiftsTab");
  tabObject.transform().SetParent(canvas_);
  engine::GameObject& badge = engine::GameObject::Create<engine::RectTransform>("Notification");
  badge.transform().SetParent(&tabObject.transform());
  engine::GameObject& badgeText = engine::GameObject::Create<engine::RectTransform>("Text");
  badgeText.transform().SetParent(&badge.transform());
  badgeText.AddComponent<engine::Text>();
  badge.AddComponent<engine::CanvasGroup>();
  auto& notification = badge.AddComponent<ui::TabNotification>();
  ASSERT_TRUE(engine::WidgetTable::Of<ui::TabNotification>().Bind(notification, badge.transform()).empty());
  auto& tab = tabObject.AddComponent<ui::Tab>();
  page->SetTab(tab);

  // Deselecting first gives the page a hidden state, so that the later Select has a visible change
  // to make.
  tab.Deselect();
  EXPECT_FALSE(page->content().activeSelf());
  tab.Select();
  EXPECT_TRUE(page->content().activeSelf());

  page->UpdateNotification(true);
  EXPECT_EQ(badgeText.GetComponent<engine::Text>()->text(), "!");
  EXPECT_GT(badge.GetComponent<engine::CanvasGroup>()->alpha(), 0.0f);
  // No step runs between this call and the check, so the badge has to be fully transparent at
  // once, without a fade.
  page->UpdateNotification(false);
  EXPECT_EQ(badge.GetComponent<engine::CanvasGroup>()->alpha(), 0.0f);

  // Gone, the page leaves the tab alone.
  engine::Destroy(page->gameObject());
  // Destruction takes effect in the step. The tab outlives the page, so a listener left on it
  // would be called for a page that no longer exists; the count of zero shows that none is left.
  world.Step();
  tab.Select();
  EXPECT_EQ(tab.onTabSelected().count(), 0u);
}

TEST_F(MinerGiftsPage, AGiftDayOutsideTheRowsIsIgnored) {
  // Created before the calls so that it catches the lines they log.
  testing_support::LogLines log;
  // The valid days are 0 to 6, so 9 lies past the end and -1 before the start. The animation call
  // does nothing but log, while the position call still has to return a point and falls back to
  // the page's own position.
  page->PlayRewardsAnimation(9, {Granted(RewardType::gold, 10)});
  const engine::Vector3 at = page->GetDailyRewardsPickaxesSlotPosition(-1);
  EXPECT_FLOAT_EQ(at.x, page->transform().position().x);
  EXPECT_TRUE(log.Has("no gift day 9"));
  EXPECT_TRUE(log.Has("no gift day -1"));
}

// What a gift's play-out publishes, and when.
struct MinerGiftPlayOut : MinerScreens {
  MinerGiftPlayOut() {
    // Listens to the events a play-out publishes, before any row is played, so that a test sees
    // them from the first one on.
    subs.Add<shop::OnGoldPurchasedEvent>(this, &MinerGiftPlayOut::OnGold);
    subs.Add<shop::OnCrystalsRewardEventGet>(this, &MinerGiftPlayOut::OnCrystals);
    subs.Add<shop::OnChestsRewardsEvent>(this, &MinerGiftPlayOut::OnChests);
    subs.Add<items::OnItemsListChangeEvent>(this, &MinerGiftPlayOut::OnItems);
    chestPanel = &testing_support::InstantiatePanel<shop::OpenChestPanel>("OpenChestPanel");
    row = &Make<DailyGiftsSlot>("DailyGiftsSlot");
  }
  // The finish callback is static and outlives the panel and the test. Clearing it keeps a
  // callback left here from reaching the next test.
  ~MinerGiftPlayOut() override { shop::OpenChestPanel::onFinish = nullptr; }
  // Keeps the kind and the starting transform in order of arrival. The transform is compared by
  // address, which tells one icon from another even where two show the same kind.
  void OnGold(const shop::GoldRewardArgs& args) { starts.push_back({"gold", args.from}); }
  void OnCrystals(const shop::CrystalsRewardArgs& args) { starts.push_back({"crystals", args.from}); }
  // Adds up rolls, not events, so one event carrying two chests would count as two.
  void OnChests(const std::vector<shop::ChestRoll>& rolls) { chests += static_cast<int>(rolls.size()); }
  // In these tests the item list change marks the end of a play-out, so its count shows whether
  // the row has finished and that it did so once.
  void OnItems() { ++itemsChanged; }
  const engine::Transform* Icon(std::size_t i) { return &row->slots().at(i)->iconTransform(); }

  core::Subscriptions subs;
  shop::OpenChestPanel* chestPanel = nullptr;
  DailyGiftsSlot* row = nullptr;
  std::vector<std::pair<std::string, const engine::Transform*>> starts;
  int chests = 0;
  int itemsChanged = 0;
};

TEST_F(MinerGiftPlayOut, CoinsFlyFromTheirIconThenTheChestScreenIsWaitedFor) {
  DailyReward chest = Gift(RewardType::chest, 1, "ChestIcon");
  chest.reward.chest = "SilverChest";
  // The configured row holds pickaxes, gold and a chest, so the gold icon has index 1. No claim
  // callback is needed because the play-out is started directly.
  row->Set(4, {Gift(RewardType::pickaxes, 5, "MinerEvent/Pickaxe"), Gift(RewardType::gold, 800, "GoldIcon"), chest}, nullptr);
  shop::RewardData opened = Granted(RewardType::chest, 1);
  opened.chests.resize(1);
  opened.chests[0].chest = core::Chest::Get("SilverChest");
  ASSERT_NE(opened.chests[0].chest, nullptr);
  // The granted list leaves out the pickaxes, so its positions do not line up with the row's
  // icons. Gold is entry 0 here but icon 1 in the row, which shows that icons are matched by kind
  // and not by index.
  row->PlayRewardsAnimation({Granted(RewardType::gold, 800), opened});
  world.Step();
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].second, Icon(1));  // the gold icon, not the pickaxes beside it
  // Together with the next wait this brackets the chest: nothing at about 1.3 s, published by
  // about 1.6 s.
  world.RunFor(1.3);
  EXPECT_EQ(chests, 0);
  world.RunFor(0.3);
  EXPECT_EQ(chests, 1);
  // Three more seconds change nothing, so the row is waiting for the chest screen's callback and
  // not for a time limit.
  world.RunFor(3.0);
  EXPECT_EQ(itemsChanged, 0);  // the chest screen is still open
  ASSERT_TRUE(static_cast<bool>(shop::OpenChestPanel::onFinish));
  // Plays the part of the chest screen closing. The row goes on in the steps that follow, not
  // inside this call.
  shop::OpenChestPanel::onFinish();
  world.Step();
  world.Step();
  EXPECT_EQ(itemsChanged, 1);
}

TEST_F(MinerGiftPlayOut, EntriesBeyondTheRowsIconsStartInsideTheRow) {
  row->Set(0, {Gift(RewardType::pickaxes, 3, "MinerEvent/Pickaxe"), Gift(RewardType::crystals, 5, "CrystalIcon")}, nullptr);
  // Three entries are granted to a row of two icons. Crystals find their own icon at index 1,
  // while both gold entries have no match and start from icon 0.
  row->PlayRewardsAnimation({Granted(RewardType::gold, 100), Granted(RewardType::crystals, 5), Granted(RewardType::gold, 50)});
  // Long enough for all three entries to play one after another and for the closing item event.
  world.RunFor(5.0);
  ASSERT_EQ(starts.size(), 3u);
  EXPECT_EQ(starts[0], std::make_pair(std::string("gold"), Icon(0)));  // no gold icon: the first one
  EXPECT_EQ(starts[1], std::make_pair(std::string("crystals"), Icon(1)));
  EXPECT_EQ(starts[2], std::make_pair(std::string("gold"), Icon(0)));
  EXPECT_EQ(itemsChanged, 1);
}

// ---- Level rewards line ------------------------------------------------------------------------

struct MinerRewardsLine : MinerScreens {
  MinerRewardsLine() {
    panel = &Make<eventmodes::miner::EventRewardsPanel>("EventRewardsPanel");
    configs.resize(20);
    for (std::size_t i = 0; i < configs.size(); ++i) {
      configs[i].reward.rewardType = RewardType::gold;
      // Gives each level a different amount, 100 for slot 0 up to 2000 for slot 19, so a text on
      // the wrong slot is noticed.
      configs[i].reward.count = 100 * static_cast<int>(i + 1);
      configs[i].gemsLevelConfig.gems.push_back({"gem", miner_fixture::Gem(GemType::size_1x2, 1, 2), {0, 1}, {}});
    }
    // Makes the ninth and tenth levels chests, so that the special look of the ninth can be
    // measured against a plain chest beside it. Their counts stay at 900 and 1000, so the empty
    // text expected on slot 8 shows that a chest prints no amount.
    for (std::size_t i : {8u, 9u}) {
      configs[i].reward.rewardType = RewardType::chest;
      configs[i].reward.chest = "SilverChest";
    }
    for (const EventLevelConfig& config : configs) {
      levels.emplace_back(config, false);
      // One gem per level means that collecting a single gem completes the level.
      levels.back().gemsData.emplace_back(config.gemsLevelConfig.gems[0].gemConfig, std::vector<int>{0, 1});
    }
    // Stores the address of the pressed slot's transform, so a test can check which slot called
    // and how often.
    panel->SetRewards(levels, [this](engine::Transform& slot) { pressed.push_back(&slot); });
  }
  eventmodes::miner::EventRewardSlot& Slot(int i) { return *panel->slots().at(static_cast<std::size_t>(i)); }

  eventmodes::miner::EventRewardsPanel* panel = nullptr;
  std::vector<EventLevelConfig> configs;
  std::vector<EventLevelData> levels;
  std::vector<engine::Transform*> pressed;
};

TEST_F(MinerRewardsLine, TheNinthLevelsChestStandsOutUntilClaimed) {
  ASSERT_EQ(panel->slots().size(), 20u);
  // Both references are used again after UpdateUI, so the test relies on the slots being refreshed
  // in place and not rebuilt.
  const engine::Transform& big = Slot(8).chestRewardImage().transform();
  const engine::Transform& plain = Slot(9).chestRewardImage().transform();
  EXPECT_FLOAT_EQ(big.localScale().x, 1.4f);
  EXPECT_FLOAT_EQ(plain.localScale().x, 1.0f);
  // Measuring against the neighbour cancels the height both chests share and leaves only the 8.5
  // units of rise.
  EXPECT_FLOAT_EQ(big.localPosition().y - plain.localPosition().y, 8.5f);
  EXPECT_TRUE(Slot(8).rewardText().text().empty());
  EXPECT_EQ(Slot(0).rewardText().text(), "100");
  EXPECT_EQ(Slot(8).levelText().text(), engine::Localization::Translate("tkLevel") + " 9");

  // Claims indexes 0 to 8, which ends with the ninth level itself.
  for (int i = 0; i < 9; ++i) levels[static_cast<std::size_t>(i)].isClaimed = true;
  panel->UpdateUI(levels);
  EXPECT_FLOAT_EQ(big.localScale().x, 1.0f);
  EXPECT_FLOAT_EQ(big.localPosition().y - plain.localPosition().y, 8.5f);  // the rise stays
}

TEST_F(MinerRewardsLine, ClaimedClaimableAndBarStatesFollowTheLevels) {
  // Sets up the three states at once: levels 0 and 1 claimed, level 2 complete but unclaimed, and
  // level 3 still missing its gem.
  levels[0].isClaimed = true;
  levels[1].isClaimed = true;
  levels[2].gemsData[0].isCollected = true;
  panel->UpdateUI(levels);
  struct Case {
    int slot;
    bool checker, pulsing, claimable;
    float fill;
  };
  // A slot's bar leads to the next level, so it fills once that level is complete. Slot 1 is full
  // because level 2 can be claimed, and slot 2 is empty because level 3 cannot.
  const Case cases[] = {
      {0, true, false, false, 1.0f},
      {1, true, false, false, 1.0f},  // full: the next level can be claimed
      {2, false, true, true, 0.0f},
      {3, false, false, false, 0.0f},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Slot(c.slot).IsCheckerShown(), c.checker) << c.slot;
    EXPECT_EQ(Slot(c.slot).IsPulsing(), c.pulsing) << c.slot;
    EXPECT_EQ(Slot(c.slot).IsClaimable(), c.claimable) << c.slot;
    EXPECT_FLOAT_EQ(Slot(c.slot).ProgressFill(), c.fill) << c.slot;
  }
  // The twentieth slot has no level after it and so shows no bar.
  for (int i = 0; i < 19; ++i) EXPECT_TRUE(Slot(i).IsProgressBarShown()) << i;
  EXPECT_FALSE(Slot(19).IsProgressBarShown());

  Slot(2).transform().Find("applyRewardButton")->gameObject().GetComponent<engine::Button>()->Press();
  world.RunFor(testing_support::kButtonPress + 0.05);
  ASSERT_EQ(pressed.size(), 1u);
  EXPECT_EQ(pressed[0], &Slot(2).transform());
}

TEST_F(MinerRewardsLine, TheAnimationPointOfALevelPastTheLineIsTheLastSlot) {
  // Indexes inside the line map to their own slot. From 20 upwards, one past the last, the answer
  // stays at slot 19 instead of failing.
  EXPECT_EQ(panel->GetRewardAnimationPoint(4), &Slot(4).transform());
  EXPECT_EQ(panel->GetRewardAnimationPoint(20), &Slot(19).transform());
  EXPECT_EQ(panel->GetRewardAnimationPoint(99), &Slot(19).transform());
}

TEST_F(MinerRewardsLine, ScrollKeepsTheCurrentSlotInViewAndStopsAtTheEnd) {
  eventmodes::miner::RewardsLine& line = panel->rewardsLine();
  auto* row = line.Transform().gameObject().GetComponent<engine::HorizontalLayoutGroup>();
  ASSERT_NE(row, nullptr);
  // Fixes the layout so that the distances can be worked out: a 180 wide slot plus 20 spacing
  // repeats every 200 units, and 20 slots make a line of 4000.
  row->set_spacing(20);
  row->set_padding({});
  engine::Screen::SetSize(1000, 600);
  line.SetLineWidth(180, 20);
  EXPECT_FLOAT_EQ(line.Transform().sizeDelta().x, 4000.0f);
  struct Case {
    int n;
    float x;  // the line's anchored x after the scroll from 0
  };
  // Half of the 1000 wide screen is 500, or 2.5 slots, so slot 3 is the first to start past the
  // middle and nothing moves up to there. For 10 the line moves by 10 - 3 = 7 slots, or 1400. At
  // -3200 the last 800 units remain, which is the last four slots, and a larger number moves it no
  // further.
  const Case cases[] = {
      {0, 0},      // nothing claimed
      {3, 0},      // the first slot past mid-screen is slot 3: no move
      {10, -1400},
      {17, -3200},  // the rest from 17 fits; from 15 it fills the screen
      {20, -3200},
  };
  for (const Case& c : cases) {
    // Each case starts from the unscrolled line, so its result does not depend on the one before.
    line.Transform().set_anchoredPosition({0, 0});
    line.ScrollToSlot(c.n);
    EXPECT_FLOAT_EQ(line.Transform().anchoredPosition().x, c.x) << c.n;
  }
}

// ---- Gems box ----------------------------------------------------------------------------------

struct MinerGemsBox : MinerScreens {
  MinerGemsBox() {
    box = &Make<eventmodes::miner::GemsBoxPanel>("GemsBoxPanel");
    // Puts the completion sound in the catalogue with a known length, so that playing it leaves a
    // sound object for Sounds to count.
    engine::AudioManager::Get().AddItem({.name = eventmodes::miner::GemsBoxPanel::kCompleteSound, .clipLength = 1.0f});
    long1 = miner_fixture::Gem(GemType::size_1x2, 1, 2);
    long1.slot = "Long1Slot";
    square = miner_fixture::Gem(GemType::size_2x2, 2, 2);
    square.slot = "SquareSlot";
    // Gives the outline sprite a size of its own, which the first test reads back from the slot
    // image.
    engine::Image::RegisterSpriteSize(long1.slot, {28, 56});
    // Box entries in configuration order: a 1x2, the square, two more 1x2.
    config.gemsLevelConfig.gems = {{"long", long1, {0, 1}, {{-150, 0}, 90}},
                                   {"square", square, {10, 11, 14, 15}, {{150, 0}, 0}},
                                   {"long", long1, {2, 3}, {{0, 0}, 90}},
                                   {"long", long1, {4, 5}, {{50, 40}, 0}}};
  }
  // Creates the level's gems in the order given, which may differ from the order of the box
  // entries. Their cell lists stay empty because the box places gems by its own entries.
  EventLevelData Level(const std::vector<const eventmodes::miner::GemConfig*>& gems) {
    EventLevelData level(config, false);
    for (const auto* gem : gems) level.gemsData.emplace_back(*gem, std::vector<int>{});
    return level;
  }

  eventmodes::miner::GemsBoxPanel* box = nullptr;
  eventmodes::miner::GemConfig long1;
  eventmodes::miner::GemConfig square;
  EventLevelConfig config;
};

TEST_F(MinerGemsBox, EachGemTakesTheFirstUnusedBoxEntryOfItsType) {
  // The square passes over entry 0, a 1x2, and takes entry 1. The first long gem then takes entry
  // 0 at -150 and the second takes entry 2 at the centre, since entry 0 is used; entry 3 is left
  // over.
  EventLevelData level = Level({&square, &long1, &long1});
  box->SetGems(level);
  ASSERT_EQ(box->slots().size(), 3u);
  struct Case {
    int gem;
    engine::Vector2 at;
    float rotation;
    const char* slot;
  };
  const Case cases[] = {{0, {150, 0}, 0, "SquareSlot"}, {1, {-150, 0}, 90, "Long1Slot"}, {2, {0, 0}, 90, "Long1Slot"}};
  for (const Case& c : cases) {
    const eventmodes::miner::GemSlot& slot = *box->slots()[static_cast<std::size_t>(c.gem)];
    EXPECT_EQ(slot.rectTransform().anchoredPosition(), c.at) << c.gem;
    EXPECT_NEAR(slot.rectTransform().localEulerAngles().z, c.rotation, 0.01f) << c.gem;
    EXPECT_EQ(slot.slotImage().sprite(), c.slot) << c.gem;
    EXPECT_FALSE(slot.IsGemShown()) << c.gem;
  }
  EXPECT_EQ(box->slots()[1]->slotImage().rectTransform().sizeDelta(), engine::Vector2(28, 56));
  EXPECT_EQ(box->slots()[1]->gemImage().sprite(), long1.image);

  // A new level rebuilds the places.
  box->SetGems(Level({&long1}));
  // The step lets the three earlier places be destroyed, so that the parent is left with one child
  // and not four.
  world.Step();
  EXPECT_EQ(box->slots().size(), 1u);
  EXPECT_EQ(box->transform().Find("gemsParent")->childCount(), 1);
}

TEST_F(MinerGemsBox, CollectedGemsShowAndTheLastSetsOffTheExplosionForThreeSeconds) {
  EventLevelData level = Level({&long1, &square});
  box->SetGems(level);
  // Collects the second gem first, so the check fails if gems are shown by number collected
  // instead of by their own index.
  level.gemsData[1].isCollected = true;
  box->UpdateUI(level);
  EXPECT_FALSE(box->slots()[0]->IsGemShown());
  EXPECT_TRUE(box->slots()[1]->IsGemShown());

  level.gemsData[0].isCollected = true;
  box->UpdateUI(level);
  EXPECT_TRUE(box->slots()[0]->IsGemShown());
  // Showing the last gem does not start the effect by itself; it begins with the explicit call
  // below.
  EXPECT_FALSE(box->explosionFx().activeSelf());
  box->PlayExplosionAnimation();
  EXPECT_TRUE(box->explosionFx().activeSelf());
  EXPECT_EQ(Sounds(eventmodes::miner::GemsBoxPanel::kCompleteSound), 1);
  // The waits of 2.9 and 0.2 s place the end of the effect around the three second mark.
  world.RunFor(2.9);
  EXPECT_TRUE(box->explosionFx().activeSelf());
  world.RunFor(0.2);
  EXPECT_FALSE(box->explosionFx().activeSelf());
}

TEST_F(MinerGemsBox, AGemWithNoBoxEntryLeftShowsWithoutAnOutline) {
  testing_support::LogLines log;
  // The box has three entries for the 1x2 type, so the fourth gem, index 3, finds none left. It
  // still gets a place, which keeps the slot indexes in line with the level's gems.
  EventLevelData level = Level({&long1, &long1, &long1, &long1});
  box->SetGems(level);
  ASSERT_EQ(box->slots().size(), 4u);
  const eventmodes::miner::GemSlot& extra = *box->slots()[3];
  EXPECT_FALSE(extra.slotImage().gameObject().activeSelf());
  EXPECT_EQ(extra.gemImage().sprite(), long1.image);
  EXPECT_TRUE(log.Has("no box entry left for gem 3"));
  level.gemsData[3].isCollected = true;
  box->UpdateUI(level);
  EXPECT_TRUE(extra.IsGemShown());
  // The flight of a gem past the places ends at the box.
  EXPECT_FLOAT_EQ(box->GetGemSlotPosition(7).x, box->transform().position().x);
}

// ---- Flights -----------------------------------------------------------------------------------

TEST_F(MinerScreens, AGemFliesToItsPlaceInOneSecondThenCallsBackAndIsGone) {
  auto& gem = Make<eventmodes::miner::GemFlyAnimation>("GemFlyAnimation");
  gem.transform().set_position({0, 0, 0});
  // Turns false once the gem is destroyed, so the test can ask about it without touching a dead
  // object.
  engine::Ref<eventmodes::miner::GemFlyAnimation> alive(gem);
  int arrived = 0;
  gem.PlayAnimation({300, -100, 0}, [&] { ++arrived; });
  // Halfway through, the gem has to lie strictly between start and goal. The 0.6 s that follow
  // bring the total to 1.1 s, just past the one second flight.
  world.RunFor(0.5);
  EXPECT_EQ(arrived, 0);
  EXPECT_GT(gem.transform().position().x, 0.0f);
  EXPECT_LT(gem.transform().position().x, 300.0f);
  world.RunFor(0.6);
  EXPECT_EQ(arrived, 1);
  world.Step();
  EXPECT_FALSE(alive);
}

struct MinerPickaxeFlight : MinerScreens {
  MinerPickaxeFlight() {
    // With a 0.2 s clip, a sound started on arrival can still be counted shortly afterwards.
    engine::AudioManager::Get().AddItem({.name = eventmodes::miner::PickaxeAnimation::kArriveSound, .clipLength = 0.2f});
  }
  // Places the icon and sets its destination but does not start it, so the caller chooses when to
  // run it and with which callback.
  eventmodes::miner::PickaxeAnimation& Spawn() {
    auto& icon = Make<eventmodes::miner::PickaxeAnimation>("PickaxeAnimation");
    icon.transform().set_position({100, 200, 0});
    icon.SetDestination({-400, 300, 0});
    return icon;
  }
  // Measures in the screen plane only and ignores z.
  static float Distance(engine::Vector3 a, engine::Vector3 b) { return std::hypot(a.x - b.x, a.y - b.y); }
};

TEST_F(MinerPickaxeFlight, IconsBurstTenToTwelveUnitsOutThenArriveAfterOneAndAHalfSeconds) {
  std::vector<eventmodes::miner::PickaxeAnimation*> icons;
  int arrived = 0;
  for (int i = 0; i < 6; ++i) {
    icons.push_back(&Spawn());
    icons.back()->Run([&] { ++arrived; });
  }
  // Read before any step, so the icon must be fully transparent from the moment it is started.
  EXPECT_FLOAT_EQ(icons[0]->GetComponent<engine::CanvasGroup>()->alpha(), 0.0f);
  // After one second the burst is over and the icons rest at their burst points. The limits of 9.9
  // and 12.1 allow 0.1 around the 10 to 12 unit range.
  world.RunFor(1.0);
  for (auto* icon : icons) {
    const float out = Distance(icon->transform().position(), {100, 200, 0});
    EXPECT_GE(out, 9.9f);
    EXPECT_LE(out, 12.1f);
    EXPECT_NEAR(Distance(icon->transform().position(), icon->burstPoint()), 0.0f, 0.2f);
  }
  EXPECT_FLOAT_EQ(icons[0]->GetComponent<engine::CanvasGroup>()->alpha(), 1.0f);
  // At 1.4 s nothing has arrived and at 1.55 s all six have. The raw icon pointers are not used
  // after this, because an icon is destroyed when it arrives.
  world.RunFor(0.4);
  EXPECT_EQ(arrived, 0);
  world.RunFor(0.15);
  EXPECT_EQ(arrived, 6);
  EXPECT_EQ(Sounds(eventmodes::miner::PickaxeAnimation::kArriveSound), 6);
}

TEST_F(MinerPickaxeFlight, RunWithoutACallbackStillPlaysTheSoundAndDestroysTheIcon) {
  engine::Ref<eventmodes::miner::PickaxeAnimation> icon(Spawn());
  icon->Run(nullptr);
  // Arrival comes at about 1.5 s, so at 1.6 s the icon is gone while its 0.2 s sound is still
  // present.
  world.RunFor(1.6);
  EXPECT_FALSE(icon);
  EXPECT_EQ(Sounds(eventmodes::miner::PickaxeAnimation::kArriveSound), 1);
}

}  // namespace
