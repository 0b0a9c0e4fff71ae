/*
 * Checks how the perks and effects in the Items store are put on a hero when a run starts, and how
 * the perk map is read from JSON. The recording perk, the recording effect and the event handler
 * all write to one list, Calls(), so a single comparison proves both what happened and in which
 * order. That list and heard() are static and outlive a test, which is why SetUp empties them. The
 * level-up pools are checked by the addresses of their entries, not by their contents.
 */
#include <gtest/gtest.h>

#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "src/core/data/GameEffect.h"
#include "src/core/data/LevelUpEffect.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/items/Items.h"
#include "src/perks/HeroStartPerk.h"
#include "src/perks/HeroStartPerksMap.h"
#include "src/perks/AmplifyEffectsPerk.h"
#include "src/perks/LevelUpTables.h"
#include "src/perks/LevelupPanelController.h"
#include "src/perks/PerkApplyEvent.h"
#include "src/perks/RunStartPerks.h"
#include "src/player/stats/PlayerPerks.h"
#include "tests/support/TestWorld.h"

namespace {

// Every call of a slot, in order, as "<asset>@<hero>".
std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}

class RecordingPerk final : public perks::HeroStartPerk {
 public:
  explicit RecordingPerk(std::string asset) { name = std::move(asset); }
  // Impact is const and the perk keeps no record of its own, so the call goes to the shared list.
  void Impact(engine::GameObject& hero) const override { Calls().push_back(name + "@" + hero.name()); }
};

class RecordingEffect final : public effects::GameEffect {
 public:
  explicit RecordingEffect(std::string asset) {
    // Assigns from right to left: effectName takes over the string and name gets a copy, so both
    // hold the asset's name.
    name = effectName = std::move(asset);
    effectDescription = name + "Description";
  }
  void Apply(engine::GameObject& affected, engine::GameObject* affecting, engine::GameObject* owner,
             const std::any& data) const override {
    // True only if the effect came with the hero alone. Anything else adds " with extras" to the
    // line, so an expected "Regen@Hero" also proves that no affecting object, owner or data was
    // passed.
    const bool bare = !affecting && !owner && !data.has_value();
    Calls().push_back(effectName + "@" + affected.name() + (bare ? "" : " with extras"));
  }
};

core::LevelUpEffect Entry(const effects::GameEffect& stats, std::string icon) {
  core::LevelUpEffect entry;
  // Only the address is kept, so the effect must outlive the entry; the tests declare their
  // effects before the tables and stores that use them.
  entry.stats = &stats;
  entry.icon = std::move(icon);
  return entry;
}

class RunStartPerksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Calls().clear();
    // By now the members are built and scope_ has entered client 0, so the handler is subscribed
    // with that client's event manager.
    core::GlobalEventManager::Get().GetEvent<perks::PerkApplyEvent>().Subscribe(
        perks::PerkApplyEvent::Handler::Bind(&Heard));
    heard().clear();
  }

  static std::vector<perks::PerkApplyEventArgs>& heard() {
    static std::vector<perks::PerkApplyEventArgs> list;
    return list;
  }
  // Static, since it is bound as a plain function without a fixture; this is also why its records
  // are kept in static lists.
  static void Heard(const perks::PerkApplyEventArgs& args) {
    heard().push_back(args);
    Calls().push_back("announce " + args.effectName);
  }

  // The order of these members matters: the world comes first, the scope enters its client, and
  // only then is the hero created there. They are torn down the other way round.
  testing_support::TestWorld world_;
  engine::ContextScope scope_{world_.client(0)};
  // The lambda is called on the spot, so the hero already carries PlayerPerks when a test body
  // starts.
  engine::GameObject& hero_ = [] () -> engine::GameObject& {
    engine::GameObject& hero = engine::GameObject::Create("Hero");
    hero.AddComponent<player::PlayerPerks>();
    return hero;
  }();
};

// With no store in the world, Apply must return quietly: the counter stays at 4 and no perk name
// is written.
TEST_F(RunStartPerksTest, WithoutAnItemsStoreNothingHappens) {
  int perkCounter = 4;
  perks::RunStartPerks::Apply(hero_, perkCounter);
  EXPECT_EQ(perkCounter, 4);
  EXPECT_TRUE(Calls().empty());
  EXPECT_TRUE(hero_.GetComponent<player::PlayerPerks>()->perksNames().empty());
}

TEST_F(RunStartPerksTest, PerksThenEffectsInListOrder) {
  const RecordingEffect regen("Regen");
  const RecordingEffect haste("Haste");
  const RecordingEffect unrelated("Unrelated");
  // A stackable perk is two entries of one effect; the newcomer pool lists one of them.
  perks::LevelUpTables tables;
  tables.full.levlUpEffects = {Entry(regen, "R"), Entry(unrelated, "U"), Entry(regen, "R")};
  tables.newcomer.levlUpEffects = {Entry(unrelated, "U"), Entry(regen, "R")};
  // The pools are expected to point into this list, so it must not grow or be replaced after the
  // panel has its tables.
  const auto& table = tables.full.levlUpEffects;
  engine::GameObject& panel = engine::GameObject::Create("LevelupPanel");
  // Inactive while the controller is added, so that it first becomes active with its tables
  // already set.
  panel.SetActive(false);
  panel.AddComponent<perks::LevelupPanelController>().set_tables(&tables);
  panel.SetActive(true);

  auto& store = engine::GameObject::Create("Items").AddComponent<items::Items>();
  store.AddPerk(std::make_shared<RecordingPerk>("ThickSkin"));
  store.AddPerk(std::make_shared<RecordingPerk>("SharpBlades"));
  store.AddGameEffect(Entry(regen, "RegenIcon"));
  store.AddGameEffect(Entry(haste, "HasteIcon"));  // not in the level-up table

  // The count starts at 2 to show that numbering goes on from the given value: the perks take 2
  // and 3 and the counter ends at 4. Effects take no number.
  int perkCounter = 2;
  perks::RunStartPerks::Apply(hero_, perkCounter);

  // Perks come first and are not announced; each effect is announced just before it is applied.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"ThickSkin@Hero", "SharpBlades@Hero", "announce Regen", "Regen@Hero",
                                               "announce Haste", "Haste@Hero"}));
  EXPECT_EQ(perkCounter, 4);
  const auto& names = hero_.GetComponent<player::PlayerPerks>()->perksNames();
  EXPECT_EQ(names, (std::map<int, std::string>{{2, "ThickSkin"}, {3, "SharpBlades"}}));
  ASSERT_EQ(heard().size(), 2u);
  EXPECT_EQ(heard()[0].effectDescription, "RegenDescription");
  EXPECT_EQ(heard()[0].icon, "RegenIcon");
  EXPECT_EQ(heard()[1].icon, "HasteIcon");
  // An effect brought along from the store is not announced as new.
  for (const auto& args : heard()) EXPECT_FALSE(args.isNew);

  // One copy of the stackable perk is taken; the effect the table lacks changes no pool.
  EXPECT_EQ(perks::LevelupPanelController::applyedEffects(), (perks::LevelupPanelController::Entries{&table[0]}));
  // Regen stands at 0 and 2 in the table. Taking it once uses up entry 0 and leaves entry 2 to be
  // offered again.
  EXPECT_EQ(perks::LevelupPanelController::levelUpEffects(), (perks::LevelupPanelController::Entries{&table[1], &table[2]}));
  // The newcomer pool also points into the full table, though the newcomer list has entries of its
  // own. It listed Regen once, so only the unrelated effect is left.
  EXPECT_EQ(perks::LevelupPanelController::newbieEffects(), (perks::LevelupPanelController::Entries{&table[1]}));
}

TEST_F(RunStartPerksTest, WithoutALevelUpPanelEffectsStillApply) {
  const RecordingEffect regen("Regen");
  auto& store = engine::GameObject::Create("Items").AddComponent<items::Items>();
  store.AddGameEffect(Entry(regen, "RegenIcon"));
  store.AddGameEffect(core::LevelUpEffect{});  // an entry without its effect is skipped
  int perkCounter = 0;
  perks::RunStartPerks::Apply(hero_, perkCounter);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"announce Regen", "Regen@Hero"}));
  // Regen was applied to the hero, yet nothing is listed as taken, as there is no panel to keep
  // the pools.
  EXPECT_TRUE(perks::LevelupPanelController::applyedEffects().empty());
}

TEST(HeroStartPerksMap, FindsByAssetNameAndRejectsBrokenEntries) {
  // The first two perks name no class and still load; Greed names one, whose own fields are then
  // read as well.
  const engine::Json good = engine::Json::parse(R"({"perks": [
      {"name": "ThickSkin", "perkNameLocalizationKey": "tkPerkThickSkin"},
      {"name": "Fortune", "perkNameLocalizationKey": "tkPerkFortune"},
      {"name": "Greed", "perkNameLocalizationKey": "tkPerkGreed", "class": "AmplifyEffectsPerk",
       "perkValue": 0.25, "perkType": "add_gold_from_coins"}]})");
  const auto map = engine::DataReader(good, "p.json").As<perks::HeroStartPerksMap>();
  const auto* greed = dynamic_cast<const perks::AmplifyEffectsPerk*>(map.Find("Greed"));
  ASSERT_NE(greed, nullptr) << "a perk reads as the class it names";
  EXPECT_EQ(greed->perkType, player::PerkType::add_gold_from_coins);
  EXPECT_EQ(greed->GetValue(), 0.25f);
  ASSERT_NE(map.Find("Fortune"), nullptr);
  EXPECT_EQ(map.Find("Fortune")->perkNameLocalizationKey, "tkPerkFortune");
  // The lookup minds upper and lower case, and an unknown name gives null.
  EXPECT_EQ(map.Find("fortune"), nullptr);

  struct Case {
    const char* json;
    // The path the error must report, with places counted from 0. Of two perks with the same name
    // the second is blamed, hence perks[1].name in the first row.
    const char* field;
  };
  const Case cases[] = {
      {R"({"perks": [{"name": "A", "perkNameLocalizationKey": "a"}, {"name": "A", "perkNameLocalizationKey": "b"}]})",
       "perks[1].name"},
      {R"({"perks": [{"name": "A"}]})", "perks[0].perkNameLocalizationKey"},
      {R"({"perks": [{"name": "", "perkNameLocalizationKey": "a"}]})", "perks[0].name"},
      {R"({"perks": [{"name": "A", "perkNameLocalizationKey": "a", "class": "NoSuchPerk"}]})", "perks[0].class"},
      {R"({"perks": [{"name": "A", "perkNameLocalizationKey": "a", "class": "AddHeroPerk", "perkValue": 1,
           "perk": "no_such_perk"}]})", "perks[0].perk"},
      {R"({"perks": [{"name": "A", "perkNameLocalizationKey": "a", "class": "SaveGoldStartPerk", "goldValues": []}]})",
       "perks[0].goldValues"},
  };
  for (const Case& c : cases) {
    const engine::Json json = engine::Json::parse(c.json);
    try {
      engine::DataReader(json, "p.json").As<perks::HeroStartPerksMap>();
      // Reached only if the broken JSON loaded. It records the failure without leaving the test,
      // so the remaining rows still run.
      ADD_FAILURE() << "loaded: " << c.json;
    } catch (const engine::DataError& error) {
      EXPECT_EQ(error.field(), c.field) << c.json;
    }
  }
}

}  // namespace
