/*
 * Tests what a mob's loot table does when the mob dies: who gets the loot, which rows drop, when
 * they appear and which quests and counters move. A test builds a mob with Mob, marks who hit it
 * with Damage and raises the death with Die, then counts active pickups and reads the kill counter
 * and the recorded quests. Group, game mode, free tokens and the kill counter are global state, so
 * tests set them first and put back those that would reach into the next test. Experience is there
 * at once, while tokens need world time to pass.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/DeviceSettings.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "engine/loc/Localization.h"
#include "realtime/MessageInfo.h"
#include "src/bots/Bot.h"
#include "src/bots/BotEvents.h"
#include "src/bots/BotsController.h"
#include "src/core/data/MobLevelBorders.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/mobs/LootPickup.h"
#include "src/mobs/LootEvents.h"
#include "src/mobs/LootTable.h"
#include "src/mobs/MobController.h"
#include "src/mobs/MobLoot.h"
#include "src/modes/timemode/TimeModeController.h"
#include "src/player/health/MobHealth.h"
#include "src/player/hero/Experience.h"
#include "src/player/hero/HeroLevels.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/net/rooms/GameSearcher.h"
#include "src/progression/FreeTokens.h"
#include "src/progression/SeasonQuestEvents.h"
#include "src/run/GameManager.h"
#include "src/run/GameModeController.h"
#include "src/social/GroupController.h"
#include "src/hud/DamageUI.h"
#include "src/shop/Tokens.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/TestWorld.h"

namespace {

using player::MobTag;

// One client with its hero and one mob whose loot table holds the given rows.
class Looting : public ::testing::Test {
 protected:
  void SetUp() override {
    // The pickup templates must be registered before a mob dies, since a drop is made from the
    // template its row names.
    for (const char* kind : {"ExperienceObject", "HealRune", "SimpleToken", "Key"}) {
      engine::TemplateRegistry::Get().Register(kind, [kind](engine::GameObject& go) {
        go.AddComponent<mobs::LootPickup>(kind);
      });
    }
    hero.transform().set_position(engine::Vector3(0));
    run::GameManager::Get().SetPlayer(hero);
    // The count is kept in the device settings, outside the world, so each test starts it from 0.
    engine::DeviceSettings::SetInt("MobsKilled", 0);
    // Every quest step a kill reports is recorded in order, which lets tests compare the whole
    // list and not just look for one type.
    core::GlobalEventManager::Get().GetEvent<progression::SeasonQuestProgressEvent>().Subscribe(
        core::EventHandler<progression::SeasonQuestProgressEventArgs*>::Bind(
            &quests, [this](progression::SeasonQuestProgressEventArgs* const& args) { quests.push_back(args->type); }));
  }
  // Group membership is static, so a test that leaves its hero in a party would change who may
  // loot in the next one.
  void TearDown() override { social::GroupController::SetGroup(false, {}); }

  player::MobHealth& Mob(std::vector<mobs::Loot> rows, mobs::MobType type = mobs::MobType::common,
                         engine::Vector3 at = engine::Vector3(0), bool borders = false) {
    // All mobs of a test point to this one table, so making another mob also changes the rows of
    // the earlier ones. Kill a mob before the next is made.
    table.loot = std::move(rows);
    engine::GameObject& go = engine::GameObject::Create("Mob");
    go.transform().set_position(at);
    go.AddComponent<player::PlayerParams>().maxHp.baseValue = 100;
    go.AddComponent<player::PlayerPerks>();
    go.AddComponent<mobs::MobController>().SetType(type);
    auto& health = go.AddComponent<player::MobHealth>();
    auto& loot = go.AddComponent<mobs::LootTable>();
    loot.SetTable(&table);
    if (borders) loot.SetLevelBorders(&core::MobLevelBorders::Get());
    // The mob is built by hand and not spawned over the network, so the calls a network spawn
    // would bring are made here, once all components and settings are in place.
    health.OnPhotonInstantiate({});
    loot.OnPhotonInstantiate({});
    return health;
  }
  // Only the death event is raised; the health is not brought to 0. That is why a hit of 1 on a
  // mob of 100 is enough in these tests: it just marks who did the damage.
  void Die(player::MobHealth& health) { health.onDie.Emit(&health, engine::Vector3(0)); }

  // Members are built in this order: the world first, then the scope that makes client 0 current,
  // and then the hero, which is created in that client. Moving the hero above the scope would
  // create it outside the client.
  testing_support::TestWorld world{1};
  engine::ContextScope scope{world.client(0)};
  engine::GameObject& hero = engine::GameObject::Create("Hero");
  core::MobLoot table;
  std::vector<progression::SeasonQuestType> quests;
};

// Two orbs at chance 1, so a kill that may be looted always gives exactly 2.
const mobs::Loot kExperience{"ExperienceObject", 2, 1.0f};

TEST_F(Looting, WhoLootsAKill) {
  struct Case {
    const char* name;
    bool party;
    float distance;
    bool heroHit;
    bool looted;
    bool byBot = false;  // the other damager is a bot, who gets its share instead
  };
  // The party cases lie on either side of a limit of about 80 units and need no hit of ours.
  // Alone, a hit of ours decides.
  const Case cases[] = {
      {"a party member 79 units away", true, 79.0f, false, true},
      {"a party member 81 units away", true, 81.0f, false, false},
      {"alone, another's kill without a hit of ours", false, 1.0f, false, false},
      {"alone, after a hit of ours", false, 1.0f, true, true},
      {"alone, a bot's kill without a hit of ours", false, 1.0f, false, false, true},
  };
  engine::GameObject& other = engine::GameObject::Create("OtherHero");
  // The controller keeps the list of bots a damager is looked up in; a bot joins it once it is
  // made over the network, as this one is told.
  engine::GameObject::Create("BotsController").AddComponent<bots::BotsController>();
  engine::GameObject& bot = engine::GameObject::Create("BotHero");
  bots::Bot* botHero = &bot.AddComponent<bots::Bot>();
  // Published after the BotsController exists, as it has to hear the event to list the bot.
  core::GlobalEventManager::Get().GetEvent<bots::OnBotCreateEvent>().Publish(botHero);
  std::vector<std::pair<std::vector<engine::GameObject*>, int>> shares;
  core::GlobalEventManager::Get().GetEvent<mobs::OnMobBotsLootEvent>().Subscribe(
      core::EventHandler<mobs::MobBotsLoot>::Bind(&shares, [&shares](const mobs::MobBotsLoot& loot) {
        // The event carries a pointer to the list of bots, so the list itself is copied here to be
        // compared after the event is over.
        shares.emplace_back(*std::get<0>(loot), std::get<1>(loot));
      }));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    social::GroupController::SetGroup(c.party, {});
    engine::DeviceSettings::SetInt("MobsKilled", 0);
    quests.clear();
    shares.clear();
    player::MobHealth& mob = Mob({kExperience}, mobs::MobType::common, engine::Vector3(c.distance, 0, 0));
    if (c.heroHit) mob.Damage(1, -1, &hero, engine::Vector3(0), false, true, nullptr);
    // The other damager hits last, so in the case with a hit of ours the loot does not depend on
    // dealing the final blow.
    mob.Damage(1, -1, c.byBot ? &bot : &other, engine::Vector3(0), false, true, nullptr);
    // Pickups of earlier cases may still be active, so the drop is measured as a difference. No
    // time is run after the death: experience drops within the death event itself.
    const int before = mobs::LootPickup::CountActive("ExperienceObject");
    Die(mob);
    EXPECT_EQ(mobs::LootPickup::CountActive("ExperienceObject") - before, c.looted ? 2 : 0);
    // No loot means nothing at all: no quest and no count.
    EXPECT_EQ(engine::DeviceSettings::GetInt("MobsKilled"), c.looted ? 1 : 0);
    EXPECT_EQ(quests.empty(), !c.looted);
    // Two orbs of 2 experience each for the bots that hit it.
    using Shares = std::vector<std::pair<std::vector<engine::GameObject*>, int>>;
    EXPECT_EQ(shares, c.byBot ? (Shares{{{&bot}, 4}}) : Shares{});
  }
}

TEST_F(Looting, AHeroFarAboveTheMobGetsTheNoExperienceTipInstead) {
  player::HeroLevels levels;
  // Twenty levels, needing 10, 20 and so on up to 200, so that level 12 lies well inside the
  // table.
  for (int l = 1; l <= 20; ++l) levels.levelsTable.push_back(10 * l);
  levels.maxLvl = 20;
  auto& experience = hero.AddComponent<player::Experience>();
  experience.SetLevels(levels);
  experience.SetLevel(12);
  // Shows that the run director sees the level given to the hero's component; otherwise the
  // missing loot below could have some other cause.
  ASSERT_EQ(run::GameManager::Get().GetCurrentPlayerLevel(), 12);
  player::MobHealth& mob = Mob({kExperience}, mobs::MobType::common, engine::Vector3(0), true);
  // The hero has hit the mob, so it would loot this kill; only the gap in levels can take the
  // experience away.
  mob.Damage(1, -1, &hero, engine::Vector3(0), false, true, nullptr);
  Die(mob);
  EXPECT_EQ(mobs::LootPickup::CountActive("ExperienceObject"), 0);
  EXPECT_EQ(engine::DeviceSettings::GetInt("MobsKilled"), 0);
  std::vector<hud::DamageUI*> tips = engine::FindObjectsOfType<hud::DamageUI>();
  // The tip shares its class with other pop-up texts, so it is picked out by the name of its
  // object.
  std::erase_if(tips, [](const hud::DamageUI* tip) { return tip->gameObject().name() != "NoExpTip"; });
  ASSERT_EQ(tips.size(), 1u);
  EXPECT_TRUE(tips[0]->isShowing());
  EXPECT_EQ(tips[0]->text(), engine::Localization::Translate("tkNoExp"));
  // If the key had no translation and came back unchanged, the comparison above would still hold;
  // this one would fail.
  EXPECT_NE(tips[0]->text(), "tkNoExp");
}

// The level gate of a time-mode kill lets the loot through and counts the kill toward the mode's
// token reward; elsewhere the gate counts nothing.
TEST_F(Looting, ATimeModeKillCountsTowardItsRewardWhateverTheLevels) {
  auto& time = engine::GameObject::Create("TimeMode").AddComponent<modes::TimeModeController>();
  time.SetRewards({{100, 1}});  // no payout here, so the kills stay counted
  struct Case {
    const char* name;
    void (*mode)();
    bool borders;
    int counted;
  };
  // The kill is counted where the level borders are checked, so a mob without borders adds nothing
  // even in time mode, and adventure adds nothing even with them.
  const Case cases[] = {
      {"time mode, a mob with level borders", &run::GameModeController::SetTimeMode, true, 1},
      {"time mode, a mob without", &run::GameModeController::SetTimeMode, false, 0},
      {"adventure", &run::GameModeController::SetAdventureMode, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.mode();
    // The count runs on from case to case, so each case looks at its own difference.
    const int before = time.GetMobsKilled();
    player::MobHealth& mob = Mob({kExperience}, mobs::MobType::common, engine::Vector3(0), c.borders);
    mob.Damage(1, -1, &hero, engine::Vector3(0), false, true, nullptr);
    Die(mob);
    EXPECT_EQ(time.GetMobsKilled() - before, c.counted);
  }
  // The mode is static, so it is set back for the tests that follow.
  run::GameModeController::SetAdventureMode();
}

TEST_F(Looting, AKillCountsTheKindQuestOfTheFirstTagInTheQuestOrder) {
  player::MobHealth& mob = Mob({kExperience});
  // Crab is listed first, yet the kill counts for spiders: the order of the quests decides, not
  // that of the tags. One kind quest is counted per kill, after the general KillMobs.
  mob.SetTags({MobTag::crab, MobTag::spider});
  mob.Damage(1, -1, &hero, engine::Vector3(0), false, true, nullptr);
  Die(mob);
  EXPECT_EQ(quests, (std::vector{progression::SeasonQuestType::KillMobs, progression::SeasonQuestType::KillSpiders}));
}

TEST_F(Looting, AnEliteDropsEveryRowWithoutARollOneTenthOfASecondApart) {
  // The row has a chance of 0, so a roll could never let it drop; that three tokens appear shows
  // that an elite skips the roll.
  player::MobHealth& mob = Mob({{"SimpleToken", 3, 0.0f}}, mobs::MobType::elite);
  mob.Damage(1, -1, &hero, engine::Vector3(0), false, true, nullptr);
  Die(mob);
  EXPECT_EQ(engine::DeviceSettings::GetInt("MobsKilled"), 1);
  // The checks fall at 0.45, 0.55, 0.65 and 0.75 s and find 0, 1, 2 and 3 tokens: the first drops
  // about half a second after the death and the others 0.1 s apart.
  world.RunFor(0.45);
  EXPECT_EQ(mobs::LootPickup::CountActive("SimpleToken"), 0);
  world.RunFor(0.1);
  EXPECT_EQ(mobs::LootPickup::CountActive("SimpleToken"), 1);
  world.RunFor(0.1);
  EXPECT_EQ(mobs::LootPickup::CountActive("SimpleToken"), 2);
  world.RunFor(0.1);
  EXPECT_EQ(mobs::LootPickup::CountActive("SimpleToken"), 3);
}

// With free tokens on, an adventure run drops pass tokens only while its picked-up tokens stay under
// the stored pool; with them off, or in another mode, the pool does not count.
TEST_F(Looting, APassTokenDropsInAdventureOnlyWhileTheRunsTokensStayUnderTheFreePool) {
  struct Case {
    const char* name;
    bool freeTokens;
    void (*mode)();
    int picked;
    bool drops;
  };
  const Case cases[] = {
      {"free tokens off", false, &run::GameModeController::SetAdventureMode, 3, true},
      {"under the pool", true, &run::GameModeController::SetAdventureMode, 2, true},
      {"at the pool", true, &run::GameModeController::SetAdventureMode, 3, false},
      {"at the pool in hard mode", true, &run::GameModeController::SetHardMode, 3, true},
  };
  // The stored pool is 3, so with free tokens on, 2 picked up still lets one drop and 3 does not.
  testing_support::LoadStore("a", engine::Json{{progression::FreeTokens::kFreeTokensKey, 3}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    progression::FreeTokens::SetActive(c.freeTokens);
    c.mode();
    // Sets how many tokens the run has picked up, so no pickup has to be collected in the test.
    shop::Tokens::SaveSimpleTokensGetted(c.picked);
    const int before = mobs::LootPickup::CountActive("SimpleToken");
    player::MobHealth& mob = Mob({{"SimpleToken", 1, 1.0f}});
    mob.Damage(1, -1, &hero, engine::Vector3(0), false, true, nullptr);
    Die(mob);
    // Tokens appear about half a second after the death, so a count taken at once would be 0 in
    // every case.
    world.RunFor(1.0);
    EXPECT_EQ(mobs::LootPickup::CountActive("SimpleToken") - before, c.drops ? 1 : 0);
  }
  // Both settings are global, so they are put back for the next test.
  progression::FreeTokens::SetActive(false);
  run::GameModeController::SetAdventureMode();
}

TEST_F(Looting, ABossKilledOutsideAnyBossRoomLeavesNoLootAndCountsNoKill) {
  // The type stays common and both rows have chance 1, so an ordinary mob hit by the hero would
  // drop them all; the boss flag alone makes the difference.
  player::MobHealth& boss = Mob({kExperience, {"SimpleToken", 1, 1.0f}}, mobs::MobType::common);
  boss.SetBoss(true);
  boss.Damage(1, -1, &hero, engine::Vector3(0), false, true, nullptr);
  Die(boss);
  // Gives delayed tokens time to appear, so that a count of 0 means none were dropped and not that
  // they are still to come.
  world.RunFor(1.0);
  EXPECT_EQ(mobs::LootPickup::CountActive("ExperienceObject"), 0);
  EXPECT_EQ(mobs::LootPickup::CountActive("SimpleToken"), 0);
  EXPECT_EQ(engine::DeviceSettings::GetInt("MobsKilled"), 0);
}

// A heal rune row of chance 0.5 over 40 kills: raised to 1 it drops every time, as it is it misses
// some (all 40 of 0.5 draws hitting happens once in 10^12); time and survival mode keep only the
// experience rows.
TEST_F(Looting, AHealRuneRowIsDoubledInATournamentRaisedByTheMobsAddRunesAndDroppedOnlyOutsideExperienceModes) {
  struct Case {
    const char* name;
    bool tournament;
    float addRunes;
    void (*mode)();
    bool everyKill;  // a heal rune at each kill
    bool none;       // no heal rune at all
  };
  // A tournament makes 0.5 x 2 = 1 and add_runes makes 0.5 + 0.5 = 1. With both, the chance is at
  // least 1 whichever is applied first. The time and survival cases have raised chances too, so
  // finding no rune there comes from the mode and not from luck.
  const Case cases[] = {
      {"as authored", false, 0.0f, &run::GameModeController::SetAdventureMode, false, false},
      {"in a tournament", true, 0.0f, &run::GameModeController::SetAdventureMode, true, false},
      {"with add_runes 0.5", false, 0.5f, &run::GameModeController::SetAdventureMode, true, false},
      {"in a tournament, add_runes aside", true, 0.25f, &run::GameModeController::SetAdventureMode, true, false},
      {"in time mode", true, 0.5f, &run::GameModeController::SetTimeMode, false, true},
      {"in survival mode", true, 0.5f, &run::GameModeController::SetSurvivalMode, false, true},
  };
  auto& searcher = engine::GameObject::Create("GameSearcher").AddComponent<net::GameSearcher>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    searcher.SetTournament(c.tournament);
    c.mode();
    const int runes = mobs::LootPickup::CountActive("HealRune");
    const int experience = mobs::LootPickup::CountActive("ExperienceObject");
    constexpr int kKills = 40;
    for (int k = 0; k < kKills; ++k) {
      player::MobHealth& mob = Mob({kExperience, {"HealRune", 1, 0.5f}});
      // The perk goes on the dying mob itself, not on the hero, and has to be there before the
      // death event.
      if (c.addRunes > 0) mob.GetComponent<player::PlayerPerks>()->AddPerk(player::PerkType::add_runes, c.addRunes, true);
      mob.Damage(1, -1, &hero, engine::Vector3(0), false, true, nullptr);
      Die(mob);
    }
    // Heal runes are counted without running the world, so like the experience they drop within
    // the death event.
    const int dropped = mobs::LootPickup::CountActive("HealRune") - runes;
    if (c.everyKill) EXPECT_EQ(dropped, kKills);
    if (c.none) EXPECT_EQ(dropped, 0);
    // At an unchanged chance of 0.5 about 20 of the 40 kills drop a rune; the test asks only for
    // some and not all, so it does not hang on the exact draws.
    if (!c.everyKill && !c.none) {
      EXPECT_GT(dropped, 0);
      EXPECT_LT(dropped, kKills);
    }
    // Two orbs for each of the 40 kills, 80 in all, in every mode: neither the rune's changed
    // chance nor the mode touches the experience row.
    EXPECT_EQ(mobs::LootPickup::CountActive("ExperienceObject") - experience, 2 * kKills) << "the experience drops always";
  }
  run::GameModeController::SetAdventureMode();
}

}  // namespace
