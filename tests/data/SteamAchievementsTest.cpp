/*
 * Hands update events straight to a SteamAchievements component and compares three records: the
 * unlock calls kept by DesktopStore, the numbers saved in NetworkPrefs and the component's own
 * state. The fixture puts the component on one object with an AtlasController that holds three
 * boss cards, which give meaning to the boss ids in kill events. Counts build up within a test, so
 * expected values depend on all that was sent before. Payloads are untyped, and some are of the
 * wrong type on purpose.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "services/DesktopStore.h"
#include "src/backend/services/SteamAchievements.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/data/BossCard.h"
#include "src/core/data/CardsDataBase.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/heroes/AtlasController.h"
#include "tests/support/TestWorld.h"

namespace {

using backend::Achievement;
using backend::NetworkPrefs;
using backend::UpdateSteamAchievementsEventArgs;

// A card's position is the boss id that killBoss payloads carry as their second number: 0 is
// Zulgronn, 2 is Nobody.
core::CardsDataBase BossCards() {
  core::CardsDataBase db;
  for (const char* name : {"Zulgronn", "Aoszru", "Nobody"}) {
    auto card = std::make_shared<core::BossCard>();
    card->bossName = name;
    db.cards.push_back(card);
  }
  return db;
}

struct AchievementsFixture : ::testing::Test {
  AchievementsFixture() {
    core::GlobalEventManager::Get();  // outlives the store's queue
    // Passes the address of the fixture's own cards, already filled because members are
    // initialised before this body runs.
    atlas.SetCards({.bosses = &cards});
  }
  // Counts repeats too, so an achievement unlocked twice shows as 2.
  int UnlockCalls(const std::string& id) const {
    const auto& calls = services::DesktopStore::Get().unlockCalls();
    return static_cast<int>(std::count(calls.begin(), calls.end(), id));
  }
  // Calls the handler directly, not through the event manager; args lives on the stack for just
  // that call.
  void Send(Achievement kind, core::Untyped data = {}) {
    UpdateSteamAchievementsEventArgs args(kind, std::move(data));
    achievements.OnAchievementUpdate(&args);
  }

  // Declaration order matters: the scope needs the world, the object is created inside the scope,
  // and both components are added to that object.
  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  engine::GameObject& object = engine::GameObject::Create("Achievements");
  backend::SteamAchievements& achievements = object.AddComponent<backend::SteamAchievements>();
  heroes::AtlasController& atlas = object.AddComponent<heroes::AtlasController>();
  core::CardsDataBase cards = BossCards();
};

TEST_F(AchievementsFixture, RoomCountUnlocksOnceAtItsThresholdAndIsSavedAsItChanges) {
  // 24 rooms stay one short of the threshold; the next send is the 25th.
  for (int i = 0; i < 24; ++i) Send(Achievement::finishRoom, 0);
  EXPECT_EQ(UnlockCalls("guest_house"), 0);
  Send(Achievement::finishRoom, 0);
  EXPECT_EQ(UnlockCalls("guest_house"), 1);
  Send(Achievement::finishRoom, 9);  // nine rooms without damage: "the_one"
  EXPECT_EQ(UnlockCalls("guest_house"), 1);
  EXPECT_EQ(UnlockCalls("the_one"), 1);
  EXPECT_EQ(NetworkPrefs::GetInt("guest_house"), 1);
  EXPECT_EQ(NetworkPrefs::GetInt("roomsCleared"), 26);  // without waiting for a scene change
  EXPECT_TRUE(services::DesktopStore::Get().GetAchievement("guest_house"));
  Send(Achievement::finishRoom, std::string("wrong type"));  // counted, no damage-free check
  EXPECT_EQ(achievements.roomsCleared(), 27);
}

TEST_F(AchievementsFixture, MobKillsCountOneShotsOnlyForTrue) {
  // A one-shot kill also counts as a kill: these 20 and the 80 below make the 100 in mobsKilled.
  for (int i = 0; i < 20; ++i) Send(Achievement::killMob, true);
  EXPECT_EQ(UnlockCalls("onepunchman"), 1);
  for (int i = 0; i < 80; ++i) Send(Achievement::killMob, 1);  // not a boolean: no one-shot
  EXPECT_EQ(UnlockCalls("horde"), 1);
  EXPECT_EQ(NetworkPrefs::GetInt("oneShotKills"), 20);
  EXPECT_EQ(NetworkPrefs::GetInt("mobsKilled"), 100);
}

TEST_F(AchievementsFixture, MaxDifficultyFlagSurvivesALaterEasierKill) {
  Send(Achievement::killBoss, std::vector<int>{5, 0, 8});
  EXPECT_EQ(UnlockCalls("stone_golem"), 1);
  EXPECT_EQ(UnlockCalls("guardian_rage"), 1);
  EXPECT_EQ(UnlockCalls("super_star"), 1);
  EXPECT_TRUE(achievements.IsMaxDifficultBossKilled("Zulgronn"));

  // The same boss again with lower numbers: no second unlock call, and the flag isn't cleared.
  Send(Achievement::killBoss, std::vector<int>{3, 0, 4});
  EXPECT_EQ(UnlockCalls("stone_golem"), 1);
  EXPECT_EQ(UnlockCalls("guardian_rage"), 1);
  EXPECT_TRUE(achievements.IsMaxDifficultBossKilled("Zulgronn"));

  Send(Achievement::killBoss, std::vector<int>{1, 2, 8});  // a boss without achievements
  Send(Achievement::killBoss, std::vector<int>{1, 99, 8});  // an id outside the atlas
  Send(Achievement::killBoss, 3);                           // a malformed payload
  // The three calls all come from the first kill, so the four... later sends added none.
  EXPECT_EQ(services::DesktopStore::Get().unlockCalls().size(), 3u);
}

TEST_F(AchievementsFixture, LevelsUnlockEveryTimeAndStateLoadsOnce) {
  Send(Achievement::finishLevel, std::string("tkLevel2.1Name"));
  Send(Achievement::finishLevel, std::string("tkLevel2.1Name"));
  EXPECT_EQ(UnlockCalls("swarm_conqueror"), 2);

  // Saved values must be in place before OnCardsLoad, which reads them into the component.
  NetworkPrefs::SetInt("lizardmen_crusher", 1);
  NetworkPrefs::SetInt("GuildLevel", 9);
  achievements.OnCardsLoad(nullptr);
  EXPECT_TRUE(achievements.isFirstBossReached());
  EXPECT_TRUE(achievements.isLoaded());
  Send(Achievement::reachBoss, 1);
  EXPECT_EQ(UnlockCalls("lizardmen_crusher"), 0);  // loaded as already unlocked
  // With GuildLevel saved as 9, a single level-up is enough.
  Send(Achievement::guildLevelUp);
  EXPECT_EQ(UnlockCalls("foreman"), 1);
  NetworkPrefs::SetInt("mobsKilled", 400);
  achievements.OnCardsLoad(nullptr);  // later calls do nothing
  // Still 0 and not 400, because the component was already loaded.
  EXPECT_EQ(achievements.mobsKilled(), 0);
}

}  // namespace
