/*
 * Drives the hero windows through the global event bus and checks the texts and panels they end up
 * showing. Each fixture adjusts the roster, calls Ready(), and then instantiates the panels under
 * test. A test changes hero data, publishes the event that opens a window, steps the world and
 * reads the widgets. Button presses go through the real button components and need simulated time
 * before their results are read. Expected stat lines and descriptions come from the perk itself,
 * while prices, levels and hero stats are written out as literals.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/backend/abtests/ABTestTryButton.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/Subscriptions.h"
#include "src/heroes/HeroScreenEvents.h"
#include "src/heroes/HeroesControllerEvents.h"
#include "src/heroes/screen/HeroInfo.h"
#include "src/heroes/screen/HeroInfoPerkSlot.h"
#include "src/heroes/screen/HeroPerkInfoPanel.h"
#include "src/heroes/screen/HeroPerkStat.h"
#include "src/heroes/screen/HeroPerkUpgradePanel.h"
#include "src/heroes/screen/HeroStatRow.h"
#include "src/heroes/screen/HeroStats.h"
#include "src/heroes/screen/HeroStatsInfo.h"
#include "src/items/CharacterWindowEvents.h"
#include "src/perks/HeroStartPerk.h"
#include "src/perks/HeroStartPerksMap.h"
#include "src/player/roster/HeroData.h"
#include "src/run/GameStartEvents.h"
#include "src/ui/menu/MainMenuUIStateLoader.h"
#include "src/ui/widgets/SButton.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/RosterFixture.h"

namespace {

using engine::Localization;

// How many times a bus event without payload went out.
struct HeroWindowEventCount {
  int count = 0;
  void On() { ++count; }
};

// Reads the lines in the order the window holds them, so comparing two results checks order as
// well as content.
std::vector<std::string> StatLinesOf(const heroes::HeroPerkUpgradePanel& window) {
  std::vector<std::string> lines;
  for (const heroes::HeroPerkStat* stat : window.stats()) lines.push_back(stat->statText()->text());
  return lines;
}

// The first entry of the perk's list is its description, so it is dropped: a list of three gives
// two stat lines. An empty list is returned as it is, because begin() + 1 would be invalid on it.
std::vector<std::string> StatLinesOf(const perks::HeroStartPerk& perk, int level, bool showNext) {
  const std::vector<std::string> list = perk.GetDescriptionAndStats(level, showNext);
  return list.empty() ? list : std::vector<std::string>(list.begin() + 1, list.end());
}

// The small roster with the mage's second perk its shipped one, whose list holds a description and
// two stat lines: the mage's perks unlock at levels 2 and 3 (0-based), perk levels cost 10, 20,
// then 30 hero points, and level 3 is the top.
struct HeroPerkWindow : testing_support::RosterFixture {
  HeroPerkWindow() {
    configs.configs[0].heroPerk2 = perks::HeroStartPerksMap::Get().Find("MageEliteAndBossDamage");
    Ready();
    mage = Owned(0);
    window = &testing_support::InstantiatePanel<heroes::HeroPerkUpgradePanel>("HeroPerkUpgradePanel");
  }
  // Opens the window by publishing the slot click rather than calling it, so the window must exist
  // beforehand. The event pairs the owned hero's data, which carries levels and points, with the
  // perk from the hero's config. Any number other than 1 picks the second perk.
  void Open(int perkNumber) {
    const perks::HeroStartPerk* perk = perkNumber == 1 ? Hero(0).heroPerk1 : Hero(0).heroPerk2;
    core::GlobalEventManager::Get().GetEvent<heroes::OnHeroPerkSlotClickEvent>().Publish(heroes::HeroPerkChoice{mage, perk});
    world.Step();
  }
  // The press is followed by enough simulated time for it to take effect; reading results straight
  // after Press() would be too early.
  void PressUpgrade() {
    window->upgradeButton()->GetComponent<engine::Button>()->Press();
    world.RunFor(testing_support::kButtonPress);
  }

  player::HeroData* mage = nullptr;
  heroes::HeroPerkUpgradePanel* window = nullptr;
};

// Levels here are 0-based, as in the hero data. The bar and progress are compared only when the
// case is neither locked nor upgradable, and the condition only when it is locked, so the other
// rows leave them empty.
struct PerkStateCase {
  const char* name;
  int perkNumber;
  int powerLevel;
  int perkLevel;
  int points;
  bool locked;
  bool upgradable;
  float bar;  // when the progress shows
  const char* progress;
  const char* condition;
};

TEST_F(HeroPerkWindow, ShowsTheLockTheProgressThePriceOrTheTop) {
  // The prices give the numbers: 9 points against a cost of 10 fill 0.9 of the bar, and 19 against
  // 20 fill 0.95. At level 3 there is nothing left to buy, so 100 points still show a full bar and
  // MAX. Being locked wins over having enough points.
  const PerkStateCase kCases[] = {
      {"one point short", 2, 3, 0, 9, false, false, 0.9f, "9/10", ""},
      {"one point short of the second level", 2, 3, 1, 19, false, false, 19.0f / 20.0f, "19/20", ""},
      {"exactly the price", 2, 3, 0, 10, false, true, 0, "", ""},
      {"at the top", 2, 3, 3, 100, false, false, 1.0f, "MAX", ""},
      {"below its unlock level", 2, 2, 0, 100, true, false, 0, "", "Unlocks at hero level 4"},
      {"the first perk below its level", 1, 1, 0, 100, true, false, 0, "", "Unlocks at hero level 3"},
  };
  // One window and one hero serve all the cases, so each round must overwrite the hero level, the
  // perk level and the points, or the previous case would leak in.
  for (const PerkStateCase& c : kCases) {
    SCOPED_TRACE(c.name);
    mage->powerLevel = c.powerLevel;
    (c.perkNumber == 1 ? mage->perk1Level : mage->perk2Level) = c.perkLevel;
    mage->heroPoints = c.points;
    Open(c.perkNumber);
    ASSERT_TRUE(window->isShown());
    // The stored level is 0-based and the label 1-based: level 0 reads "Lvl 1".
    EXPECT_EQ(window->perkLevelText()->text(), "Lvl " + std::to_string(c.perkLevel + 1));
    EXPECT_EQ(window->lockPanel()->activeSelf(), c.locked);
    EXPECT_EQ(window->upgradeButton()->activeSelf(), c.upgradable);
    // The lock, the upgrade button and the progress bar exclude one another; progress is what
    // remains when neither of the other two applies.
    const bool progress = !c.locked && !c.upgradable;
    EXPECT_EQ(window->progressPanel()->activeSelf(), progress);
    if (progress) {
      EXPECT_FLOAT_EQ(window->progressBar()->fillAmount(), c.bar);
      EXPECT_EQ(window->progressText()->text(), c.progress);
    }
    if (c.locked) EXPECT_EQ(window->conditionText()->text(), c.condition);
    // The one upgradable case starts from level 0, hence the fixed price of 10.
    if (c.upgradable) EXPECT_EQ(window->upgradeCostText()->text(), "Upgrade for 10");
    // An affordable level shows what it adds; every other state the perk as it stands.
    const perks::HeroStartPerk& perk = *(c.perkNumber == 1 ? Hero(0).heroPerk1 : Hero(0).heroPerk2);
    EXPECT_EQ(StatLinesOf(*window), StatLinesOf(perk, c.perkLevel, c.upgradable));
  }
}

TEST_F(HeroPerkWindow, OpensWithAStatLinePerStatOfThePerkAndItsNameAndDescription) {
  mage->powerLevel = 3;
  // Opened twice on purpose: if the window added lines without clearing the old ones, the count
  // below would be 4 instead of 2.
  Open(2);
  Open(2);
  world.Step();
  const std::vector<std::string> list = Hero(0).heroPerk2->GetDescriptionAndStats(0, false);
  // Stops the test unless the list is a description plus two stats, which both the count of 2 and
  // the use of front() rely on.
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(window->stats().size(), 2u) << "a second opening replaces the lines";
  EXPECT_EQ(window->perkNameText()->text(), Hero(0).heroPerk2->GetPerkName());
  EXPECT_EQ(window->perkDescriptionText()->text(), list.front());
}

TEST_F(HeroPerkWindow, AnUpgradeSpendsThePointsAndLeavesTheNextLevelsGainWhenItIsAffordableToo) {
  mage->powerLevel = 3;
  // 30 points pay for exactly two upgrades: 10 leaves 20 at level 1, then 20 leaves 0 at level 2,
  // where the next price is 30.
  mage->heroPoints = 30;
  Open(2);
  HeroWindowEventCount updates;
  // Declared after the counter, so it is destroyed first and the counter outlives the object that
  // was given its address.
  core::Subscriptions subs;
  subs.Add<heroes::OnHeroesDataUpdateEvent>(&updates, &HeroWindowEventCount::On);
  PressUpgrade();
  EXPECT_EQ(mage->perk2Level, 1);
  EXPECT_EQ(mage->heroPoints, 20);
  EXPECT_EQ(updates.count, 1);
  EXPECT_EQ(window->perkLevelText()->text(), "Lvl 2");
  // Level, points and event count are checked right after the press, but the stat lines and the
  // price only after three more seconds, when the lines must also be back at normal scale.
  world.RunFor(3.0);
  EXPECT_EQ(StatLinesOf(*window), StatLinesOf(*Hero(0).heroPerk2, 1, true));
  EXPECT_EQ(window->upgradeCostText()->text(), "Upgrade for 20");
  EXPECT_FLOAT_EQ(window->stats().front()->transform().localScale().x, 1.0f);

  // The last affordable level spent, the next is short: its bar and the stats as they stand.
  PressUpgrade();
  world.RunFor(3.0);
  EXPECT_EQ(mage->perk2Level, 2);
  EXPECT_EQ(mage->heroPoints, 0);
  EXPECT_FALSE(window->upgradeButton()->activeSelf());
  EXPECT_EQ(window->progressText()->text(), "0/30");
  EXPECT_EQ(StatLinesOf(*window), StatLinesOf(*Hero(0).heroPerk2, 2, false));
}

// The card of a hero; its perk entries open the perk information.
struct HeroCard : testing_support::RosterFixture {
  // Pure red, green and blue make the quality colours easy to recognise as FF0000, 00FF00 and
  // 0000FF in the name's markup.
  HeroCard() {
    configs.rareColor = engine::Color(1, 0, 0, 1);
    configs.epicColor = engine::Color(0, 1, 0, 1);
    configs.legendaryColor = engine::Color(0, 0, 1, 1);
    configs.configs[1].unlockCondition = "tkTrainingZone";
    configs.configs[0].heroPerk2 = perks::HeroStartPerksMap::Get().Find("MageEliteAndBossDamage");
    Ready();
    card = &testing_support::InstantiatePanel<heroes::HeroInfo>("HeroInfo");
    perkInfo = &testing_support::InstantiatePanel<heroes::HeroPerkInfoPanel>("HeroPerkInfoPanel");
  }
  // Publishes only the hero's config; the card itself finds the matching data, owned or locked, as
  // the heroData() checks show.
  void Open(int hero) {
    core::GlobalEventManager::Get().GetEvent<heroes::OnHeroInfoClickEvent>().Publish(&Hero(hero));
    world.Step();
  }

  heroes::HeroInfo* card = nullptr;
  heroes::HeroPerkInfoPanel* perkInfo = nullptr;
};

TEST_F(HeroCard, AHeroNotOwnedShowsItsStatsPerksUnlockConditionAndLocker) {
  Open(1);
  ASSERT_TRUE(card->isShown());
  // Compares addresses: the card must hold the roster's own locked entry, not an equal copy.
  EXPECT_EQ(card->heroData(), &roster().GetLockedHeroData(Hero(1)));
  // The green is the fixture's epicColor.
  EXPECT_EQ(card->heroName()->text(), "<color=#00FF00>" + Localization::Translate("tkNinja") + "</color>");
  EXPECT_EQ(card->heroImage()->sprite(), "Heroes/HeroImages/tkNinja");
  EXPECT_TRUE(card->locker()->activeSelf());
  EXPECT_EQ(card->conditionText()->text(), "Training zone");
  EXPECT_EQ(card->heroStats()->healthText()->text(), "Health <color=#2CE3FEFF>400");
  EXPECT_EQ(card->heroStats()->damageText()->text(), "Damage <color=#2CE3FEFF>60");
  EXPECT_EQ(card->heroStats()->defenceText()->text(), "Defence <color=#2CE3FEFF>2");
  // The card prints the chance without decimals, whereas the stat sheet prints the same kind of
  // value as "5.0%".
  EXPECT_EQ(card->heroStats()->critChanceText()->text(), "Crit chance <color=#2CE3FEFF>5%");
  EXPECT_EQ(card->perkSlot1()->perkNameText()->text(), Hero(1).heroPerk1->GetPerkName());
  EXPECT_EQ(card->perkSlot2()->perkNameText()->text(), Hero(1).heroPerk2->GetPerkName());
  EXPECT_FALSE(card->tryButton()->gameObject().activeSelf()) << "the try button waits for its test";
}

TEST_F(HeroCard, AnOwnedHeroShowsNeitherConditionNorLockerAndItsPerkOpensAtItsLevel) {
  Owned(0)->perk2Level = 2;
  // The hero who is not owned goes first, so the condition text and the locker are already showing
  // and opening the owned hero has to clear them.
  Open(1);
  Open(0);
  EXPECT_EQ(card->heroData(), Owned(0));
  EXPECT_FALSE(card->locker()->activeSelf());
  EXPECT_EQ(card->conditionText()->text(), "");
  card->perkSlot2()->GetComponent<engine::Button>()->Press();
  world.RunFor(testing_support::kButtonPress);
  ASSERT_TRUE(perkInfo->isShown());
  EXPECT_EQ(perkInfo->perkNameText()->text(), Hero(0).heroPerk2->GetPerkName());
  EXPECT_EQ(perkInfo->perkDescriptionText()->text(), Hero(0).heroPerk2->GetDescriptionAndStats(2, false).front());
}

// The value 7 matches none of the three coloured qualities and must fall back to white.
TEST_F(HeroCard, TheNameTakesItsQualitysColourAndWhiteForAnUnknownQuality) {
  struct {
    player::HeroQuality quality;
    const char* colour;
  } const kCases[] = {{player::HeroQuality::rare, "FF0000"},
                      {player::HeroQuality::epic, "00FF00"},
                      {player::HeroQuality::legendary, "0000FF"},
                      {static_cast<player::HeroQuality>(7), "FFFFFF"}};
  for (const auto& c : kCases) {
    // Changed after Ready(), so the card has to read the quality anew on each opening.
    configs.configs[2].quality = c.quality;
    Open(2);
    EXPECT_EQ(card->heroName()->text(), std::string("<color=#") + c.colour + ">Robot</color>") << c.colour;
  }
}

TEST_F(HeroCard, TheTryButtonStartsATrainingRunAndKeepsTheCardForTheReturn) {
  backend::ABTestTryButton().SetTestParams(engine::Json{{"abTestTryButton", {{"defaultAndroid", 1}, {"isActiveAndroid", 0}}}});
  // The fixture's card was created before the test parameters were set, so a new one is made and
  // the pointer moved to it.
  card = &testing_support::InstantiatePanel<heroes::HeroInfo>("HeroInfo");
  HeroWindowEventCount tries;
  core::Subscriptions subs;
  subs.Add<run::OnTryButtonClickEvent>(&tries, &HeroWindowEventCount::On);
  Open(1);
  ASSERT_TRUE(card->tryButton()->gameObject().activeInHierarchy());
  card->tryButton()->GetComponent<engine::Button>()->Press();
  world.RunFor(testing_support::kButtonPress);
  EXPECT_EQ(tries.count, 1);
  // Asserted first because the next line dereferences the fake hero's data.
  ASSERT_TRUE(roster().IsFakeHero());
  EXPECT_EQ(roster().GetFakeHeroData()->heroName(), "tkNinja");
  EXPECT_EQ(ui::MainMenuUIStateLoader::savedScreen(), "battlePassHeroPanel");
  EXPECT_EQ(ui::MainMenuUIStateLoader::selectedHero(), "tkNinja");
  EXPECT_EQ(ui::MainMenuUIStateLoader::skinName(), "tkNinjaRegularSkin");
}

// The hero window's stat sheet of the current hero, the mage: 500 health, 50 damage, 2 defence, 5%.
struct HeroStatSheet : testing_support::RosterFixture {
  HeroStatSheet() {
    Ready();
    sheet = &testing_support::InstantiatePanel<heroes::HeroStatsInfo>("HeroStatsInfo");
  }
  heroes::HeroStatsInfo* sheet = nullptr;
};

TEST_F(HeroStatSheet, WithNoItemsShowsTheHerosOwnStatsAndZeroElsewhere) {
  // The event carries no hero, so the sheet has to find the current one itself.
  core::GlobalEventManager::Get().GetEvent<items::OnHeroInfoButtonClickEvent>().Publish();
  world.Step();
  ASSERT_TRUE(sheet->isShown());
  // Must hold before the loop below indexes the rows.
  ASSERT_EQ(sheet->rows().size(), 10u);
  EXPECT_EQ(sheet->curRowNumber(), 10);
  // Rows are matched by position, so the order counts. Percentages keep one decimal, while crit
  // damage is a bare number.
  const std::pair<const char*, const char*> kRows[] = {
      {"Health", "500"},          {"Damage", "50"},       {"Defence", "2"},        {"Crit chance", "5.0%"},
      {"Attack speed", "0.0%"},   {"Health %", "0.0%"},   {"Damage %", "0.0%"},    {"Crit damage", "0"},
      {"Healing", "0.0%"},        {"Experience", "0.0%"},
  };
  for (std::size_t i = 0; i < std::size(kRows); ++i) {
    const heroes::HeroStatRow& row = *sheet->rows()[i];
    EXPECT_TRUE(row.gameObject().activeSelf()) << i;
    EXPECT_EQ(row.statName()->text(), kRows[i].first) << i;
    EXPECT_EQ(row.statValue()->text(), kRows[i].second) << i;
  }
}

}  // namespace
