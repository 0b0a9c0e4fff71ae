#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "src/bots/Bot.h"
#include "src/bots/BotsController.h"
#include "src/core/events/Subscriptions.h"
#include "src/mobs/LootEvents.h"
#include "src/mobs/RoomMobsManager.h"
#include "src/net/rooms/CitadelPortals.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/hero/Experience.h"
#include "src/run/GameManager.h"
#include "src/scenes/LocalServers.h"
#include "tests/support/LaunchedClient.h"
#include "tests/support/LaunchedPlayer.h"
#include "tests/support/RunButtons.h"
#include "tests/support/RunPilot.h"
#include "tests/support/TestWorld.h"

namespace {

using namespace testing_support::run_buttons;
constexpr const char* kHubScene = "\xD0\xA1itadel";
constexpr double kLevelLimitSeconds = 300.0;
constexpr double kPanelLimitSeconds = 30.0;
constexpr double kFirstStretchSeconds = 40.0;
constexpr double kTenMinutes = 600.0;

// A returning player alone, launched and played through the window's inputs only.
class SoloRun : public testing_support::LaunchedPlayer {
 protected:
  // From launch through the menu's play button into the first level.
  // With bots off (as the bots test's other variant has it) the hero plays alone.
  void PlayIntoTheLevel(bool withBots = true) {
    ASSERT_NO_FATAL_FAILURE(LaunchReturning());
    if (!withBots) world.In(0, [] { bots::BotsController::SetBotsEnable(false); });
    ASSERT_TRUE(pilot.hands().CloseProgressPackPopUp(10.0)) << "the progress pack pops up";
    ASSERT_TRUE(pilot.hands().Click(kPlayButton)) << "the play button is drawn on top";
    ASSERT_TRUE(game.RunUntilScene("Generated")) << "stuck in " << game.ActiveScene();
  }
  bool HasBot() { return world.In(0, [] { return !bots::BotsController::GetAllBots().empty(); }); }
  // Presses the button once it shows.
  bool ClickWhenShown(const char* path) {
    return world.RunUntil([&] { return pilot.hands().Click(path); }, kPanelLimitSeconds);
  }

  testing_support::RunPilot pilot{world, 0, hands};
};

// Bots off: the lone hero opens the fights.
class LoneSoloRun : public SoloRun {
 protected:
  void PlayIntoTheLevel() { SoloRun::PlayIntoTheLevel(false); }
};

TEST_F(SoloRun, FromLaunchThroughTheMenuABotJoinsAndTheHeroWalksOutThroughTheFirstLevelsExitPortal) {
  PlayIntoTheLevel();
  ASSERT_TRUE(world.RunUntil([&] { return HasBot(); }, 15.0)) << "a lone player gets a bot hero";
  world.In(0, [] {
    const bots::Bot& bot = *bots::BotsController::GetAllBots().front();
    const engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(run::GameManager::Get().GetAllPlayersCloneList().size(), 2u);
    EXPECT_LT(glm::distance(bot.transform().position(), hero->transform().position()), 4.0f) << "the bot starts beside the hero";
  });

  // With the bot in the party the rooms' fights start: their packs fall.
  int kills = 0;
  const std::uint64_t heard = world.In(0, [&] {
    return mobs::RoomMobsManager::onMobDie().Subscribe([&](player::MobHealth*, std::int32_t) { ++kills; });
  });
  ASSERT_TRUE(pilot.PlayToTheExit(kLevelLimitSeconds))
      << "still in " << game.ActiveScene() << ", " << world.In(0, [] { return testing_support::RunPilot::Whereabouts(); });
  EXPECT_GE(kills, 2) << "no room fight started with the bot";
  world.In(0, [&] { mobs::RoomMobsManager::onMobDie().Unsubscribe(heard); });
  EXPECT_FALSE(pilot.fireButtonMissing());
  ASSERT_TRUE(game.RunUntilScene(kHubScene)) << "stuck in " << game.ActiveScene();
  EXPECT_EQ(world.In(0, [] { return net::CitadelPortals::GetPortalsDoneList(); }), std::vector<std::string>{"level_0_1"});
}

TEST_F(LoneSoloRun, AHeroWhoFallsInAFightEndsTheRunInTheDefeatPanelWhoseButtonsLeadBackToTheMenu) {
  PlayIntoTheLevel();
  world.RunFor(2.0);
  ASSERT_FALSE(HasBot());
  ASSERT_TRUE(pilot.WalkInUnarmedUntilFallen(kLevelLimitSeconds)) << "the hero never fell";
  // The revive window counts down and gives up the run.
  ASSERT_TRUE(world.RunUntil([&] { return world.In(0, [] { return run::GameManager::Get().IsEndGame(); }); }, kPanelLimitSeconds));
  EXPECT_FALSE(world.In(0, [] { return run::GameManager::Get().IsWin(); }));
  // The run's statistics, its counters and guild progress, then the defeat panel with its tokens and
  // experience.
  ASSERT_TRUE(ClickWhenShown(kStatisticsButton));
  ASSERT_TRUE(ClickWhenShown(kGuildOkButton));
  ASSERT_TRUE(ClickWhenShown(kProceedButton));
  ASSERT_TRUE(pilot.hands().ExitTheEndPanel(kPanelLimitSeconds));
  ASSERT_TRUE(game.RunUntilScene("MainMenu")) << "stuck in " << game.ActiveScene();
}

// The whole level takes longer than a test should: a first stretch of it is played.
TEST_F(LoneSoloRun, TheLoneHeroShootsTheMobsOfTheRoomsItEntersWithTheFireButton) {
  PlayIntoTheLevel();
  int kills = 0;
  const std::uint64_t heard = world.In(0, [&] {
    return mobs::RoomMobsManager::onMobDie().Subscribe([&](player::MobHealth*, std::int32_t) { ++kills; });
  });
  EXPECT_FALSE(pilot.PlayToTheExit(kFirstStretchSeconds)) << "the level is not over so soon";
  EXPECT_FALSE(pilot.fireButtonMissing());
  EXPECT_FALSE(world.In(0, [] { return run::GameManager::Get().IsEndGame(); })) << "the hero is not felled";
  EXPECT_GE(kills, 2) << "the first room's pack is shot";
  world.In(0, [&] { mobs::RoomMobsManager::onMobDie().Unsubscribe(heard); });
}

// A bot's experience over the long run, from the moment its own level is set on it.
struct BotRecord {
  int joinedAt = 0;
  int level = 0;
  int startExperience = 0;
  int earned = 0;
  int shares = 0;
};

// Ten minutes in the first level with the bots on. The player stands among the mobs without
// shooting, so the bots make every kill, and cannot fall.
class LongSoloRun : public SoloRun {
 public:
  // Experience as the bot holds it, what its tree has yet to apply counted in.
  static int Experience(const bots::Bot& bot) {
    const auto* experience = bot.GetComponent<player::Experience>();
    return experience ? experience->GetCurrentExperience() + bot.pendingExperience() : 0;
  }
  // A kill's share for each bot that hit the mob, below the cap and at most two levels above it.
  void OnBotsLoot(const mobs::MobBotsLoot& loot) {
    const auto& [hitters, amount, mobLevel, notCommon] = loot;
    if (!hitters) return;
    for (const bots::Bot* bot : bots::BotsController::GetAllBots()) {
      const auto record = bots.find(bot->id());
      if (record == bots.end() || std::ranges::find(*hitters, &bot->gameObject()) == hitters->end()) continue;
      if (!bot->IsMaxLevel() && bot->Level() - mobLevel <= 2) record->second.shares += amount;
    }
  }
  // A bot is counted once its experience stands at its level: one that joins above level 1 is
  // given that level's experience a moment after it shows.
  void Look() {
    const engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer();
    if (auto* health = hero ? hero->GetComponent<player::PlayerHealth>() : nullptr) health->SetCheatImmortal(true);
    for (const bots::Bot* bot : bots::BotsController::GetAllBots()) {
      const auto* experience = bot->GetComponent<player::Experience>();
      if (!experience || experience->curLvl() != bot->Level()) continue;
      const auto [record, joined] = bots.try_emplace(bot->id());
      if (joined) {
        record->second.joinedAt = bot->Level();
        record->second.startExperience = Experience(*bot);
      }
      record->second.level = bot->Level();
      record->second.earned = Experience(*bot) - record->second.startExperience;
    }
  }

  core::Subscriptions subs;
  std::map<int, BotRecord> bots;
};

TEST_F(LongSoloRun, OverTenMinutesOfTheFirstLevelABotLevelsUpOnTheKillsItTookPartIn) {
  PlayIntoTheLevel();
  world.In(0, [&] { subs.Add<mobs::OnMobBotsLootEvent>(this, &LongSoloRun::OnBotsLoot); });
  const auto inTheLevel = [] { return engine::SceneManager::Get().GetActiveScene().name == "Generated"; };
  pilot.StayInTheLevel();
  for (double played = 0; played < kTenMinutes; played += testing_support::RunPilot::kThinkSeconds) {
    world.In(0, [&] { Look(); });
    pilot.Think(false);
    world.RunFor(testing_support::RunPilot::kThinkSeconds);
    ASSERT_TRUE(world.In(0, inTheLevel)) << "the hero left the level at " << played << " s";
  }
  world.In(0, [&] {
    Look();
    subs.Clear();
  });
  std::string seen;
  for (const auto& [id, bot] : bots) {
    EXPECT_EQ(bot.earned, bot.shares) << "bot " << id << " earned other than its shares";
    seen += " [bot " + std::to_string(id) + ": level " + std::to_string(bot.joinedAt) + " to " + std::to_string(bot.level) +
            ", earned " + std::to_string(bot.earned) + "]";
  }
  const bool levelled = std::ranges::any_of(bots, [](const auto& bot) {
    return bot.second.joinedAt < bots::Bot::kMaxLevel && bot.second.level > bot.second.joinedAt;
  });
  EXPECT_TRUE(levelled) << "no bot gained a level:" << seen;
}

}  // namespace
