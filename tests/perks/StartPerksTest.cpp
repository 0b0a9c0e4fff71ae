/*
 * Applies single start perks directly to a hero and checks the stats, health, owned perks and
 * saved gold they leave behind. Most tests use a hero built by hand in a world without a room. The
 * crit damage test needs a room of one client, because that bonus is also written to a player
 * property.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/bots/Bot.h"
#include "src/net/connection/PhotonPlayerExtensions.h"
#include "src/perks/AddBaseParamValueStartPerk.h"
#include "src/perks/AmplifyEffectsPerk.h"
#include "src/perks/CardsOpen.h"
#include "src/perks/SaveGoldStartPerk.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/stats/PerkType.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/RoomFixture.h"
#include "tests/support/TestWorld.h"

namespace {

using player::PerkType;

// A hero of 100 hit points, 40 of them left, 5 speed and a cast speed of 0.2, not on the network.
struct StartPerks : ::testing::Test {
  StartPerks() {
    testing_support::LoadStore("a");
    hero.AddComponent<player::PlayerPerks>();
    auto& params = hero.AddComponent<player::PlayerParams>();
    params.maxHp.baseValue = 100;
    // The full value is worked out anew once the base is set, as the tests read the stat through
    // GetValue.
    params.maxHp.UpdateFullVal();
    params.speed.baseValue = 5;
    params.speed.UpdateFullVal();
    params.SetCastSpeed(0.2f);
    // Health comes last, when the maximum of 100 is in place.
    hero.AddComponent<player::PlayerHealth>().SetHealth(40);
  }
  player::PlayerParams& Params() { return *hero.GetComponent<player::PlayerParams>(); }

  // Built in this order before the constructor body runs: the hero has to be created inside the
  // client's scope.
  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  engine::GameObject& hero = engine::GameObject::Create("Hero");
};

TEST_F(StartPerks, ACastSpeedMultiplierAloneChangesOnlyCastSpeedAndRefillsHealth) {
  perks::AddBaseParamValueStartPerk perk;
  perk.castSpeedMult = 0.5f;
  perk.Impact(hero);
  // The multiplier is a share added on top: 0.2 raised by half is 0.3.
  EXPECT_FLOAT_EQ(Params().castSpeed().GetValue(), 0.3f);
  EXPECT_FLOAT_EQ(Params().maxHp.GetValue(), 100.0f);
  EXPECT_FLOAT_EQ(Params().speed.GetValue(), 5.0f);
  EXPECT_FLOAT_EQ(Params().skillPower.GetValue(), 0.0f);
  EXPECT_EQ(hero.GetComponent<player::PlayerHealth>()->health(), 100);
  // The argument scales the shown value: 0.5 taken twice is 1, written as 100%.
  EXPECT_EQ(perk.GetValueForDescription(2), "100%");
}

TEST_F(StartPerks, AnAmplifyingPerkTakenTwiceLeavesOnePerkOfTheSum) {
  auto perk = std::make_shared<perks::AmplifyEffectsPerk>();
  perk->perkValue = 0.1f;
  perk->perkType = PerkType::add_exp;
  perk->Impact(hero);
  perk->Impact(hero);
  auto& owned = *hero.GetComponent<player::PlayerPerks>();
  EXPECT_FLOAT_EQ(owned.GetPerkValue(PerkType::add_exp), 0.2f);
  // One removal must leave nothing; a second entry of the same type would still be found below.
  owned.RemovePerk(PerkType::add_exp);
  EXPECT_FALSE(owned.HavePerk(PerkType::add_exp)) << "one entry, not two";

  const auto stronger = perk->GetAmplifiedPerk(0.05f);
  EXPECT_FLOAT_EQ(stronger->GetValue(), 0.15f);
  EXPECT_FLOAT_EQ(perk->GetValue(), 0.1f) << "the asset is not changed";
  const auto plain = std::make_shared<perks::CardsOpen>();
  // Compares the pointers, so the very same object has to come back.
  EXPECT_EQ(plain->GetAmplifiedPerk(0.5f), plain) << "a perk that does not amplify is its own copy";
}

TEST_F(StartPerks, SavedGoldIsCappedByTheTalentLevel) {
  perks::SaveGoldStartPerk perk;
  perk.goldValues = {100, 250, 500};
  struct Case {
    int level;
    int expected;  // -1: nothing stored
  };
  // Levels count from 1: level 2 reads the second cap, 250, and level 3 the third, 500. Levels 0
  // and 4 lie outside the three values and store nothing. The 1000 offered is above every cap.
  for (const Case c : {Case{0, -1}, Case{4, -1}, Case{2, 250}, Case{3, 500}}) {
    // Each row starts from a freshly loaded store, so gold saved by another row cannot pass for
    // its result.
    testing_support::LoadStore("a");
    perk.SaveGold(1000, c.level);
    if (c.expected < 0) {
      EXPECT_FALSE(backend::NetworkPrefs::HasKey("SavedGold")) << "level " << c.level;
    } else {
      EXPECT_EQ(backend::NetworkPrefs::GetInt("SavedGold"), c.expected) << "level " << c.level;
    }
  }
  // The store still holds 500 from the last row: a smaller amount under the cap replaces it and is
  // neither added nor ignored.
  perk.SaveGold(120, 3);
  EXPECT_EQ(backend::NetworkPrefs::GetInt("SavedGold"), 120);
}

// An item's crit damage bonus is also added to the local player's property, which the room reads;
// a bot hero's leaves the property alone.
TEST(CritDamageStartPerk, AddsToTheLocalPlayersPropertyForItsOwnHeroOnly) {
  testing_support::RoomFixture room(1);
  room.Gather("crit", {}, 1);
  engine::ContextScope scope(room.ctx(0));
  perks::AddBaseParamValueStartPerk perk;
  perk.critDamageAdd = 0.25f;
  engine::GameObject& hero = engine::GameObject::Create("Hero");
  hero.AddComponent<player::PlayerParams>();
  engine::GameObject& bot = engine::GameObject::Create("Bot");
  bot.AddComponent<player::PlayerParams>();
  bot.AddComponent<bots::Bot>();
  auto held = [] {
    return net::PhotonPlayerExtensions::Get<float>(realtime::RealtimeClient::Get().localPlayer(), net::PlayerProperty::addCritDamage);
  };
  perk.Impact(hero);
  // The property is waited for, so the second bonus is added to a 0.25 already held.
  ASSERT_TRUE(room.RunUntil([&] { return held() == 0.25f; }));
  perk.Impact(hero);
  perk.Impact(bot);
  // Gives a wrong bonus from the bot time to show: it would make 0.75 instead of 0.5.
  room.world.RunFor(0.5);
  EXPECT_FLOAT_EQ(held(), 0.5f);
  EXPECT_EQ(perk.GetValueForDescription(2), "0.5");
}

}  // namespace
