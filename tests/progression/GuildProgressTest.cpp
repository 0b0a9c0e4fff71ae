/*
 * Runs the end-of-run page: a guild bar that pours the run's points into levels, the statistic
 * cards and the rows of players. Open loads an account, builds the page and, if asked, shows it.
 * The bar then appears, waits, and fills at one level's worth of points a second, paying a point
 * into "TalantPoints" at each level crossed. The reached level and its leftover points are stored
 * when the fill ends, and the end event follows after a delay. Other tests drive the fill, the
 * cards and the rows directly, without showing the page.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/AnalyticsSdk.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/data/GuildLevelMap.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/heroes/TalantController.h"
#include "src/player/hero/PlayerStatistic.h"
#include "src/progression/GuildProgressController.h"
#include "src/progression/OnGuildProgressEnd.h"
#include "src/progression/endofrun/GuildLevelFill.h"
#include "src/progression/endofrun/OtherStatisticLineController.h"
#include "src/progression/endofrun/StatisticCardController.h"
#include "src/progression/endofrun/StatisticInfoPanelController.h"
#include "src/progression/endofrun/StatisticLineController.h"
#include "tests/support/Allocations.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace {

using backend::NetworkPrefs;
using progression::GuildLevelFill;
using progression::GuildProgressController;
using progression::StatisticInfoPanelController;

// Five levels to gain, the last one 5; level i takes 100 × (i + 1) points.
core::GuildLevelMap Levels() {
  // The list is indexed by level from 0 and has one entry more than `maxLevel`, so the last level
  // has a requirement too. Level 5 reads 600, the value at which a full bar stops.
  core::GuildLevelMap map;
  map.maxLevel = 5;
  map.level = {100, 200, 300, 400, 500, 600};
  return map;
}

// The end-of-run page over an account with a guild level and points; the run's gain then reaches
// "GuildExp" as the run's end adds it.
struct GuildProgress : ::testing::Test {
  void SetUp() override {
    // The handler captures a pointer to the counter, so `ends` grows with each publication and a
    // second one would show up as 2.
    core::GlobalEventManager::Get().GetEvent<core::OnGuildProgressEnd>().Subscribe(
        core::OnGuildProgressEnd::Handler::Bind(&ends, [count = &ends] { ++*count; }));
  }
  // show false leaves the page hidden, with nothing running.
  void Open(int level, int points, int gain, bool show = true) {
    testing_support::LoadStore("a", {{"GuildLevel", level},
                                     {"GuildExp", points},
                                     {"TalantPoints", 3},
                                     {"LocationLevel_0", 4},
                                     {"LocationLevel_1", 5},
                                     {"LocationLevel_2", 6}});
    engine::GameObject::Create("Controllers").AddComponent<heroes::TalantController>();
    panel = &testing_support::InstantiatePanel<StatisticInfoPanelController>("StatisticInfoPanel");
    bar = panel->transform().Find("frame/guildProgress")->gameObject().GetComponent<GuildProgressController>();
    // The test's own levels are put in before the first frame, so the numbers expected below do
    // not depend on authored data.
    bar->SetGuildLevelMap(map);
    world.Step();
    // The gain is written only after the panel has been built and has run a frame over the old
    // points. That lets the bar tell old from new: with 50 stored and 700 written it shows
    // "50/200" and "+ 650".
    NetworkPrefs::SetInt("GuildExp", points + gain);
    if (show) panel->Show();
  }
  std::vector<int> LevelsGot() const {
    std::vector<int> levels;
    for (const auto& call : services::AnalyticsSdk::Get(services::AnalyticsSdkId::GameAnalytics).Find("event", "GuildLevelGot")) {
      // An event without a level is listed as -1, so it spoils the comparison instead of dropping
      // out of the list.
      levels.push_back(call.params.value("level", -1));
    }
    return levels;
  }
  engine::Text& Text(const char* path) const {
    return *bar->transform().Find(path)->gameObject().GetComponent<engine::Text>();
  }
  float Fill() const { return bar->transform().Find("bar/fill")->gameObject().GetComponent<engine::Image>()->fillAmount(); }

  testing_support::TestWorld world{1};
  engine::ContextScope scope{world.client(0)};
  core::GuildLevelMap map = Levels();
  StatisticInfoPanelController* panel = nullptr;
  GuildProgressController* bar = nullptr;
  int ends = 0;
};

// Appearing, the two waits, then a level's worth of points a second.
constexpr double kFillStarts = GuildProgressController::kAppearSeconds + GuildProgressController::kFirstWait +
                               GuildProgressController::kSecondWait;

TEST_F(GuildProgress, PointsForTwoAndAHalfLevelsPayTwoTalentPointsASecondApartAndKeepTheRest) {
  // Level 1 lacks 150 of its 200, level 2 takes 300, and half of level 3's 400 is left over.
  Open(1, 50, 150 + 300 + 200);
  // The page has appeared but the waits are not over, so the account's old level and points still
  // show beside the whole gain.
  world.RunFor(GuildProgressController::kAppearSeconds + 0.05);
  EXPECT_EQ(Text("getExp").text(), "+ 650");
  EXPECT_EQ(Text("levelBadge/levelText").text(), "1");
  EXPECT_EQ(Text("bar/currentExp").text(), "50/200");
  // Leaves 0.7 seconds of pouring. At 200 points a second that is 140 of the 150 missing, so level
  // 1 is not crossed until the next tenth.
  world.RunFor(kFillStarts - GuildProgressController::kAppearSeconds - 0.05 + 0.7);
  EXPECT_EQ(NetworkPrefs::GetInt("TalantPoints"), 3) << "150 of 200 take three quarters of a second";
  world.RunFor(0.1);
  EXPECT_EQ(NetworkPrefs::GetInt("TalantPoints"), 4);
  EXPECT_EQ(Text("levelBadge/levelText").text(), "2");
  // The fill has now run 1.7 seconds, and level 2 ends at 0.75 + 1 = 1.75. The 0.15 seconds that
  // follow cross it.
  world.RunFor(0.9);
  EXPECT_EQ(NetworkPrefs::GetInt("TalantPoints"), 4) << "level 2 takes a whole second";
  world.RunFor(0.15);
  EXPECT_EQ(NetworkPrefs::GetInt("TalantPoints"), 5);
  EXPECT_EQ(LevelsGot(), (std::vector<int>{2, 3}));
  // The talent points are stored at each crossing, but the level waits for the end of the fill, so
  // for a while the store holds the new points beside the old level.
  EXPECT_EQ(NetworkPrefs::GetInt("GuildLevel"), 1) << "stored once the fill ends";

  // Half of level 3 takes half a second, so the fill ends at 2.25 seconds and this reaches 2.45.
  // The end event is still held back by its delay.
  world.RunFor(0.6);
  EXPECT_EQ(NetworkPrefs::GetInt("GuildLevel"), 3);
  EXPECT_EQ(NetworkPrefs::GetInt("GuildExp"), 200);
  EXPECT_EQ(Text("bar/currentExp").text(), "200/400");
  EXPECT_FLOAT_EQ(Fill(), 0.5f);
  for (int location = 0; location < 3; ++location) {
    // Each location's level rises by the two levels gained: 4, 5 and 6 become 6, 7 and 8.
    EXPECT_EQ(NetworkPrefs::GetInt("LocationLevel_" + std::to_string(location)), 4 + location + 2) << location;
  }
  EXPECT_EQ(ends, 0);
  world.RunFor(GuildProgressController::kEndDelay);
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(bar->isEnded());
  world.RunFor(3.0);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(NetworkPrefs::GetInt("TalantPoints"), 5);
}

// The page shown again while the bar fills changes nothing: the points poured are paid once.
TEST_F(GuildProgress, ASecondUpdateWhileTheBarFillsPaysNothingMore) {
  // 500 points are exactly levels 1 and 2, so the bar ends on level 3 with nothing left over.
  Open(1, 0, 200 + 300);
  world.RunFor(kFillStarts + 0.5);
  // Half a second in, 100 of level 1's 200 points have been poured. A fill started anew by either
  // call could pay again or end twice, which the checks on 5 points and one end would catch.
  panel->Show();
  panel->UpdateStatistic({});
  world.RunFor(3.0);
  EXPECT_EQ(NetworkPrefs::GetInt("TalantPoints"), 5);
  EXPECT_EQ(NetworkPrefs::GetInt("GuildLevel"), 3);
  EXPECT_EQ(NetworkPrefs::GetInt("GuildExp"), 0);
  EXPECT_EQ(ends, 1);
}

// What the bar stores and pays, from the account's level and points and the run's gain.
TEST_F(GuildProgress, TheBarStoresTheReachedLevelAndItsPointsAndPaysAPointALevel) {
  struct Case {
    const char* name;
    int level, points, gain;
    int storedLevel, storedPoints, levelsGained;
    float fill;
  };
  // In the first row 120 of level 3's 400 points fill 0.3 of the bar. In the fourth, 500 of the
  // 2000 points finish level 4, and the 1500 left are cut to level 5's 600, so one level is paid.
  // At the last level the requirement is stored whatever the points were.
  const Case cases[] = {
      {"no points waiting keep the account's level", 3, 120, 0, 3, 120, 0, 0.3f},
      {"nothing yet in the level and nothing earned", 2, 0, 0, 2, 0, 0, 0.0f},
      {"at the last level the bar is full and nothing is gained", 5, 100, 300, 5, 600, 0, 1.0f},
      {"reaching the last level stops at its requirement", 4, 0, 500 + 600 + 900, 5, 600, 1, 1.0f},
      {"a level above the last is the last", 9, 0, 50, 5, 600, 0, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Analytics calls pile up over the test, so they are cleared for each case; otherwise
    // LevelsGot() would count earlier cases too.
    services::AnalyticsSdk::Get(services::AnalyticsSdkId::GameAnalytics).Clear();
    ends = 0;
    Open(c.level, c.points, c.gain);
    // No case pours more than two levels' worth, which takes two seconds at most, so 2.5 seconds
    // and the end delay cover them all.
    world.RunFor(kFillStarts + 2.5 + GuildProgressController::kEndDelay);
    EXPECT_EQ(NetworkPrefs::GetInt("GuildLevel"), c.storedLevel);
    EXPECT_EQ(NetworkPrefs::GetInt("GuildExp"), c.storedPoints);
    EXPECT_EQ(NetworkPrefs::GetInt("TalantPoints"), 3 + c.levelsGained);
    EXPECT_EQ(LevelsGot().size(), static_cast<std::size_t>(c.levelsGained));
    EXPECT_EQ(NetworkPrefs::GetInt("LocationLevel_0"), 4 + c.levelsGained);
    EXPECT_FLOAT_EQ(Fill(), c.fill);
    EXPECT_EQ(ends, 1);
    engine::Destroy(panel->gameObject());
    world.Step();
  }
}

TEST_F(GuildProgress, AFillFrameRewritesItsTextsOnlyWhenTheirNumbersChange) {
  core::GuildLevelMap big;
  big.maxLevel = 1;
  big.level = {1000000, 1000000};
  testing_support::LoadStore("a");
  auto& levelText = engine::GameObject::Create("level").AddComponent<engine::Text>();
  auto& expText = engine::GameObject::Create("exp").AddComponent<engine::Text>();
  auto& fill = engine::GameObject::Create("bar").AddComponent<engine::Image>();
  // Starts at level 0 with 10 points. The level takes a million points and fills in a second, so a
  // step of 1e-7 seconds adds 0.1 of a point.
  GuildLevelFill bar(big, 0, 10);
  bar.SetTarget(20);
  bar.SetViews(&levelText, &expText, &fill);
  // Called once before counting begins, as this first call has to write the texts.
  bar.Show();
  EXPECT_EQ(expText.text(), "10/1000000");
  {
    // A tenth of a point a frame.
    CountedAllocations counted;
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(bar.Advance(1e-7f), GuildLevelFill::Step::filling);
      bar.Show();
    }
    // After five steps the bar holds 10.5 points and still shows 10, so no text had to be built
    // and nothing may be allocated.
    EXPECT_EQ(counted.count(), 0u);
  }
  // Six more steps make 1.1 points in all, a little past 11, so rounding in the float sums cannot
  // hold the change back.
  for (int i = 0; i < 6; ++i) {
    bar.Advance(1e-7f);
    bar.Show();
  }
  EXPECT_EQ(expText.text(), "11/1000000");
  EXPECT_EQ(levelText.text(), "0");
}

TEST_F(GuildProgress, ACardOf25CountsByFourThenTwoThenOneAFrameAfterAFifthOfASecond) {
  // The page stays hidden, so the card is moved only by this test.
  Open(1, 0, 0, false);
  progression::StatisticCardController& card = *panel->otherStatLine()->cards().front();
  card.set_CardVal(25);
  // Called directly to skip the appearing; the delay before counting runs from here.
  card.OnAppearAnimEnd();
  std::vector<std::string> frames;
  const auto value = [&] { return card.cardValText()->text(); };
  // Stops 0.02 seconds short of the delay, so that a frame landing right on its end does not
  // decide the result.
  for (double t = 0; t < progression::StatisticCardController::kCountDelay - 0.02; t += world.frameDelta()) {
    world.Step();
    EXPECT_EQ(value(), "0");
  }
  for (int i = 0; i < 40; ++i) {
    world.Step();
    frames.push_back(value());
  }
  // From the first frame that moves on, a new number every frame.
  std::vector<std::string> counted;
  for (const std::string& shown : frames) {
    // Drops the zeros before counting starts and keeps every later frame, repeats included, so a
    // frame that failed to move the number would break the sequence.
    if (counted.empty() ? shown != "0" : true) counted.push_back(shown);
  }
  // The step shrinks with what is left: four with 25 and 21 to go, two from 17 down to 11, one
  // from 9 on. The repeated 25 shows that the count stops at its value.
  const std::vector<std::string> expected = {"4",  "8",  "10", "12", "14", "16", "17", "18", "19",
                                             "20", "21", "22", "23", "24", "25", "25", "25"};
  ASSERT_GE(counted.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(counted.begin(), counted.begin() + static_cast<long>(expected.size())), expected);
  EXPECT_EQ(counted.back(), "25");
}

TEST_F(GuildProgress, TheCardsAppearOneAfterAnotherAndCountTheOwnHerosRun) {
  Open(1, 0, 0, false);
  const auto& cards = panel->otherStatLine()->cards();
  ASSERT_EQ(cards.size(), 4u);
  // Each card gets a different value, so a number shown on the wrong card would be noticed.
  for (std::size_t i = 0; i < cards.size(); ++i) cards[i]->set_CardVal(static_cast<int>(i) + 1);
  panel->otherStatLine()->StartAppearCards();
  const float each = panel->otherStatLine()->appearTime();
  // The extra half second covers the first card's count delay, yet ends before the second card has
  // appeared.
  world.RunFor(each + 0.5);
  EXPECT_EQ(cards[0]->cardValText()->text(), "1");
  EXPECT_EQ(cards[1]->cardValText()->text(), "") << "the second is still appearing";
  // Four appear times and half a second have passed in all, enough for the last card to appear and
  // count to 4.
  world.RunFor(3 * each);
  EXPECT_EQ(cards[3]->cardValText()->text(), "4");
}

TEST_F(GuildProgress, EachPlayerHasARowAndTheRowsAreMadeAnewForEachList) {
  Open(1, 0, 0, false);
  player::PlayerStatisticCounters first;
  first.pl_name = "<b>Ann</b>";
  first.damageDeal = 1200;
  first.skillLearn = {"Fireball", "Frost"};
  player::PlayerStatisticCounters second;
  second.pl_name = "Bob";
  second.goldGet = 75;
  // Six entries are passed to reach the limit: the page makes no more than `kMaxLines` rows.
  panel->UpdateStatistic({first, second, second, second, second, second});
  world.Step();
  ASSERT_EQ(panel->lines()->childCount(), StatisticInfoPanelController::kMaxLines);
  // Looks the child up at each call, so after the second update it finds the new row and not one
  // from the first list.
  const auto row = [&](int i) { return panel->lines()->GetChild(i).gameObject().GetComponent<progression::StatisticLineController>(); };
  EXPECT_EQ(row(0)->nameText()->text(), "<b>Ann</b>");
  EXPECT_FALSE(row(0)->nameText()->richText()) << "a player's name is drawn as written";
  EXPECT_EQ(row(0)->damageDealText()->text(), "1200");
  // The row shows how many skills were learned, not their names.
  EXPECT_EQ(row(0)->skillsLearnText()->text(), "2");
  panel->UpdateStatistic({second});
  // The children are counted after a frame, by which time the first list's rows are gone and the
  // new one stands alone.
  world.Step();
  ASSERT_EQ(panel->lines()->childCount(), 1);
  EXPECT_EQ(row(0)->nameText()->text(), "Bob");
}

}  // namespace
