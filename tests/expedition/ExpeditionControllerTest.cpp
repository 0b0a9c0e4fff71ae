/*
 * Checks how expedition progress moves, how it scales mobs and bosses, and which expedition
 * documents are accepted. Progress lives in network prefs and is read and written through static
 * controller functions, while stage counts and coefficients come from the document handed to the
 * world with Use. Most progress tests therefore build a world, give it a document, then call the
 * controller or publish an event and read the numbers back. The document tests call Parse directly
 * and look at its result and at the log.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/Json.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/LoginNetPrefsReadyEvent.h"
#include "src/core/events/Subscriptions.h"
#include "src/modes/expedition/ExpeditionController.h"
#include "src/modes/expedition/ExpeditionEvents.h"
#include "src/mobskills/BossSpawner.h"
#include "src/run/GameModeController.h"
#include "src/run/GameModeEvents.h"
#include "src/run/GameStartController.h"
#include "tests/expedition/ExpeditionFixture.h"
#include "tests/support/LogLines.h"

namespace {

using backend::NetworkPrefs;
using engine::Json;
using expedition_tests::Document;
using modes::ExpeditionController;

// Counts how often an event was published, which shows both that it came and that it did not come
// twice.
struct Counter {
  void Count() { ++count; }
  int count = 0;
};

TEST(ExpeditionProgress, StagesAreClearedUpToTheStageCountAndTheRoomNamesTheStage) {
  expedition_tests::ExpeditionWorld w;
  w.Use(Document({3, 4}));
  // Expedition numbers start at zero, so 1 selects the second expedition, the one with four
  // stages. The room name carries the two stored numbers unchanged, hence "1/2".
  ExpeditionController::SetExpeditionNumber(1);
  ExpeditionController::SetDungeonNumber(2);
  EXPECT_EQ(run::GameStartController::ExpeditionRoomName(), "Expedition_1/2");

  ExpeditionController::SetDungeonNumber(0);
  // Five calls on four stages give 1, 2, 3, 4, 4: a call past the last stage changes nothing.
  for (int stage = 1; stage <= 5; ++stage) {
    w.controller->AddDungeonNumber();
    EXPECT_EQ(ExpeditionController::GetDungeonNumber(), std::min(stage, 4)) << "call " << stage;
  }
  EXPECT_EQ(NetworkPrefs::GetInt(ExpeditionController::dungeonNumberKey), 4);

  // The same number keeps the stage and reward numbers; another one starts its expedition afresh.
  ExpeditionController::SetRewardNumber(2);
  // Setting the number it already has must not count as a change, or the player would lose the
  // stages and rewards of the running expedition.
  ExpeditionController::SetExpeditionNumber(1);
  EXPECT_EQ(ExpeditionController::GetDungeonNumber(), 4);
  EXPECT_EQ(ExpeditionController::GetRewardNumber(), 2);
  ExpeditionController::SetExpeditionNumber(0);
  EXPECT_EQ(ExpeditionController::GetDungeonNumber(), 0);
  EXPECT_EQ(ExpeditionController::GetRewardNumber(), 0);
}

// Only the stage's last boss counts the stage, and only in an expedition.
TEST(ExpeditionProgress, TheLastBossOfAStageCountsItInExpeditionsOnly) {
  expedition_tests::ExpeditionWorld w;
  w.Use(Document({3}));
  run::GameModeController::set_gameMode(run::GameModeType::expedition);
  // The flag, not the boss's name, decides: the same boss counts nothing with false and one stage
  // with true.
  mobskills::BossSpawner::CountBossKill(1, false, "SnapjawBoss");
  EXPECT_EQ(ExpeditionController::GetDungeonNumber(), 0);
  mobskills::BossSpawner::CountBossKill(2, true, "SnapjawBoss");
  EXPECT_EQ(ExpeditionController::GetDungeonNumber(), 1);
  run::GameModeController::set_gameMode(run::GameModeType::trials);
  // Same arguments as the call that counted, so only the trials mode can be what keeps the number
  // at 1.
  mobskills::BossSpawner::CountBossKill(2, true, "SnapjawBoss");
  EXPECT_EQ(ExpeditionController::GetDungeonNumber(), 1);
  run::GameModeController::SetAdventureMode();
}

TEST(ExpeditionProgress, TheCampaignMovesOnUntilTheLastExpeditionThenEnds) {
  expedition_tests::ExpeditionWorld w;
  w.Use(Document({2, 2}));
  Counter moved;
  // Declared after the counter and so destroyed before it, as the subscription holds a pointer to
  // the counter.
  core::Subscriptions subs;
  subs.Add<modes::OnNewExpeditionEvent>(&moved, &Counter::Count);
  ExpeditionController::SetDungeonNumber(2);
  ExpeditionController::SetRewardNumber(2);

  // From expedition 0 of two there is a next one: the number becomes 1, stages and rewards go back
  // to 0 and the event is published once.
  w.controller->AddExpeditionNumber();
  EXPECT_EQ(ExpeditionController::GetExpeditionNumber(), 1);
  EXPECT_EQ(ExpeditionController::GetDungeonNumber(), 0);
  EXPECT_EQ(ExpeditionController::GetRewardNumber(), 0);
  EXPECT_FALSE(ExpeditionController::IsExpeditonEnd());
  EXPECT_EQ(moved.count, 1);

  ExpeditionController::SetDungeonNumber(2);
  // Expedition 1 is the last of two, so this call only sets the end flag. The stage number stays
  // at 2 and no further event is published, which is why the count is still 1.
  w.controller->AddExpeditionNumber();
  EXPECT_EQ(ExpeditionController::GetExpeditionNumber(), 1) << "the last expedition stays current";
  EXPECT_EQ(ExpeditionController::GetDungeonNumber(), 2);
  EXPECT_TRUE(ExpeditionController::IsExpeditonEnd());
  EXPECT_EQ(NetworkPrefs::GetInt(ExpeditionController::endKey), 1);
  EXPECT_EQ(moved.count, 1);
}

// Three expeditions finished, then the document offers a fourth: the login resumes there.
TEST(ExpeditionProgress, AFinishedPlayerResumesAtAnExpeditionAddedSince) {
  // The prefs are filled before anything runs, as for a returning player: number 2 is the third
  // expedition, with three stages and three rewards done and the end flag set.
  expedition_tests::ExpeditionWorld w({{ExpeditionController::endKey, 1},
                                       {ExpeditionController::expeditionNumberKey, 2},
                                       {ExpeditionController::dungeonNumberKey, 3},
                                       {ExpeditionController::rewardNumberKey, 3}});
  // The document has to be in place before the login event, since the handler compares the saved
  // number with the expeditions on offer. With four of them the last number is 3, above the saved
  // 2, so the end flag is cleared and the player moves to 3 with fresh counts.
  w.Use(Document({3, 3, 3, 3}));
  core::GlobalEventManager::Get().GetEvent<core::LoginNetPrefsReadyEvent>().Publish();
  EXPECT_FALSE(ExpeditionController::IsExpeditonEnd());
  EXPECT_EQ(NetworkPrefs::GetInt(ExpeditionController::endKey), 0);
  EXPECT_EQ(ExpeditionController::GetExpeditionNumber(), 3);
  EXPECT_EQ(ExpeditionController::GetDungeonNumber(), 0);
  EXPECT_EQ(ExpeditionController::GetRewardNumber(), 0);

  // Nothing new: the end flag stays.
  expedition_tests::ExpeditionWorld ended({{ExpeditionController::endKey, 1}, {ExpeditionController::expeditionNumberKey, 2}});
  // With three expeditions the last number is 2, equal to the saved one, so there is nowhere to
  // move on to.
  ended.Use(Document({3, 3, 3}));
  core::GlobalEventManager::Get().GetEvent<core::LoginNetPrefsReadyEvent>().Publish();
  EXPECT_TRUE(ExpeditionController::IsExpeditonEnd());
  EXPECT_EQ(ExpeditionController::GetExpeditionNumber(), 2);
}

// The general unlock event is published for any mode, and the controller reacts to its own mode
// only. The second publish for expedition finds it already unlocked, so the expedition's own event
// comes once and not twice.
TEST(ExpeditionProgress, OnlyTheExpeditionModesUnlockOpensItOnce) {
  expedition_tests::ExpeditionWorld w;
  Counter unlocked;
  core::Subscriptions subs;
  subs.Add<modes::OnExpeditionModeUnlockEvent>(&unlocked, &Counter::Count);
  auto& unlock = core::GlobalEventManager::Get().GetEvent<run::OnGameModeUnlockEvent>();
  unlock.Publish(run::GameModeType::hard);
  EXPECT_FALSE(ExpeditionController::isUnlock());
  unlock.Publish(run::GameModeType::expedition);
  unlock.Publish(run::GameModeType::expedition);
  EXPECT_TRUE(ExpeditionController::isUnlock());
  EXPECT_EQ(NetworkPrefs::GetInt(ExpeditionController::unlockKey), 1);
  EXPECT_EQ(unlocked.count, 1);
}

TEST(ExpeditionProgress, ScalingFollowsTheCurrentExpeditionAndAPastEndNumberReadsTheLast) {
  expedition_tests::ExpeditionWorld w;
  Json document = Document({2, 2});
  // Coefficients are written as text because the parser refuses plain numbers for them.
  document["expeditions"]["configs"][1]["mobHealthCoef"] = "4.0";
  document["expeditions"]["configs"][1]["mobDamageCoef"] = "0.5";
  w.Use(document);
  EXPECT_FLOAT_EQ(w.controller->GetMobsHpCoef(), 2.0f);
  // The boss value is the mob coefficient times the document's boss coefficient: 2.0 * 3.0 = 6.0.
  // The damage below is a product in the same way, 1.5 * 1.25 = 1.875.
  EXPECT_FLOAT_EQ(w.controller->GetBossHpCoef(), 6.0f);
  EXPECT_FLOAT_EQ(w.controller->GetBossDamageCoef(), 1.5f * 1.25f);
  // Only numbers 0 and 1 exist, so 7 reads the values of expedition 1, the 4.0 and 0.5 set above,
  // and still finds dungeon data.
  ExpeditionController::SetExpeditionNumber(7);
  EXPECT_FLOAT_EQ(w.controller->GetMobsHpCoef(), 4.0f);
  EXPECT_FLOAT_EQ(w.controller->GetMobsDamageCoef(), 0.5f);
  EXPECT_EQ(w.controller->mobHealth(), 120);
  EXPECT_EQ(w.controller->bossDamage(), 40);
  EXPECT_NE(ExpeditionController::GetCurrentDungeonData(), nullptr);
}

// The shipped ranks (0, 1), (3, 2), (6, 3).
TEST(ExpeditionProgress, TheRankFollowsTheExpeditionNumber) {
  expedition_tests::ExpeditionWorld w;
  // Indexed by expedition number. The rank is the zero-based place of the last threshold not above
  // the number: 5 gives 1, as it lies between 3 and 6, and 7 stays at 2 because no later threshold
  // exists.
  const int ranks[] = {0, 0, 0, 1, 1, 1, 2, 2};
  for (int number = 0; number < 8; ++number) {
    // Written straight to the prefs, so GetRank has to read the stored number anew on each call.
    NetworkPrefs::SetInt(ExpeditionController::expeditionNumberKey, number);
    EXPECT_EQ(w.controller->GetRank(), ranks[number]) << number;
  }
}

TEST(ExpeditionDocument, BadDocumentsAreRefusedWithTheirKeyLogged) {
  // One way to break a good document. The function changes it in place, and the logged text is the
  // part of the message that must name the offending key.
  struct Case {
    const char* name;
    void (*spoil)(Json&);
    const char* logged;
  };
  const Case cases[] = {
      {"no expeditions", [](Json& d) { d.erase("expeditions"); }, "\"expeditions\" is missing"},
      {"missing integer", [](Json& d) { d["expeditions"].erase("bossHealth"); }, "\"bossHealth\" is missing"},
      {"coefficient as a number", [](Json& d) { d["expeditions"]["damageDifficultCoef"] = 1.5; }, "\"damageDifficultCoef\" is no decimal"},
      {"coefficient no decimal", [](Json& d) { d["expeditions"]["configs"][0]["mobHealthCoef"] = "1,5"; }, "\"mobHealthCoef\" is no decimal"},
      {"integer as text", [](Json& d) { d["expeditions"]["mobDamage"] = "15"; }, "\"mobDamage\" is no integer"},
      {"configs no list", [](Json& d) { d["expeditions"]["configs"] = Json::object(); }, "\"configs\" is no list"},
      {"reward of nothing", [](Json& d) { d["expeditions"]["configs"][0]["rewards"][0] = {{"crystals", 3}}; }, "neither gold"},
      {"missing rewards", [](Json& d) { d["expeditions"]["configs"][0].erase("rewards"); }, "\"rewards\" is missing"},
  };
  expedition_tests::ExpeditionWorld w;
  for (const Case& c : cases) {
    // Each case starts from a new valid document, so its refusal can only come from the one change
    // made to it.
    Json document = Document({2});
    c.spoil(document);
    testing_support::LogLines log;
    EXPECT_FALSE(modes::ExpeditionsDocument::Parse(document, *modes::ExpeditionsData::Get()).has_value()) << c.name;
    EXPECT_TRUE(log.Has(c.logged)) << c.name;
  }
}

TEST(ExpeditionDocument, RewardsTakeOneKindAndUnknownDungeonsKeepTheirPlace) {
  expedition_tests::ExpeditionWorld w;
  Json document = Document({3, 1, 2});
  Json& rewards = document["expeditions"]["configs"][0]["rewards"];
  // An amount wins over a chest in the same reward: the first two keep their gold or ingots and
  // get no chest. An unknown chest alone leaves an empty reward but does not refuse the document,
  // unlike a reward without any known kind.
  rewards[0] = {{"chest", "SilverChest"}, {"gold", 250}};
  rewards[1] = {{"chest", "SilverChest"}, {"ingots", 30}};
  rewards[2] = {{"chest", "NoSuchChest"}};
  document["expeditions"]["configs"][1]["dungeonConfigName"] = "NoSuchDungeon";
  testing_support::LogLines log;
  const std::optional<modes::ExpeditionsDocument> parsed =
      modes::ExpeditionsDocument::Parse(document, *modes::ExpeditionsData::Get());
  ASSERT_TRUE(parsed.has_value());
  // Stops the test here if an expedition was dropped, since the checks below index up to the
  // third.
  ASSERT_EQ(parsed->expeditions.size(), 3u);
  const modes::ExpeditionData& first = parsed->expeditions[0];
  EXPECT_EQ(first.rewards[0].gold, 250);
  EXPECT_EQ(first.rewards[0].chest, nullptr);
  EXPECT_EQ(first.rewards[1].ingots, 30);
  EXPECT_EQ(first.rewards[1].chest, nullptr);
  EXPECT_EQ(first.rewards[2].chest, nullptr);
  EXPECT_EQ(first.rewards[2].gold + first.rewards[2].ingots, 0);
  EXPECT_NE(first.dungeonConfig, nullptr);
  EXPECT_FLOAT_EQ(parsed->bossHpDifficultCoef, 3.0f);
  // The unknown one stays second, unplayable; the third is still third.
  EXPECT_TRUE(log.Has("can't find dungeon config: NoSuchDungeon"));
  EXPECT_EQ(parsed->expeditions[1].dungeonConfig, nullptr);
  // Progress is saved as a position in this list, so dropping the unknown entry would shift the
  // later expeditions under players who are already in them.
  EXPECT_EQ(parsed->expeditions[2].StageCount(), 2);
  EXPECT_NE(parsed->expeditions[2].dungeonConfig, nullptr);

  w.controller->SetDocument(*parsed);
  // Selects the expedition with the unknown dungeon. Both getters return null instead of falling
  // back to a neighbour, so callers have to check for it.
  ExpeditionController::SetExpeditionNumber(1);
  EXPECT_EQ(ExpeditionController::GetCurrentDungeonData(), nullptr);
  EXPECT_EQ(ExpeditionController::GetDungeonChunks(), nullptr);
}

}  // namespace
