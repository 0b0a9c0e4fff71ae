/*
 * Pins the arithmetic and the choices behind the trials difficulty estimate: health and damage per
 * second from a hero and items, item scores, the best items of a kind and the strongest hero. Most
 * tests call static functions with heroes and items built in place, so the expected numbers can be
 * worked out by hand. The last test goes through the component instead, which takes its hero and
 * items from the controllers and leaves its choice readable in hero() and items().
 */
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/backend/store/NetworkPrefsState.h"
#include "src/core/data/CastProjectileSkillDescription.h"
#include "src/core/data/Item.h"
#include "src/core/data/ItemsMap.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/heroes/HeroesController.h"
#include "src/items/ItemData.h"
#include "src/items/ItemsController.h"
#include "src/progression/BattlePassEvents.h"
#include "src/modes/trials/TrialsModeDifficultCalculator.h"
#include "src/modes/trials/TrialsModeItemsScoreTable.h"
#include "src/player/roster/HeroData.h"
#include "tests/support/TestItems.h"
#include "tests/support/TestWorld.h"

namespace {

using core::ItemQuality;
using core::ItemType;
using modes::TrialsModeDifficultCalculator;
using modes::TrialsModeItemsScoreTable;

// Definitions outlive the owned copies that point at them.
class Catalogue {
 public:
  // IDs count up from 1 in the order of adding, and the expected id lists below rely on that.
  core::Item& Add(ItemType type, ItemQuality quality = ItemQuality::common) {
    core::Item& item = items_.emplace_back();
    item.ID = static_cast<int>(items_.size());
    item.itemType = type;
    item.itemQuality = quality;
    item.name = "item" + std::to_string(item.ID);
    return item;
  }
  static items::ItemData Own(const core::Item& item) {
    items::ItemData owned;
    owned.id = item.ID;
    owned.itemConfig = &item;
    return owned;
  }

 private:
  // A deque keeps references to its elements valid when more are added at the end. A vector could
  // move them and leave itemConfig and the returned references dangling.
  std::deque<core::Item> items_;
};

// The order is health, defence, damage, crit chance, so Hero(0, 0, 100) sets damage alone. Other
// fields keep their defaults.
player::HeroData Hero(float health, float defence, float damage = 0, float crit = 0) {
  player::HeroData hero;
  hero.health = health;
  hero.defence = defence;
  hero.damage = damage;
  hero.critChance = crit;
  return hero;
}

// "WolfCompanion" adds a pet in the shipped perk table; the others do not.
struct HealthCase {
  const char* name;
  float defence;
  // Each pair becomes one owned necklace with its perk and perk2, so the length of the list is the
  // number of items.
  std::vector<std::pair<std::string, std::string>> itemPerks;
  int expected;
};

TEST(TrialsEstimate, HealthFollowsDefenceAndCountedPerks) {
  // Defence 100 adds half of the health, 1000 + 500 = 1500. A counted perk adds 3%, so one gives
  // 1030 and two give 1060, whether they sit on one item or not.
  const std::vector<HealthCase> cases = {
      {"no items, no defence", 0, {}, 1000},
      {"no items, defence 100", 100, {}, 1500},
      {"one item with one perk", 0, {{"ThickSkin", ""}}, 1030},
      {"a pet perk is not counted", 0, {{"WolfCompanion", "ThickSkin"}}, 1030},
      {"two perks count twice", 0, {{"ThickSkin", "SharpBlades"}}, 1060},
      {"only a pet perk", 0, {{"", "WolfCompanion"}}, 1000},
  };
  for (const HealthCase& row : cases) {
    Catalogue catalogue;
    std::vector<items::ItemData> owned;
    for (const auto& [perk, perk2] : row.itemPerks) {
      core::Item& item = catalogue.Add(ItemType::necklace);
      item.perk = perk;
      item.perk2 = perk2;
      owned.push_back(Catalogue::Own(item));
    }
    EXPECT_EQ(TrialsModeDifficultCalculator::GetHealth(Hero(1000, row.defence), owned), row.expected) << row.name;
  }
}

// The numbers tell the orders apart: applying the percentage before the chest's flat 200 would
// give 1000 x 1.5 + 200 = 1700, and 2550 after defence. The hero has no defence here, so the last
// step also shows that an item's defence counts.
TEST(TrialsEstimate, HealthAddsItemStatsBeforePercentAndDefence) {
  Catalogue catalogue;
  core::Item& chest = catalogue.Add(ItemType::chest);
  chest.health = 200;
  chest.defence = 100;
  core::Item& ring = catalogue.Add(ItemType::ring);
  ring.healthPercent = 0.5f;
  // (1000 + 200) x 1.5 = 1800, then defence 100 adds 100 / 200 of it: 2700.
  EXPECT_EQ(TrialsModeDifficultCalculator::GetHealth(Hero(1000, 0), {Catalogue::Own(chest), Catalogue::Own(ring)}), 2700);
}

TEST(TrialsEstimate, DpsUsesTheWeaponCooldownAndKeepsCastingWithFullAttackSpeed) {
  // With no weapon the interval between casts is 0.55 s, which makes about 181.8 damage per
  // second.
  EXPECT_FLOAT_EQ(TrialsModeDifficultCalculator::GetDPS(Hero(0, 0, 100), {}), 100.0f / 0.55f);

  Catalogue catalogue;
  // The weapon keeps a plain pointer to this skill, so it has to stay alive until GetDPS has
  // returned.
  skills::CastProjectileSkillDescription skill;
  skill.cd = 0.5;
  core::Item& weapon = catalogue.Add(ItemType::weapon);
  weapon.baseDamage = 50;
  weapon.damagePercent = 0.5f;
  weapon.projectileSkill = &skill;
  // (100 + 50) x 1.5 = 225 over the weapon's 0.5 s.
  EXPECT_FLOAT_EQ(TrialsModeDifficultCalculator::GetDPS(Hero(0, 0, 100), {Catalogue::Own(weapon)}), 450.0f);

  // Attack speed shortens the 0.55 s interval, but not below a tenth of it. 0.5 gives 0.275 s,
  // while 1.0 would give 0 and 1.5 a negative interval, so both end at 0.055 s, about 1818 damage
  // per second.
  for (const float attackSpeed : {0.5f, 1.0f, 1.5f}) {
    core::Item& gloves = catalogue.Add(ItemType::earring);
    gloves.attackSpeed = attackSpeed;
    const float dps = TrialsModeDifficultCalculator::GetDPS(Hero(0, 0, 100), {Catalogue::Own(gloves)});
    // Without the lower limit, 1.0 would divide by zero and 1.5 would give negative damage.
    EXPECT_TRUE(std::isfinite(dps) && dps > 0) << attackSpeed << " gives " << dps;
    const float castSpeed = std::max(0.55f - 0.55f * attackSpeed, 0.55f * 0.1f);
    EXPECT_FLOAT_EQ(dps, 100.0f / castSpeed) << attackSpeed;
  }
}

TEST(TrialsEstimate, DpsAddsCritsAndPerks) {
  Catalogue catalogue;
  core::Item& earring = catalogue.Add(ItemType::earring);
  // The hero's own crit chance is 0, so the whole crit part comes from the item: 210 / 0.55 is
  // about 381.8, and the perk lifts it to about 393.3.
  earring.crit = 1;
  earring.addCritDamage = 10;
  earring.perk = "ThickSkin";
  // ((1 + 1) x 100 + 1 x 10) / 0.55, then 3% for the perk.
  const float base = 210.0f / 0.55f;
  EXPECT_FLOAT_EQ(TrialsModeDifficultCalculator::GetDPS(Hero(0, 0, 100), {Catalogue::Own(earring)}), base + base * 0.03f);
}

TEST(TrialsEstimate, ItemScoreTakesTheFirstRowOfTheQuality) {
  TrialsModeItemsScoreTable table;
  // A score is the row's first number plus its second times the argument: 10 + 2 x 3 = 16 for rare
  // and 5 + 0 x 7 = 5 for epic. The second rare row would give 99 + 99 x 3 = 396, so reading it
  // could not go unnoticed.
  table.itemsPointsTable = {{ItemQuality::rare, 10, 2}, {ItemQuality::rare, 99, 99}, {ItemQuality::epic, 5, 0}};
  EXPECT_EQ(table.GetItemScore(ItemQuality::rare, 3), 16);
  EXPECT_EQ(table.GetItemScore(ItemQuality::epic, 7), 5);
  EXPECT_EQ(table.GetItemScore(ItemQuality::legendary, 7), 0);
}

// Scores: common 3, rare 4, epic 5; legendary has no row and scores 0.
struct PickCase {
  const char* name;
  std::vector<std::pair<ItemType, ItemQuality>> owned;
  // The ids are positions in the owned list, counted from 1, in the order GetBestItems returns
  // them.
  std::vector<int> expectedIds;
};

TEST(TrialsEstimate, BestItemsPerKind) {
  TrialsModeItemsScoreTable table;
  table.itemsPointsTable = {{ItemQuality::common, 3, 0}, {ItemQuality::rare, 4, 0}, {ItemQuality::epic, 5, 0}};
  const auto ring = ItemType::ring;
  // In the ring rows, a ring that scores at least as much as the best so far goes in front of the
  // ones already taken: 3 then 5 gives {2, 1}, while after a 5 the 3 and the 4 are dropped. A
  // weapon has to score strictly more than the current best, which starts out of reach for a score
  // of 0. In the last row id 5 is absent because its type is none, although its epic quality
  // scores highest.
  const std::vector<PickCase> cases = {
      {"rings 5, 3, 4: the later ones stay below the best", {{ring, ItemQuality::epic}, {ring, ItemQuality::common}, {ring, ItemQuality::rare}}, {1}},
      {"rings 3, 5: both", {{ring, ItemQuality::common}, {ring, ItemQuality::epic}}, {2, 1}},
      {"rings 5, 5: both, the later first", {{ring, ItemQuality::epic}, {ring, ItemQuality::epic}}, {2, 1}},
      {"an unscored ring is still a ring", {{ring, ItemQuality::legendary}}, {1}},
      {"an unscored weapon is never chosen", {{ItemType::weapon, ItemQuality::legendary}}, {}},
      {"equal weapons keep the earlier, a better one replaces it",
       {{ItemType::weapon, ItemQuality::rare}, {ItemType::weapon, ItemQuality::rare}, {ItemType::weapon, ItemQuality::epic}}, {3}},
      {"kinds in the order weapon, chest, rings, earring, necklace",
       {{ItemType::necklace, ItemQuality::common}, {ItemType::earring, ItemQuality::common}, {ring, ItemQuality::common},
        {ItemType::chest, ItemQuality::common}, {ItemType::none, ItemQuality::epic}, {ItemType::weapon, ItemQuality::common}},
       {6, 4, 3, 2, 1}},
  };
  for (const PickCase& row : cases) {
    // A new catalogue for each row starts the ids at 1 again.
    Catalogue catalogue;
    std::vector<items::ItemData> owned;
    for (const auto& [type, quality] : row.owned) owned.push_back(Catalogue::Own(catalogue.Add(type, quality)));
    std::vector<int> ids;
    for (const items::ItemData& item : TrialsModeDifficultCalculator::GetBestItems(owned, table)) ids.push_back(item.id);
    EXPECT_EQ(ids, row.expectedIds) << row.name;
  }
}

TEST(TrialsEstimate, BestHeroIsTheFirstOfTheHighestPower) {
  player::HeroData weak, strongA, strongB;
  strongA.powerLevel = 3;
  strongB.powerLevel = 3;
  // Both strong heroes have power 3, and comparing addresses shows which of them was returned.
  EXPECT_EQ(TrialsModeDifficultCalculator::GetBestHero({&weak, &strongA, &strongB}), &strongA);
  player::HeroData other;
  EXPECT_EQ(TrialsModeDifficultCalculator::GetBestHero({&weak, &other}), &weak) << "none above 0: the first";
  // An empty roster gives null, so a caller has to check the result before using it.
  EXPECT_EQ(TrialsModeDifficultCalculator::GetBestHero({}), nullptr);
}

// The entry points read the owned items and the roster: the worn chest for the current estimate, the
// better chest in the bag for the best one.
TEST(TrialsEstimate, TheEntryPointsTakeTheWornItemsOrTheBestOwnedOnes) {
  testing_support::TestWorld world{1};
  engine::ContextScope scope{world.client(0)};
  engine::ClientStatic<backend::NetworkPrefsState>().isReady = true;
  core::Item worn = testing_support::MakeItem(1, ItemQuality::common);
  worn.itemType = ItemType::chest;
  worn.health = 100;
  core::Item better = testing_support::MakeItem(2, ItemQuality::epic);
  better.itemType = ItemType::chest;
  better.health = 500;
  const core::ItemsMap catalogue{{worn, better}};
  // Slot 0 marks the first chest as worn and slot -1 leaves the second in the bag. The ids 1 and 2
  // are the ones items() reports further down.
  backend::NetworkPrefs::SetString(
      "Items", R"([{"itemName":"tkTestItem1","exp":0,"equipedSlot":0,"id":1},{"itemName":"tkTestItem2","exp":0,"equipedSlot":-1,"id":2}])");
  backend::NetworkPrefs::SetString("tkNinja", R"({"level":0,"power":0,"perk1Level":0,"perk2Level":0,"points":0,"isOnPlayer":1})");
  engine::GameObject& controllers = engine::GameObject::Create("Controllers");
  controllers.AddComponent<items::ItemsController>().set_catalogue(&catalogue);
  controllers.AddComponent<heroes::HeroesController>();
  // Published after the strings are stored and both controllers are added, so whatever they load
  // on this event is already in place.
  core::GlobalEventManager::Get().GetEvent<progression::OnBattlePassDataReadyEvent>().Publish();
  ASSERT_NE(heroes::HeroesController::Get()->GetCurrentHeroData(), nullptr);

  TrialsModeItemsScoreTable table;
  table.itemsPointsTable = {{ItemQuality::common, 1, 0}, {ItemQuality::epic, 5, 0}};
  auto& calculator = controllers.AddComponent<TrialsModeDifficultCalculator>();
  // The table decides the best-items choice below: the epic chest scores 5 against 1 for the
  // common one.
  calculator.set_itemsScoreTable(&table);

  const auto [currentHealth, currentDps] = calculator.GetCurrentPlayerHealthAndDPS();
  ASSERT_TRUE(calculator.hero().has_value());
  // Copied, so that the later call on the calculator cannot change the hero used for the expected
  // values.
  const player::HeroData hero = *calculator.hero();
  EXPECT_EQ(hero.heroName(), heroes::HeroesController::Get()->GetCurrentHeroData()->heroName());
  EXPECT_EQ(currentHealth, TrialsModeDifficultCalculator::GetHealth(hero, {Catalogue::Own(worn)}));
  ASSERT_EQ(calculator.items().size(), 1u);
  EXPECT_EQ(calculator.items()[0].id, 1);
  EXPECT_GT(currentDps, 0.0f);

  const auto [bestHealth, bestDps] = calculator.GetBestPlayerHealthAndDPS();
  // The hero is the same for both estimates, so only the chest's health, 500 against 100, sets
  // them apart.
  EXPECT_EQ(bestHealth, TrialsModeDifficultCalculator::GetHealth(hero, {Catalogue::Own(better)}));
  EXPECT_GT(bestHealth, currentHealth);
  // Still one item: the second call replaces the earlier choice and does not add to it.
  ASSERT_EQ(calculator.items().size(), 1u);
  EXPECT_EQ(calculator.items()[0].id, 2);
  EXPECT_FLOAT_EQ(bestDps, currentDps) << "a chest adds no damage";
}

}  // namespace
