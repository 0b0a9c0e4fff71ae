/*
 * Feeds heroic challenge JSON to HeroicChallengeGameEvent::AddEvent and checks the record it
 * builds, or the null and the log line for an entry it refuses. Tests of whole entries start from
 * one complete sample and change a few keys. The loaded store supplies the pass state that
 * AddEvent merges in under the event's number. Reward kinds skip the entry and go straight to the
 * two track parsers. The unlock tests work through the event bus: store, NetworkPrefs component
 * and event component are set up first, then the login event is published, then the mode unlocks.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/data/Chest.h"
#include "src/core/data/ItemsMap.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/LoginNetPrefsReadyEvent.h"
#include "src/eventmodes/ChallengeEventEntry.h"
#include "src/eventmodes/HeroicChallengeGameEvent.h"
#include "src/player/roster/HeroConfig.h"
#include "src/progression/battlepass/BPRewardContent.h"
#include "src/run/GameModeEvents.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/LogLines.h"
#include "tests/support/TestWorld.h"

namespace {

using eventmodes::HeroicChallengeGameEvent;
using engine::Json;

// A heroic entry with every key, the kill steps included.
Json Entry() {
  // The timer values stay clear of the defaults used when their keys are absent (7 against 10, 25%
  // against 0.1, 90 against 120), so a key that is not read shows up. Dates are day.month.year.
  // The first free reward carries both gold and crystals to exercise the order in which they are
  // tested.
  return Json::parse(R"({
    "eventType": "heroic_challenge", "eventNumber": 12,
    "statDate": "01.03.2026", "endDate": "08.03.2026", "announcementDate": "27.02.2026",
    "maxEnergy": 5, "maxPointsOnMap": 700, "difficult": 150,
    "timeFromMobs": 7, "timeFromMobsChance": 25, "spawnElites": 2, "startLevelTime": 90,
    "tokensForMobs": [[10, 1], [25, 3]],
    "rewardsPacks": [
      {"minRank": 0, "maxRank": 1, "gold": 900, "item": "epic"},
      {"minRank": 1, "maxRank": 2, "crystals": 50},
      {"minRank": 2, "maxRank": 3, "heroCopies": 4, "ingots": 6},
      {"minRank": 3, "maxRank": 10},
      {"minRank": 10, "maxRank": 100}],
    "heroConfig": {"weaponItem": "tkTombBladeEpic", "weaponItemLevel": 8, "heroLevel": 20,
                   "chestItem": "tkTombArmorRare", "chestItemLevel": 6},
    "mobsWavesNames": ["WaveA", "WaveB"], "elitesNames": ["EliteA"],
    "rewards": [
      {"tokensCost": 100, "freeReward": {"gold": 100, "crystals": 5}, "battlepassReward": {"chest": "SilverChest"}},
      {"tokensCost": 150, "freeReward": {"ingots": 3}, "battlepassReward": {"hero": {"name": "tkMage"}}}]
  })");
}

// The scope is built from the world's client, so the world has to be declared first; members are
// destroyed in reverse, which ends the scope while the world still exists.
struct HeroicChallenge : ::testing::Test {
  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
};

TEST_F(HeroicChallenge, AnEntryBuildsItsWholeRecord) {
  testing_support::LoadStore("a");
  const auto data = HeroicChallengeGameEvent::AddEvent(Entry());
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->eventNumber, 12);
  EXPECT_EQ(data->eventType, events::GameEventType::heroic_challenge);
  EXPECT_EQ(data->eventName, "tkHeroicChallenge");
  EXPECT_EQ(data->startDate, engine::DateTime(2026, 3, 1));
  EXPECT_EQ(data->endDate, engine::DateTime(2026, 3, 8));
  EXPECT_EQ(data->announcementDate, engine::DateTime(2026, 2, 27));
  EXPECT_EQ(data->maxEnergy, 5);
  EXPECT_EQ(data->maxPointsOnMap, 700);
  EXPECT_FLOAT_EQ(data->difficult, 1.5f);
  EXPECT_EQ(data->timeFromMobs, 7);
  EXPECT_FLOAT_EQ(data->timeFromMobsChance, 0.25f);
  EXPECT_FALSE(data->canSpawnElites) << "only 1 lets elites spawn";
  EXPECT_EQ(data->startLevelTime, 90);
  ASSERT_EQ(data->mobsAndTokens.size(), 2u);
  EXPECT_EQ(data->mobsAndTokens[1].mobsKills, 25);
  EXPECT_EQ(data->mobsAndTokens[1].tokensCount, 3);
  EXPECT_EQ(data->weaponItem, core::ItemsMap::Get().GetByName("tkTombBladeEpic"));
  EXPECT_EQ(data->chestItem, core::ItemsMap::Get().GetByName("tkTombArmorRare"));
  EXPECT_NE(data->weaponItem, nullptr);
  EXPECT_EQ(data->weaponItemLevel, 8);
  EXPECT_EQ(data->heroLevel, 20);
  EXPECT_EQ(data->chestItemLevel, 6);
  EXPECT_EQ(data->mobsWavesNames, (std::vector<std::string>{"WaveA", "WaveB"}));
  EXPECT_EQ(data->elitesNames, (std::vector<std::string>{"EliteA"}));
  ASSERT_EQ(data->rewardsPacks.size(), 5u);
  EXPECT_EQ(data->rewardsPacks[0].itemQuality, core::ItemQuality::epic);
  EXPECT_EQ(data->rewardsPacks[0].gold, 900);
  // Pack 1 has no "item" key: a missing quality reads as none, whereas an unknown quality text
  // refuses the whole entry.
  EXPECT_EQ(data->rewardsPacks[1].itemQuality, core::ItemQuality::none);
  EXPECT_EQ(data->rewardsPacks[2].heroCopies, 4);
  EXPECT_EQ(data->rewardsPacks[2].ingots, 6);
  ASSERT_EQ(data->rewards.size(), 2u);
  EXPECT_EQ(data->rewards[1].tokensCost, 150);
  EXPECT_EQ(data->rewards[0].freeReward.gold, 100);
  EXPECT_EQ(data->rewards[0].freeReward.crystals, 0) << "gold is tested before crystals";
  EXPECT_EQ(data->rewards[0].battlepassReward.chest, core::Chest::Get("SilverChest"));
  EXPECT_EQ(data->rewards[1].freeReward.ingots, 3);
  EXPECT_EQ(data->rewards[1].battlepassReward.heroConfig->heroName, "tkMage");
  // A fresh record, nothing stored for the event.
  EXPECT_EQ(data->points, 0);
  EXPECT_EQ(data->freeRewardNumber, -1);
  EXPECT_EQ(data->heroicPassRewardNumber, -1);
  EXPECT_FALSE(data->isHeroicPassActive);
  EXPECT_TRUE(data->isNewEvent);
  // Bands [0,1) [1,2) [2,3) [3,10) [10,100).
  for (const auto& [rank, pack] : {std::pair{0, 0}, {2, 2}, {5, 3}, {50, 4}, {500, 4}, {-1, 4}}) {
    // The lower bound is inclusive and the upper exclusive, so rank 2 leaves [1,2) and gets pack
    // 2, and rank 5 falls in [3,10), pack 3. Ranks outside the bands, 500 above and -1 below, both
    // end up with the last pack, 4.
    EXPECT_EQ(data->GetRewardPackNumber(rank), pack) << "rank " << rank;
  }
}

// "timeFromMobs" switches the whole timer group. Without it the kill steps still present in the
// entry are ignored, and the missing timer keys are no error but leave 10, 0.1 and 120.
TEST_F(HeroicChallenge, WithoutTimeFromMobsTheTimerKeepsItsDefaults) {
  Json entry = Entry();
  entry.erase("timeFromMobs");
  entry.erase("timeFromMobsChance");
  entry.erase("startLevelTime");
  // 1 is the value that lets elites spawn, yet the flag stays false below: it too takes effect
  // only together with "timeFromMobs".
  entry["spawnElites"] = 1;
  const auto data = HeroicChallengeGameEvent::AddEvent(entry);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->timeFromMobs, 10);
  EXPECT_FLOAT_EQ(data->timeFromMobsChance, 0.1f);
  EXPECT_EQ(data->startLevelTime, 120);
  EXPECT_FALSE(data->canSpawnElites);
  EXPECT_TRUE(data->mobsAndTokens.empty()) << "\"tokensForMobs\" is read only with \"timeFromMobs\"";
}

TEST_F(HeroicChallenge, TheStoredPassStateComesIn) {
  // The key ends in the entry's eventNumber, 12, which ties the stored text to this event. Flags
  // are stored as 1 and 0 and come back as bools. The values differ from those of a fresh record,
  // so a skipped merge would fail.
  testing_support::LoadStore("a", {{"heroicPass_12", R"({"isSpecialTicketsOfferBought":1,"isHeroicPassActive":1,"points":340,)"
                                                     R"("freeRewardNumber":2,"heroicPassRewardNumber":1,"isNewEvent":0})"}});
  const auto data = HeroicChallengeGameEvent::AddEvent(Entry());
  ASSERT_NE(data, nullptr);
  EXPECT_TRUE(data->isSpecialTicketsOfferBought);
  EXPECT_TRUE(data->isHeroicPassActive);
  EXPECT_EQ(data->points, 340);
  EXPECT_EQ(data->freeRewardNumber, 2);
  EXPECT_EQ(data->heroicPassRewardNumber, 1);
  EXPECT_FALSE(data->isNewEvent);
}

TEST_F(HeroicChallenge, AnEntryThatCannotBeBuiltIsRefusedNamingTheKey) {
  // Numbers are strict about type: 150.0 and 50.5 are refused for being decimals and "5" for being
  // text, although 150.0 equals a valid percentage. A missing "startLevelTime" is refused here
  // because "timeFromMobs" is still present; with both gone the defaults apply.
  const struct {
    const char* fault;
    const char* pointer;  // JSON pointer of the value changed; removed when value is null
    Json value;
    const char* key;  // what the log names
  } cases[] = {
      {"no number", "/eventNumber", nullptr, "eventNumber"},
      {"a decimal percent", "/difficult", 150.0, "difficult"},
      {"a decimal in a pack", "/rewardsPacks/1/crystals", 50.5, "crystals"},
      {"an unknown quality", "/rewardsPacks/0/item", "mythic", "item"},
      {"a date of another form", "/endDate", "2026-03-08", "endDate"},
      {"a kill step of three numbers", "/tokensForMobs/0", Json::array({10, 1, 2}), "tokensForMobs"},
      {"the kill steps without their timer", "/startLevelTime", nullptr, "startLevelTime"},
      {"an unknown item type", "/rewards/0/freeReward", Json::parse(R"({"items": {"type": "boots", "quality": "rare", "count": 1}})"),
       "type"},
      {"a text for a number", "/maxEnergy", "5", "maxEnergy"},
      {"no hero configuration", "/heroConfig", nullptr, "heroConfig"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fault);
    Json entry = Entry();
    const Json::json_pointer at(c.pointer);
    if (c.value.is_null()) {
      // A key is removed through its parent: for "/eventNumber" the parent pointer is the root
      // object and back() is "eventNumber". Erasing by key needs an object as parent, which holds
      // for the null rows of the table.
      entry[at.parent_pointer()].erase(at.back());
    } else {
      entry[at] = c.value;
    }
    testing_support::LogLines log;
    EXPECT_EQ(HeroicChallengeGameEvent::AddEvent(entry), nullptr);
    EXPECT_TRUE(log.Has("Heroic challenge entry skipped")) << "logged";
    // The log names the innermost key, so a bad "/rewardsPacks/1/crystals" is reported as
    // "crystals", while a malformed kill step is reported under its list, "tokensForMobs".
    EXPECT_TRUE(log.Has(c.key)) << "names " << c.key;
  }
  EXPECT_EQ(HeroicChallengeGameEvent::AddEvent(Json::array()), nullptr) << "no object";
}

// A reward takes one currency even when the keys of two are present. The first two cases fix part
// of the order: gold wins over crystals, and ingots win over crystals although crystals stand
// first in the text.
TEST_F(HeroicChallenge, EachRewardKindReadsByTheFirstKeyOfItsTrack) {
  const core::Item* item = core::ItemsMap::Get().GetByID(13);
  ASSERT_NE(item, nullptr);
  const struct {
    const char* reward;
    bool paid;  // read as the pass track's reward, else as the free one
    std::function<void(const progression::BPReward&)> check;
  } cases[] = {
      {R"({"gold": 100, "crystals": 5})", false, [](const auto& r) { EXPECT_EQ(r.gold, 100); EXPECT_EQ(r.crystals, 0); }},
      {R"({"crystals": 5, "ingots": 2})", false, [](const auto& r) { EXPECT_EQ(r.ingots, 2); EXPECT_EQ(r.crystals, 0); }},
      {R"({"crystals": 5})", true, [](const auto& r) { EXPECT_EQ(r.crystals, 5); }},
      {R"({"items": {"type": "weapon", "quality": "rare", "count": 2}})", false, [](const auto& r) {
         EXPECT_EQ(r.items.itemType, core::ItemType::weapon);
         EXPECT_EQ(r.items.itemsCount, 2);
         EXPECT_EQ(r.items.icon, "BattlePass/RandomItemsIcons/random rare staff");
       }},
      {R"({"items": {"type": "necklace", "quality": "epic", "count": 1}})", true,
       [](const auto& r) { EXPECT_EQ(r.items.icon, "BattlePass/RandomItemsIcons/random epic necklace"); }},
      {R"({"items": {"type": "ring", "quality": "common", "count": 1}})", false, [](const auto& r) {
         EXPECT_EQ(r.items.itemQuality, core::ItemQuality::common);
         EXPECT_EQ(r.items.icon, "");
       }},
      {R"({"hero": {"name": "tkMage"}})", false, [](const auto& r) {
         EXPECT_EQ(r.heroConfig, nullptr) << "the free track has no heroes";
         EXPECT_FALSE(r.isUnique);
       }},
      {R"({"item": {"itemId": 13}})", true, [item](const auto& r) {
         EXPECT_EQ(r.items.item, item);
         EXPECT_EQ(r.buttonIcon, item->battlePassButtonIcon);
       }},
      {R"({"item": {"itemId": 999999}})", true, [](const auto& r) { EXPECT_EQ(r.items.item, nullptr); }},
      {R"({"goldItem": 1})", true, [](const auto& r) { EXPECT_TRUE(r.isUnique && r.isGoldItem); }},
      {R"({"hero": {"name": "tkNobody"}})", true, [](const auto& r) {
         // The unique flag follows from the kind of reward, not from the lookup, so it is set
         // although no hero has this name. Code that handles a unique reward must therefore cope
         // with a null heroConfig.
         EXPECT_TRUE(r.isUnique);
         EXPECT_EQ(r.heroConfig, nullptr);
       }},
      {R"({"skin": {"name": "tkMage", "skinName": "tkMageWinterSkin"}})", true, [](const auto& r) {
         // ASSERT returns from this lambda only, which is enough to guard the dereferences after
         // it.
         ASSERT_NE(r.heroConfig, nullptr);
         EXPECT_EQ(r.heroConfig->heroName, "tkMage");
         EXPECT_EQ(r.skinName, "tkMageWinterSkin");
         EXPECT_FALSE(r.isUnique) << "a skin is not featured";
       }},
      {R"({"skin": {"name": "tkNobody", "skinName": "tkMageWinterSkin"}})", true, [](const auto& r) {
         // The skin name is taken over only once its hero is found, so a known skin with an
         // unknown hero leaves both fields unset.
         EXPECT_EQ(r.heroConfig, nullptr);
         EXPECT_EQ(r.skinName, "");
       }},
      {R"({"chest": "NoSuchChest"})", true, [](const auto& r) { EXPECT_EQ(r.chest, nullptr); }},
      {R"({})", false, [](const auto& r) { EXPECT_EQ(r.gold + r.crystals + r.ingots, 0); EXPECT_EQ(r.chest, nullptr); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reward);
    // Both tracks hold the same reward, so a difference between free and paid results comes from
    // the parser called, not from the JSON.
    const Json tier{{"tokensCost", 10}, {"freeReward", Json::parse(c.reward)}, {"battlepassReward", Json::parse(c.reward)}};
    const engine::DataReader reader(tier, "test");
    progression::BPRewardContent content;
    if (c.paid) {
      eventmodes::challenge_entry::AddBattlePassReward(reader, content);
      c.check(content.battlepassReward);
    } else {
      eventmodes::challenge_entry::AddFreeReward(reader, content);
      c.check(content.freeReward);
    }
  }
}

TEST_F(HeroicChallenge, OnlyTheTimeModesUnlockOpensItForGood) {
  testing_support::LoadStore("a", {{"HeroicChallengeUnlocked", 0}});
  engine::GameObject::Create("NetworkPrefs").AddComponent<backend::NetworkPrefs>();
  auto& heroic = engine::GameObject::Create("Controllers").AddComponent<HeroicChallengeGameEvent>();
  core::GlobalEventManager& bus = core::GlobalEventManager::Get();
  // The component takes its stored state on this event, so it is sent before the mode unlocks,
  // which then act on a loaded 0.
  bus.GetEvent<core::LoginNetPrefsReadyEvent>().Publish();
  for (const run::GameModeType mode : {run::GameModeType::adventure, run::GameModeType::hard, run::GameModeType::expedition,
                                       run::GameModeType::survival, run::GameModeType::gameEvents, run::GameModeType::trials}) {
    bus.GetEvent<run::OnGameModeUnlockEvent>().Publish(mode);
  }
  EXPECT_FALSE(heroic.IsUnlocked());
  // The flag in memory and the stored value are checked separately: a wrong write here would open
  // the event at the next login.
  EXPECT_EQ(backend::NetworkPrefs::GetInt(HeroicChallengeGameEvent::kUnlockedKey), 0);
  bus.GetEvent<run::OnGameModeUnlockEvent>().Publish(run::GameModeType::time);
  EXPECT_TRUE(heroic.IsUnlocked());
  EXPECT_EQ(backend::NetworkPrefs::GetInt(HeroicChallengeGameEvent::kUnlockedKey), 1);
}

TEST_F(HeroicChallenge, TheStoredUnlockIsReadAtLogin) {
  // The key is spelled out instead of taken from kUnlockedKey, so changing the constant, which
  // would lose unlocks already stored, fails here.
  testing_support::LoadStore("a", {{"HeroicChallengeUnlocked", 1}});
  engine::GameObject::Create("NetworkPrefs").AddComponent<backend::NetworkPrefs>();
  auto& heroic = engine::GameObject::Create("Controllers").AddComponent<HeroicChallengeGameEvent>();
  // The stored 1 has no effect yet: creating the component does not load the flag, so code that
  // asks before the login event sees a locked mode.
  EXPECT_FALSE(heroic.IsUnlocked());
  core::GlobalEventManager::Get().GetEvent<core::LoginNetPrefsReadyEvent>().Publish();
  EXPECT_TRUE(heroic.IsUnlocked());
}

}  // namespace
