/*
 * Checks how the atlas turns card databases and an account's stored values into card states, and
 * how its queries answer from them. The fixture loads the store first, then builds the databases
 * and the controller, and Login publishes the event on which the controller reads and writes the
 * states. The tests compare two views of a state: the number stored under a kind prefix plus the
 * card's name, and the answer of a query. A state is 0 for closed, 1 for open and 2 for known. The
 * last test stands apart from the fixture and loads a database from JSON.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Random.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/data/BossCard.h"
#include "src/core/data/CardsDataBase.h"
#include "src/core/data/GameEffect.h"
#include "src/core/data/ItemCard.h"
#include "src/core/data/MobCard.h"
#include "src/core/data/SkillDescription.h"
#include "src/core/data/SpellCard.h"
#include "src/core/data/StartPerkCard.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/Subscriptions.h"
#include "src/heroes/AtlasController.h"
#include "src/heroes/AtlasEvents.h"
#include "src/perks/HeroStartPerk.h"
#include "src/social/NameEntryEvents.h"
#include "tests/support/BackendScene.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/TestWorld.h"

namespace {

using backend::NetworkPrefs;

// The result keeps its concrete type, so a test can still set the fields of that kind before the
// card goes into a database of base pointers.
template <class C>
std::shared_ptr<C> MakeCard(const std::string& name, core::CardState state, core::Rarity rarity = core::Rarity::regular) {
  auto card = std::make_shared<C>();
  card->name = name;
  card->cardState = state;
  card->rarity = rarity;
  return card;
}

// Two cards of each kind: the first regular and closed by default, the second as each test needs.
struct Atlas : ::testing::Test {
  // The body runs after the member initializers below, so the world and its context scope already
  // exist when the store is loaded. The prefs are what the account had stored before login; the
  // default empty object makes it a new account.
  explicit Atlas(engine::Json prefs = engine::Json::object()) {
    testing_support::LoadStore("a", std::move(prefs));
    auto mob = MakeCard<core::MobCard>("Mob", core::CardState::close);
    mob->mobObject = "Skeleton";
    // EliteSkeleton has no card of its own and can be reached through this list alone.
    mob->sameObjects = {"EliteSkeleton"};
    auto knownMob = MakeCard<core::MobCard>("KnownMob", core::CardState::known);
    knownMob->mobObject = "Archer";
    mobs.cards = {mob, knownMob};
    auto item = MakeCard<core::ItemCard>("Potion", core::CardState::close);
    item->itemGo = "PotionPickup";
    item->itemEffect = &potion;
    item->addInventoryEffect = &potion;
    auto openItem = MakeCard<core::ItemCard>("Bomb", core::CardState::open, core::Rarity::rare);
    openItem->itemGo = "BombPickup";
    openItem->itemEffect = &bomb;
    openItem->addInventoryEffect = &bomb;
    items.cards = {item, openItem};
    auto spell = MakeCard<core::SpellCard>("Fire", core::CardState::open, core::Rarity::rare);
    spell->spell = &fire;
    spells.cards = {spell};
    auto perk = MakeCard<core::StartPerkCard>("Swift", core::CardState::open);
    perk->startPerk = "SwiftPerk";
    auto rarePerk = MakeCard<core::StartPerkCard>("Lucky", core::CardState::close, core::Rarity::rare);
    rarePerk->startPerk = "LuckyPerk";
    startPerks.cards = {perk, rarePerk};
    auto boss = MakeCard<core::BossCard>("Gruk", core::CardState::close);
    boss->bossObject = "GrukBoss";
    boss->bossName = "Gruk the Old";
    bosses.cards = {boss, MakeCard<core::BossCard>("Zul", core::CardState::known)};
    // Perks are tied to cards by name: the first two match the startPerk of a card above, while
    // NoCardPerk matches none.
    swift.name = "SwiftPerk";
    lucky.name = "LuckyPerk";
    unknownPerk.name = "NoCardPerk";
    atlas = &engine::GameObject::Create("Atlas").AddComponent<heroes::AtlasController>();
    // The databases go in by address, which is why they are members of the fixture and not locals
    // of this constructor.
    atlas->SetCards({&mobs, &startPerks, &items, &spells, &bosses, &passives});
    subs.Add<core::CardsEndLoadEvent>(this, &Atlas::OnCardsLoaded);
  }
  void OnCardsLoaded(core::CardsEndLoadEventArgs* const&) { ++loads; }
  void Login() { core::GlobalEventManager::Get().GetEvent<core::LoginNameEnteredEvent>().Publish(); }
  // The downcast holds because bosses is filled with BossCard objects alone. The index is not
  // checked: 0 is Gruk and 1 is Zul.
  const core::BossCard& Boss(int i) const { return static_cast<const core::BossCard&>(*bosses.cards[static_cast<std::size_t>(i)]); }

  testing_support::TestWorld world;
  // Must follow world, since members are initialized in the order of their declaration and this
  // one uses it.
  engine::ContextScope scope{world.client(0)};
  effects::GameEffect potion, bomb, noCardEffect;
  skills::SkillDescription fire, noCardSpell;
  perks::HeroStartPerk swift, lucky, unknownPerk;
  core::CardsDataBase mobs, startPerks, items, spells, bosses, passives;
  heroes::AtlasController* atlas = nullptr;
  int loads = 0;
  // Declared last and so destroyed first, while the counter its callback writes to still exists.
  core::Subscriptions subs;
};

struct OldAccount : Atlas {
  // The potion stored closed, the bomb closed while its asset now says open, the known mob stored closed.
  OldAccount() : Atlas({{"item_card_Potion", 0}, {"item_card_Bomb", 0}, {"mob_card_KnownMob", 0}, {"spell_card_Fire", 2},
                        {"GuildLevel", 7}}) {}
};

TEST_F(Atlas, ANewAccountsLoginWritesEveryCardsDefaultAndTheGuildLevelAndSaysSoOnce) {
  Login();
  EXPECT_EQ(loads, 1);
  const struct {
    const char* key;
    int state;
  } cases[] = {{"mob_card_Mob", 0}, {"mob_card_KnownMob", 2}, {"item_card_Potion", 0}, {"item_card_Bomb", 1},
               {"spell_card_Fire", 1}, {"start_perk_card_Swift", 1}, {"start_perk_card_Lucky", 0},
               {"boss_card_Gruk", 0}, {"boss_card_Zul", 2}, {"GuildLevel", 1}};
  for (const auto& c : cases) {
    // A closed card is stored as 0, so the key is checked as well to show that the 0 was really
    // written.
    EXPECT_TRUE(NetworkPrefs::HasKey(c.key)) << c.key;
    EXPECT_EQ(NetworkPrefs::GetInt(c.key), c.state) << c.key;
  }
}

// The bomb goes from 0 to 1 because its asset is now open. The known mob stays at 0 although its
// asset says known, since mobs are not raised, and the spell stays at 2 although its asset says
// open, which is 1.
TEST_F(OldAccount, ALoginRaisesOnlyItemsAndSpellsNowOpenAndNeverLowersAState) {
  Login();
  EXPECT_EQ(NetworkPrefs::GetInt("item_card_Potion"), 0);
  EXPECT_EQ(NetworkPrefs::GetInt("item_card_Bomb"), 1);
  EXPECT_EQ(NetworkPrefs::GetInt("mob_card_KnownMob"), 0);
  EXPECT_EQ(NetworkPrefs::GetInt("spell_card_Fire"), 2);
  EXPECT_EQ(NetworkPrefs::GetInt("GuildLevel"), 7);
}

TEST_F(OldAccount, QueriesAnswerFromTheStatesOfTheLogin) {
  Login();
  NetworkPrefs::SetInt("item_card_Potion", 1);  // a write behind the atlas's back
  // The answer still comes from the 0 read at login, not from the 1 just written to the store.
  EXPECT_FALSE(atlas->IsItemOpen("PotionPickup"));
  EXPECT_TRUE(atlas->IsItemOpen("BombPickup"));
  EXPECT_TRUE(atlas->IsItemOpen("NoCardPickup")) << "an item without a card is open";
  EXPECT_FALSE(atlas->IsItemOpenForTrader(&potion));
  EXPECT_TRUE(atlas->IsItemOpenForTrader(&noCardEffect));
  EXPECT_TRUE(atlas->IsItemRare(&bomb));
  EXPECT_FALSE(atlas->IsAddInventoryItemRare(&noCardEffect));
  EXPECT_EQ(atlas->GetItemState(&bomb), 1);
  EXPECT_TRUE(atlas->IsSpellOpen(&fire));
  EXPECT_FALSE(atlas->IsSpellOpen(&noCardSpell)) << "a spell without a card is never open";
  EXPECT_TRUE(atlas->CheckSpellRarityChance(&noCardSpell)) << "but passes the roll";

  EXPECT_EQ(atlas->GetMobCard("EliteSkeleton"), mobs.cards[0].get()) << "found through its same objects";
  EXPECT_FALSE(atlas->IsMobOpen("EliteSkeleton"));
  // Archer does have a card, but its stored 0 won over the known state of its asset.
  EXPECT_FALSE(atlas->IsMobOpen("Archer"));

  // Login left the bomb at 1. Two updates end at 2 and not at 3, so known is the highest state an
  // update reaches.
  atlas->UpdateCardState("item_card_Bomb");
  atlas->UpdateCardState("item_card_Bomb");
  EXPECT_EQ(atlas->GetItemState(&bomb), 2);
  EXPECT_EQ(NetworkPrefs::GetInt("item_card_Bomb"), 2);
}

TEST_F(Atlas, StartPerksNeedAnOpenCardAndRareOnesARoll) {
  Login();
  // The first chance is the one for start perks. At 0 it cannot hold back Swift, whose card is
  // regular and needs no roll.
  atlas->SetRareChances(0.0f, 0.5f, 0.5f);
  // Unlike an item, a start perk without a card is refused.
  EXPECT_FALSE(atlas->CanUseStartPerk(unknownPerk));
  EXPECT_FALSE(atlas->CanUseStartPerk(lucky)) << "closed";
  EXPECT_TRUE(atlas->CanUseStartPerk(swift));
  atlas->SetCardState("start_perk_card_Lucky", 1);
  // With the card now open the roll alone decides, and a chance of 1 has to let all twenty tries
  // through.
  atlas->SetRareChances(1.0f, 0.5f, 0.5f);
  for (int i = 0; i < 20; ++i) EXPECT_TRUE(atlas->CanUseStartPerk(lucky));
  EXPECT_TRUE(atlas->IsRareStartPerk(lucky));
  EXPECT_EQ(atlas->GetStartPerkCardState(lucky), 1);
}

TEST_F(Atlas, ARareSpellPassesItsRollAtAboutItsChance) {
  Login();
  // A fixed seed makes the counts the same on each run.
  engine::Random::InitState(5);
  const struct {
    float chance;
    int low, high;  // passes out of 400
  } cases[] = {{1.0f, 400, 400}, {0.5f, 160, 240}, {0.0f, 0, 2}};
  for (const auto& c : cases) {
    atlas->SetRareChances(0.5f, c.chance, 0.5f);
    int passes = 0;
    for (int i = 0; i < 400; ++i) passes += atlas->CheckSpellRarityChance(&fire) ? 1 : 0;
    EXPECT_GE(passes, c.low) << c.chance;
    EXPECT_LE(passes, c.high) << c.chance;
  }
}

TEST_F(Atlas, BossScoresOnlyRiseAndBadIdsAreRefused) {
  Login();
  EXPECT_EQ(atlas->GetBossCardBestScore(Boss(0)), 0);
  // Looked up after the read above, which is what has to leave the key behind.
  EXPECT_TRUE(NetworkPrefs::HasKey("boss_card_Gruk score")) << "a missing score is stored as 0";
  atlas->SetBossCardBestScore(0, 5);
  // The lower score is ignored, so 5 stays; for the second boss below, 2 followed by 3 ends at 3.
  atlas->SetBossCardBestScore(0, 3);
  EXPECT_EQ(atlas->GetBossCardBestScore(0), 5);
  atlas->SetBossCardBestScore(1, 2);
  atlas->SetBossCardBestScore(1, 3);
  EXPECT_EQ(atlas->GetBossCardBestScore(1), 3);

  EXPECT_EQ(atlas->GetBossId("GrukBoss"), 0);
  EXPECT_EQ(atlas->GetBossId("Nobody"), -1);
  core::BossCard stranger;
  EXPECT_EQ(atlas->GetBossId(stranger), -1);
  EXPECT_EQ(atlas->GetBossName(0), "Gruk the Old");
  EXPECT_TRUE(atlas->IsBossKnown(Boss(1)));
  EXPECT_FALSE(atlas->IsBossOpen("GrukBoss"));
  // There are two bosses, so the valid indexes are 0 and 1, and these are the first values past
  // either end.
  for (int bad : {-1, 2}) {
    EXPECT_EQ(atlas->GetBossName(bad), "");
    EXPECT_EQ(atlas->GetBossCardBestScore(bad), 0);
    atlas->SetBossCardBestScore(bad, 9);
  }
}

// A database entry of no card class is left out and logged; the cards round it still load.
TEST(CardsDataBase, AnEntryOfNoCardClassIsSkippedAndLogged) {
  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  // Has to exist before the database is loaded, or the error would go unrecorded.
  testing_support::LogRecord log{world.client(0)};
  const engine::Json json = engine::Json::parse(R"({"cards": [
    {"class": "Card", "name": "First", "cardName": "tkFirst"},
    {"class": "Spaceship", "name": "Odd", "cardName": "tkOdd"},
    {"class": "Card", "name": "Last", "cardName": "tkLast"}]})");
  const core::CardsDataBase db = core::CardsDataBase::FromData(engine::DataReader(json, "atlas/TestCards.json"));
  // Stops the test here on a wrong size, because the next lines index both entries. The skipped
  // entry leaves no gap: Last moves up to index 1.
  ASSERT_EQ(db.cards.size(), 2u);
  EXPECT_EQ(db.cards[0]->name, "First");
  EXPECT_EQ(db.cards[1]->name, "Last");
  ASSERT_EQ(log.Errors().size(), 1u);
  // The message has to name both the asset and the class it did not know, so that the bad entry
  // can be found.
  EXPECT_NE(log.Errors()[0].find("atlas/TestCards.json"), std::string::npos) << log.Errors()[0];
  EXPECT_NE(log.Errors()[0].find("Spaceship"), std::string::npos) << log.Errors()[0];
}

}  // namespace
