/*
 * Checks how the roster changes a hero's progress: power levels, play time, perks, heroes and
 * skins won, season limits and the formulas behind them. A test typically calls Ready() to load
 * the roster, edits a hero or publishes an event, then compares the hero in memory with the record
 * text in NetworkPrefs and the run times in DeviceSettings. HeroProgress adds listeners on the
 * global event bus to show what was announced; HeroFormulas checks computed results and needs
 * none.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/DeviceSettings.h"
#include "engine/GameObject.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/heroes/HeroesControllerEvents.h"
#include "src/progression/BattlePassData.h"
#include "src/progression/SeasonQuestEvents.h"
#include "tests/support/RosterFixture.h"

namespace {

using backend::NetworkPrefs;
using core::GlobalEventManager;
using engine::DeviceSettings;

// A document of one season of that number, current on 10 March 2024; its one premium reward is the
// skin when one is named.
std::string SeasonDocument(const std::string& number, const std::string& skin = "") {
  // The number goes in bare, so the caller picks its JSON type: 3 gives an integer, while a text
  // with its own quotes gives a string, which the season test uses for an unusable document. The
  // skin gets its quotes here.
  const std::string premium = skin.empty() ? R"({"gold":10})" : R"({"skin":{"name":"tkMage","skinName":")" + skin + R"("}})";
  return R"([{"seasonNumber":)" + number + R"(,"startDate":"01.03.2024","endDate":"01.04.2024","rewards":[)" +
         R"({"tokensCost":10,"freeReward":{"gold":5},"battlepassReward":)" + premium + "}]}]";
}
const engine::DateTime kInSeason(2024, 3, 10, engine::DateTimeKind::Utc);

// The handlers write into the members below, which keep growing through a test. A check on a
// single call therefore compares with a value saved just before it.
struct HeroProgress : testing_support::RosterFixture {
  HeroProgress() {
    GlobalEventManager::Get().GetEvent<heroes::OnHeroLevelIncreaseEvent>().Subscribe(
        core::EventHandler<const player::HeroConfig*>::Bind(this, [this](const player::HeroConfig* const& c) { levelUps.push_back(c); }));
    GlobalEventManager::Get().GetEvent<progression::SeasonQuestProgressEvent>().Subscribe(
        core::EventHandler<progression::SeasonQuestProgressEventArgs*>::Bind(
            this, [this](progression::SeasonQuestProgressEventArgs* const& a) {
              // Amounts are summed, so a rise of two levels gives 2 whether it arrives as one
              // event or two.
              if (a->type == progression::SeasonQuestType::HeroPowerUp) powerUpQuests += a->amount;
            }));
    GlobalEventManager::Get().GetEvent<heroes::OnHeroUnlockEvent>().Subscribe(
        core::EventHandler<player::HeroData*>::Bind(this, [this](player::HeroData* const&) { ++unlocks; }));
    GlobalEventManager::Get().GetEvent<heroes::OnHeroesDataUpdateEvent>().Subscribe(
        core::EventHandler<core::Untyped>::Bind(this, [this] { ++updates; }));
  }
  std::vector<const player::HeroConfig*> levelUps;
  int powerUpQuests = 0;
  int unlocks = 0;
  int updates = 0;
};

// The hero holds 50 power and gets 300. Two levels cost 300 together, so 50 stay over. Both levels
// come from one call, which makes a single level-increase event but counts 2 towards the quest.
// The run adds 300 - 120 = 180 of play time.
TEST_F(HeroProgress, PowerRaisesLevelsAndPlayTimeIsAddedOnce) {
  Ready();
  player::HeroData& mage = *roster().GetCurrentHeroData();
  mage.power = 50;
  DeviceSettings::SetInt("tkMage_start_time", 120);
  DeviceSettings::SetInt("tkMage_end_time", 300);
  roster().UpdateHeroProgress(mage, 300);
  EXPECT_EQ(mage.powerLevel, 2);
  EXPECT_EQ(mage.power, 50);
  EXPECT_EQ(mage.health, 500.0f + 30.0f);
  EXPECT_EQ(mage.damage, 50.0f + 3.0f);
  EXPECT_EQ(levelUps, (std::vector<const player::HeroConfig*>{&Hero(0)}));
  EXPECT_EQ(powerUpQuests, 2);
  EXPECT_EQ(NetworkPrefs::GetString("tkMage"),
            R"({"level":2,"power":50,"perk1Level":0,"perk2Level":0,"points":0,"isOnPlayer":1,"playTime":180,)"
            R"("openSkins":[],"currentSkin":"tkMageRegularSkin"})");
  // Both readings go back to 0 once counted; if they stayed, the next call would add the same 180
  // again.
  EXPECT_EQ(DeviceSettings::GetInt("tkMage_start_time"), 0);
  EXPECT_EQ(DeviceSettings::GetInt("tkMage_end_time"), 0);

  roster().UpdateHeroProgress(mage, 10);  // no new run
  EXPECT_EQ(mage.playTime, 180);
  EXPECT_EQ(mage.power, 60);
  EXPECT_EQ(levelUps.size(), 1u);
}

// The step from level 3 costs 400, yet 5000 given leaves 200 rather than 4600: a surplus is not
// banked at the top. At level 4 the 30 already held stays untouched. Both rows end at level 4,
// hence the same health of 620.
TEST_F(HeroProgress, PowerAtAndNearTheTopLevel) {
  Ready();
  player::HeroData& mage = *roster().GetCurrentHeroData();
  struct Case {
    const char* name;
    int level;
    int power;
    int given;
    int endLevel;
    int endPower;
  };
  // the top is level 4; every level past the table costs its last entry, 400
  for (const Case& c : {Case{"one below the top, far more than needed", 3, 0, 5000, 4, 200},
                        Case{"at the top: the power goes nowhere", 4, 30, 5000, 4, 30}}) {
    SCOPED_TRACE(c.name);
    mage.powerLevel = c.level;
    mage.power = c.power;
    mage.playTime = 0;
    DeviceSettings::SetInt("tkMage_start_time", 10);
    DeviceSettings::SetInt("tkMage_end_time", 70);
    roster().UpdateHeroProgress(mage, c.given);
    EXPECT_EQ(mage.powerLevel, c.endLevel);
    EXPECT_EQ(mage.power, c.endPower);
    EXPECT_EQ(mage.health, 500.0f + 4 * 30.0f);
    // the run's play time counts at the top too
    EXPECT_EQ(mage.playTime, 60);
    EXPECT_EQ(DeviceSettings::GetInt("tkMage_start_time"), 0);
    EXPECT_EQ(DeviceSettings::GetInt("tkMage_end_time"), 0);
    EXPECT_NE(NetworkPrefs::GetString("tkMage").find("\"playTime\":60"), std::string::npos);
  }
}

// The readings are stored as integers. Start and end lie four whole seconds apart, so both lose
// the same fraction and still differ by 4.
TEST_F(HeroProgress, PlayTimeReadingsComeFromTheGameClockOfTheCurrentHero) {
  Ready();
  world.RunFor(2.5);
  roster().SetStartPlayTime();
  world.RunFor(4.0);
  roster().SetEndPlayTime();
  EXPECT_EQ(DeviceSettings::GetInt("tkMage_end_time") - DeviceSettings::GetInt("tkMage_start_time"), 4);
  // an end not later than the start (a restart resets the clock) adds nothing
  DeviceSettings::SetInt("tkMage_start_time", 300);
  roster().UpdateHeroProgress(*roster().GetCurrentHeroData(), 0);
  EXPECT_EQ(roster().GetCurrentHeroData()->playTime, 0);
}

// A purchase subtracts the cost, raises the perk by one, stores the record and announces an
// update: 15 - 10 leaves 5, and 20 points just cover a cost of 20. With 9 for 10 nothing happens.
// At or above the top, level 3, no points are taken and nothing is stored, but the update is still
// announced; a level of 7 drops to 3 in memory.
TEST_F(HeroProgress, PerkUpgradesPayTheirCostAndNeverGoNegativeOrPastTheTop) {
  Ready();
  player::HeroData& mage = *roster().GetCurrentHeroData();
  struct Case {
    const char* name;
    int perk;
    int level;
    int points;
    int cost;
    int endLevel;
    int endPoints;
    bool stored;
    bool announced;
  };
  for (const Case& c : {Case{"enough points", 1, 0, 15, 10, 1, 5, true, true}, Case{"perk 2", 2, 1, 20, 20, 2, 0, true, true},
                        Case{"too few points", 1, 0, 9, 10, 0, 9, false, false},
                        Case{"at the top", 2, 3, 50, 30, 3, 50, false, true},
                        Case{"above the top is repaired", 1, 7, 50, 30, 3, 50, false, true}}) {
    SCOPED_TRACE(c.name);
    // Clears the record so that a text found afterwards can come just from this row's call.
    NetworkPrefs::SetString("tkMage", "");
    (c.perk == 1 ? mage.perk1Level : mage.perk2Level) = c.level;
    mage.heroPoints = c.points;
    const int updatesBefore = updates;
    roster().UpgradePerk(mage, c.perk, c.cost);
    EXPECT_EQ(mage.GetPerkLevel(c.perk), c.endLevel);
    EXPECT_EQ(mage.heroPoints, c.endPoints);
    EXPECT_EQ(!NetworkPrefs::GetString("tkMage").empty(), c.stored);
    EXPECT_EQ(updates - updatesBefore, c.announced ? 1 : 0);
  }
}

// Winning through the event marks the hero as new and announces an unlock. AddHeroPoints also
// creates a hero not yet owned, but does neither, so unlocks stays at 1; for an owned hero it adds
// up, 12 + 3 = 15.
TEST_F(HeroProgress, HeroesAreWonOnceAndHeroPointsOpenAHeroWithoutTheNewMark) {
  Ready();
  heroes::OnNewHeroOpenEventArgs won{&Hero(1), 7};
  GlobalEventManager::Get().GetEvent<heroes::OnNewHeroOpenEvent>().Publish(&won);
  ASSERT_NE(Owned(1), nullptr);
  EXPECT_EQ(Owned(1)->heroPoints, 7);
  EXPECT_TRUE(roster().IsHeroNew(*Owned(1)));
  EXPECT_EQ(roster().GetNewHeroesCount(), 1);
  EXPECT_EQ(unlocks, 1);
  const int updatesBefore = updates;
  GlobalEventManager::Get().GetEvent<heroes::OnNewHeroOpenEvent>().Publish(&won);
  EXPECT_EQ(unlocks, 1);
  EXPECT_EQ(updates, updatesBefore) << "a hero already owned gets nothing";
  EXPECT_EQ(Owned(1)->heroPoints, 7);

  roster().AddHeroPoints(Hero(2), 12);
  ASSERT_NE(Owned(2), nullptr);
  EXPECT_EQ(Owned(2)->heroPoints, 12);
  EXPECT_FALSE(roster().IsHeroNew(*Owned(2)));
  EXPECT_EQ(unlocks, 1);
  roster().AddHeroPoints(Hero(2), 3);
  EXPECT_EQ(Owned(2)->heroPoints, 15);
  EXPECT_NE(NetworkPrefs::GetString("tkRobot").find("\"points\":15,\"isOnPlayer\":1"), std::string::npos);
  roster().RemoveHeroFromNew(*Owned(1));
  EXPECT_EQ(roster().GetNewHeroesCount(), 0);
}

// The explorer-pass hero is opened before the roster has loaded, at start-up.
TEST_F(HeroProgress, AHeroOpenedBeforeTheLoadIsOwnedAndStoredOnceTheRosterLoads) {
  // With nothing loaded yet the request has to be held: a step passes without a record, and the
  // hero appears after Ready(). The later repeat must not add a second entry.
  roster().CheckHeroControllerAndOpenHero("tkNinja");
  world.Step();
  EXPECT_EQ(NetworkPrefs::GetString("tkNinja"), "");
  Ready();
  world.Step();
  ASSERT_NE(Owned(1), nullptr);
  EXPECT_NE(NetworkPrefs::GetString("tkNinja").find("\"isOnPlayer\":1"), std::string::npos);
  roster().CheckHeroControllerAndOpenHero("tkNinja");
  EXPECT_EQ(roster().GetHeroesData().size(), 2u);
}

// The two lists follow different season rules. In season 3 the available list already holds
// tkNinja, set to season 4, but not tkRobot, set to 5. The free list waits for the hero's own
// season, so both show up there in season 5.
TEST_F(HeroProgress, SeasonsGateTheHeroesOnOfferAndFreeHeroesAreNeverOwnedOrEventHeroes) {
  auto& pass = engine::GameObject::Create("BattlePassData").AddComponent<progression::BattlePassData>();
  pass.SetSeasonConfig(SeasonDocument("3", "tkMageWinterSkin"), kInSeason);
  configs.configs[1].unlocksInSeason = 4;
  configs.configs[2].unlocksInSeason = 5;
  Ready();
  const auto names = [](const std::vector<const player::HeroConfig*>& list) {
    std::vector<std::string> out;
    for (const player::HeroConfig* c : list) out.push_back(c->heroName);
    return out;
  };
  EXPECT_EQ(names(roster().GetAvailableHeroesConfigs()), (std::vector<std::string>{"tkMage", "tkNinja", "tkPumpkin"}));
  EXPECT_EQ(names(roster().GetFreeHeroes(player::HeroQuality::rare)), std::vector<std::string>{}) << "Mage owned, Robot's season to come";
  EXPECT_EQ(names(roster().GetFreeHeroes(player::HeroQuality::epic)), std::vector<std::string>{}) << "Ninja's season to come, Pumpkin an event hero";
  pass.SetSeasonConfig(SeasonDocument("5"), kInSeason);
  EXPECT_EQ(names(roster().GetFreeHeroes(player::HeroQuality::rare)), std::vector<std::string>{"tkRobot"});
  EXPECT_EQ(names(roster().GetFreeHeroes(player::HeroQuality::epic)), std::vector<std::string>{"tkNinja"});

  // a season skin is never offered as a skin to win
  pass.SetSeasonConfig(SeasonDocument("3", "tkMageWinterSkin"), kInSeason);
  EXPECT_EQ(Owned(0)->GetCloseSkinsNames(player::HeroSkinQuality::epic, {}), std::vector<std::string>{});
  // A season number given as text is not accepted: the season reads 0 and the skin is no longer
  // held back as a season reward. The last argument of GetCloseSkinsNames then removes names the
  // caller lists.
  pass.SetSeasonConfig(SeasonDocument(R"("three")", "tkMageWinterSkin"), kInSeason);
  EXPECT_EQ(progression::BattlePassData::GetBattlePassSeasonNumber(), 0);
  EXPECT_EQ(Owned(0)->GetCloseSkinsNames(player::HeroSkinQuality::epic, {}), std::vector<std::string>{"tkMageWinterSkin"});
  EXPECT_EQ(Owned(0)->GetCloseSkinsNames(player::HeroSkinQuality::epic, {"tkMageWinterSkin"}), std::vector<std::string>{});
}

TEST_F(HeroProgress, SkinQueriesFilterByOwnership) {
  Ready();
  // The third name belongs to no hero and is skipped without spoiling the query, so three names
  // give two configurations.
  const std::vector<std::string> skins{"tkMageWinterSkin", "tkNinjaShadowSkin", "tkNoSuchSkin"};
  EXPECT_EQ(roster().GetHeroSkinConfigs(skins, false, false).size(), 2u);
  EXPECT_EQ(roster().GetHeroSkinConfigs(skins, true, true).size(), 0u);
  Owned(0)->AddNewSkin("tkMageWinterSkin");
  const auto owned = roster().GetHeroSkinConfigs(skins, true, true);
  ASSERT_EQ(owned.size(), 1u);
  EXPECT_EQ(owned[0]->skinName, "tkMageWinterSkin");
  EXPECT_EQ(roster().GetHeroConfigForSkin("tkNinjaShadowSkin"), &Hero(1));
  EXPECT_EQ(roster().GetHeroConfigForSkin(""), nullptr);
}

struct HeroFormulas : testing_support::RosterFixture {};

// Level 2 sums the table's own entries and adds 30. From level 3 the last entry, 30, replaces the
// earlier terms as well: level 3 adds 3 * 30 = 90, and level 5 adds 150.
TEST_F(HeroFormulas, LevelSumsUseTheLastEntryForEveryTermPastTheTable) {
  Ready();
  player::HeroData& mage = *Owned(0);
  struct Case {
    int level;
    float addedHealth;
  };
  for (const Case& c : {Case{0, 0}, Case{2, 30}, Case{3, 90}, Case{5, 150}}) {
    SCOPED_TRACE(c.level);
    EXPECT_EQ(roster().GetHealthOnLevel(mage, c.level), 500.0f + c.addedHealth);
  }
  EXPECT_EQ(roster().GetHeroStats("tkNinja", 2).damage, 60.0f + 3.0f);
  EXPECT_EQ(roster().GetHeroStats("tkNinja", 2).health, 400.0f + 30.0f);
  // Level 9 lies past the tables, where a lookup gives the last entry instead of running off the
  // end.
  EXPECT_EQ(roster().GetPowerToNextLevel(9), 400);
  EXPECT_EQ(roster().GetAddHealthOnPowerLevel(9), 30.0f);
  EXPECT_EQ(roster().GetPointsToPerkUpgrade(configs.maxPerkLevel), 30);
}

TEST_F(HeroFormulas, PerkUnlocksCostsAndPointsRewards) {
  Ready();
  // the default hero is told by its object: a second configuration of its name unlocks as any other
  player::HeroConfig sameName = Hero(0);
  EXPECT_EQ(roster().GetPerk1UnlockLevel(Hero(0)), 2);
  EXPECT_EQ(roster().GetPerk1UnlockLevel(sameName), 1);
  EXPECT_EQ(roster().GetPerkUnlockLevel(Hero(1), 2), 3);
  EXPECT_EQ(roster().GetMaxPerksPoints(), 2 * (10 + 20 + 30));

  player::HeroData& mage = *Owned(0);
  mage.heroPoints = 35;
  // The points are walked down at 10 a level: 35, 25, 15, 5. That reaches level 3, where the price
  // is the last entry.
  EXPECT_EQ(roster().GetPointsToNextPerkLevel(mage, 0), 30) << "35 points climb three levels at the first cost";
  // Perk 1 counts 10 + 20 + 30, perk 2 counts 10 + 20, and 29 are unspent: 119 of 120, so there is
  // room. One point more reaches the maximum and closes it.
  mage.perk1Level = 3;
  mage.perk2Level = 2;
  mage.heroPoints = 29;
  EXPECT_EQ(roster().GetHeroTotalPerksPoints(mage), 60 + 30 + 29);
  EXPECT_TRUE(roster().CanGiveHeroPoints(mage));
  mage.heroPoints = 30;
  EXPECT_FALSE(roster().CanGiveHeroPoints(mage));

  struct Case {
    const char* name;
    int level;
    int perk1;
    int perk2;
    int points;
    bool canUpgrade;
  };
  // For the default hero perk 1 opens at level 2 and perk 2 at level 3. Points do not help a
  // locked perk, and a first perk at the top does not block the second.
  for (const Case& c : {Case{"perk 1 locked", 1, 0, 0, 100, false}, Case{"perk 1 open", 2, 0, 0, 10, true},
                        Case{"too few points", 2, 0, 0, 9, false}, Case{"perk 1 at the top, perk 2 locked", 2, 3, 0, 100, false},
                        Case{"perk 2 open", 3, 3, 0, 10, true}}) {
    SCOPED_TRACE(c.name);
    mage.powerLevel = c.level;
    mage.perk1Level = c.perk1;
    mage.perk2Level = c.perk2;
    mage.heroPoints = c.points;
    EXPECT_EQ(roster().CanUpgradePerks(mage), c.canUpgrade);
    // tkMage is the one hero owned here, so the count over the heroes has to agree with its own
    // answer.
    EXPECT_EQ(roster().GetHeroesPerksUpgradeCount() > 0, c.canUpgrade);
  }

  // The roster reads this setting when asked, so the change works without a reload.
  configs.maxPerkLevel = 1;
  EXPECT_EQ(roster().GetMaxPerksPoints(), 0);
  EXPECT_FALSE(roster().CanGiveHeroPoints(mage));
  EXPECT_EQ(roster().GetCrystalsForHeroCopies(0), 1);
  configs.crystalsForHeroCopy = 1.5f;
  // 3 * 1.5 = 4.5 comes back as 4, while no copies at all still gave 1.
  EXPECT_EQ(roster().GetCrystalsForHeroCopies(3), 4);
}

TEST_F(HeroFormulas, SkinNamesAndWonSkinsStayWithinTheirHero) {
  Ready();
  EXPECT_EQ(Hero(0).GetSkinName(""), "tkMageRegularSkin");
  EXPECT_EQ(Hero(0).GetSkinName("NinjaModel"), "");
  player::HeroData& mage = *Owned(0);
  // AddNewSkin takes skin names, but openSkins holds model names. Another hero's skin is ignored,
  // and a skin added twice is listed once.
  mage.AddNewSkin("tkNinjaShadowSkin");
  mage.AddNewSkin("tkMageWinterSkin");
  mage.AddNewSkin("tkMageWinterSkin");
  EXPECT_EQ(mage.openSkins, (std::vector<std::string>{"MageModel", "MageModelWinter"}));
  EXPECT_EQ(mage.GetPerkNumber(*Hero(0).heroPerk2), 2);
}

}  // namespace
