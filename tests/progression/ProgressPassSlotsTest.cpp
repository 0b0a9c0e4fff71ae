/*
 * Tests the slots of the pass one at a time, without the panel, over a real LevelRewardsController
 * and a hero roster. The table gives each case its own entry ID, and Load stores the prefs before
 * publishing the event that builds the track. Slot makes a layout and binds it to the controller's
 * entry; Collect marks it current and presses its button. What the slots publish goes into one
 * list of strings, so a test checks both the grant and its place before the report to the
 * controller.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/backend/abtests/ABTestEvents.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/data/GameEffect.h"
#include "src/core/data/ItemsMap.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/Subscriptions.h"
#include "src/heroes/HeroesControllerEvents.h"
#include "src/player/roster/HeroConfig.h"
#include "src/progression/LevelRewardsController.h"
#include "src/progression/RewardsTable.h"
#include "src/progression/WorldsData.h"
#include "src/progression/progresspass/ProgressPassEvents.h"
#include "src/progression/progresspass/ProgressPassFirstSlot.h"
#include "src/progression/progresspass/ProgressPassGameModeSlot.h"
#include "src/progression/progresspass/ProgressPassHeroSlot.h"
#include "src/progression/progresspass/ProgressPassNewPerkSlot.h"
#include "src/progression/progresspass/ProgressPassResourceSlot.h"
#include "src/progression/progresspass/ProgressPassSlot.h"
#include "src/progression/progresspass/ProgressPassWorldSlot.h"
#include "src/progression/quests/QuestEvents.h"
#include "src/run/GameModeController.h"
#include "src/run/GameModeEvents.h"
#include "src/shop/Crystals.h"
#include "src/shop/CrystalsEvents.h"
#include "src/shop/GoldEvents.h"
#include "src/shop/chests/ChestOpeningEvents.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/RosterFixture.h"

namespace progress_pass_slots {

using backend::NetworkPrefs;
using core::GlobalEventManager;
using core::ProgressRewardType;
using progression::LevelRewardState;

// The ID of the one entry in world 1 and the highest in the table, which makes it the bound of the
// loops over stored tasks.
constexpr int kWorldReward = 10;
constexpr int kShownWorld = 3;  // two level-up perks

core::ProgressReward Reward(int ID, ProgressRewardType type) {
  core::ProgressReward reward;
  reward.ID = ID;
  reward.rewardType = type;
  reward.task.taskType = core::Task::TaskType::killBoss;
  // The ID doubles as the boss number, so no two tasks share a boss.
  reward.task.bossNumber = ID;
  return reward;
}

items::Reward PremiumGold(int count) {
  items::Reward reward;
  reward.rewardType = core::RewardType::gold;
  reward.count = count;
  return reward;
}

// Every task is a boss already killed: the first reward is current, the others wait as canGet, so
// each slot may collect its own.
core::RewardsTable SlotsTable() {
  std::vector<core::ProgressReward> first;
  // add returns a reference into the vector, good only until the next add, which may move the
  // elements. Reward 3 is therefore filled in before reward 4 is added.
  auto add = [&](int ID, ProgressRewardType type) -> core::ProgressReward& { return first.emplace_back(Reward(ID, type)); };
  add(1, ProgressRewardType::resource).gold = 100;
  add(2, ProgressRewardType::resource).crystals = 20;
  core::ProgressReward& both = add(3, ProgressRewardType::resource);
  both.gold = 100;
  both.crystals = 20;
  // Neither gold nor crystals: the case of a resource reward with nothing to give.
  add(4, ProgressRewardType::resource);
  add(5, ProgressRewardType::quests);
  add(6, ProgressRewardType::gameMode).modeType = static_cast<int>(run::GameModeType::adventure);
  add(7, ProgressRewardType::hero).heroName = "Robot";  // the catalogue's name of the roster's tkRobot
  add(8, ProgressRewardType::hero).heroName = "tkNobody";
  add(9, ProgressRewardType::items).item = core::ItemsMap::Get().GetByName("tkTombRingRare");
  first.back().itemsCount = 2;
  // Built once the list is full, so that the nine rewards get nine premium entries of 50 gold at
  // matching indexes.
  core::WorldReward world0{first, std::vector<items::Reward>(first.size(), PremiumGold(50))};
  core::ProgressReward newMap = Reward(kWorldReward, ProgressRewardType::newMap);
  newMap.worldNum = kShownWorld;
  core::WorldReward world1{{newMap}, {PremiumGold(60)}};
  return core::RewardsTable({world0, world1});
}

engine::Json CompletedTasks() {
  engine::Json prefs = engine::Json::object();
  // 0 stores a task as done but not collected; 1 would mean collected.
  for (int ID = 1; ID <= kWorldReward; ++ID) prefs["CompleteRewardTask_" + std::to_string(ID)] = 0;
  return prefs;
}

// The pass over that table with every task complete, a hero roster, and a record of what the slots
// publish, in order.
struct ProgressPassSlots : testing_support::RosterFixture {
  ProgressPassSlots() {
    engine::GameObject::Create("NetworkPrefs").AddComponent<backend::NetworkPrefs>();
    pass = &engine::GameObject::Create("Controllers").AddComponent<progression::LevelRewardsController>();
    pass->set_rewardsTable(&table);
    pass->Init();
    run::GameModeController::SetAdventureMode();
    // One handler for each kind of grant and one for the report, all appending to published, so
    // the list keeps the order between different events.
    subs.Add<progression::GetRewardEvent>(this, &ProgressPassSlots::OnGetReward);
    subs.Add<shop::OnCrystalsRewardEventGet>(this, &ProgressPassSlots::OnCrystals);
    subs.Add<shop::OnGoldRewardEventGet>(this, &ProgressPassSlots::OnGold);
    subs.Add<shop::OnGoldPurchasedEvent>(this, &ProgressPassSlots::OnPremiumGold);
    subs.Add<progression::OnUnlockQuestsEvent>(this, &ProgressPassSlots::OnQuests);
    subs.Add<run::OnGameModeUnlockEvent>(this, &ProgressPassSlots::OnMode);
    subs.Add<heroes::OnNewHeroOpenEvent>(this, &ProgressPassSlots::OnHero);
    subs.Add<shop::OnGotItemEvent>(this, &ProgressPassSlots::OnItem);
    subs.Add<progression::OnWorldChangedEvent>(this, &ProgressPassSlots::OnWorld);
    subs.Add<progression::OnPremiumPassOpenPurchaceWindowClickEvent>(this, &ProgressPassSlots::OnBuyWindow);
    logId = engine::Log::AddListener([this](const engine::LogMessage& m) {
      if (m.type == engine::LogType::Error) ++errors;
    });
  }
  ~ProgressPassSlots() override { engine::Log::RemoveListener(logId); }

  void Load(engine::Json prefs) {
    testing_support::LoadStore("a", std::move(prefs));
    Ready();
    GlobalEventManager::Get().GetEvent<backend::OnABTestsReadyEvent>().Publish();
  }
  void OnGetReward(const core::ProgressReward* const& reward) { published.push_back("reward " + std::to_string(reward->ID)); }
  void OnCrystals(const shop::CrystalsRewardArgs& args) { published.push_back("crystals " + std::to_string(args.count)); }
  void OnGold(const shop::GoldRewardArgs& args) { published.push_back("gold " + std::to_string(args.amount)); }
  void OnPremiumGold(const shop::GoldRewardArgs& args) { published.push_back("premium gold " + std::to_string(args.amount)); }
  void OnQuests() { published.push_back("quests"); }
  void OnMode(const run::GameModeType& mode) { published.push_back("mode " + std::to_string(static_cast<int>(mode))); }
  void OnHero(heroes::OnNewHeroOpenEventArgs* const& args) {
    // Writes the name from the roster's config, tkRobot, where the table says Robot, and so shows
    // that the name was resolved.
    published.push_back("hero " + args->heroConfig->heroName + " " + std::to_string(args->heroPoints));
  }
  void OnItem(const shop::GotItem& got) { published.push_back("item " + got.item->name + " " + std::to_string(got.count)); }
  void OnWorld(const int& number) { published.push_back("world " + std::to_string(number)); }
  void OnBuyWindow() { published.push_back("buy window"); }

  // Hands out the controller's own entry, not a copy, so two slots made for one ID share its
  // state. An unknown ID throws and fails the test at that point.
  const progression::LevelRewardData& Entry(int ID) const {
    for (const auto& world : pass->GetRewards()) {
      for (const auto& entry : world.rewardsData) {
        if (entry.reward->ID == ID) return entry;
      }
    }
    throw std::logic_error("no entry " + std::to_string(ID));
  }
  // A slot of that layout made the way the track makes it.
  template <class S>
  S& Slot(const char* layout, int ID) {
    S& slot = testing_support::InstantiatePanel<S>(layout);
    // Calls through the base are checked against the access of ProgressPassSlot, so they compile
    // whatever access S gives its overrides.
    progression::ProgressPassSlot& base = slot;
    base.SetRewardData(&Entry(ID));
    base.SetNumber(ID);
    // The slot starts with its get button off; Collect turns it on before pressing.
    base.DeactivateGetButton();
    base.UpdateSlotUI();
    world.Step();
    return slot;
  }
  // The path must name a child with a Button. Tests look at the effect of the press only after
  // kButtonPress of world time has run.
  void Press(engine::Component& slot, const char* path) {
    slot.transform().Find(path)->gameObject().GetComponent<engine::Button>()->Press();
    world.RunFor(testing_support::kButtonPress);
  }
  // The panel's current-reward marking, then the player's press.
  void Collect(progression::ProgressPassSlot& slot) {
    slot.ActivateGetButton();
    Press(slot, "getButton");
  }
  // Gives -1 for no key, 0 for done but not collected and 1 for collected.
  static int Key(int ID) { return NetworkPrefs::GetInt("CompleteRewardTask_" + std::to_string(ID), -1); }
  static bool Shown(engine::Component& slot, const char* path) { return slot.transform().Find(path)->gameObject().activeSelf(); }
  static std::string TextAt(engine::Component& slot, const char* path) {
    return slot.transform().Find(path)->gameObject().GetComponent<engine::Text>()->text();
  }

  // Filled before the constructor body hands its address to the controller. subs, at the end, is
  // destroyed first, so no handler appends to a list already gone.
  core::RewardsTable table = SlotsTable();
  progression::LevelRewardsController* pass = nullptr;
  std::vector<std::string> published;
  int errors = 0;
  std::uint64_t logId = 0;
  core::Subscriptions subs;
};

TEST_F(ProgressPassSlots, AResourceSlotShowsAndGrantsEveryAmountItHoldsAndNothingWithoutOne) {
  Load(CompletedTasks());
  // The cases run in ID order on one track, so each collection makes the next entry current. An
  // empty text marks an amount that is not shown and is not compared.
  const struct {
    int ID;
    bool gold, crystals;
    const char* goldText;
    const char* crystalsText;
    int earned;
    std::vector<std::string> published;
  } cases[] = {
      {1, true, false, "<size=40>x</size>100", "", 0, {"gold 100", "reward 1"}},
      {2, false, true, "", "<size=40>x</size>20", 20, {"crystals 20", "reward 2"}},
      {3, true, true, "<size=40>x</size>100", "<size=40>x</size>20", 20, {"crystals 20", "gold 100", "reward 3"}},
  };
  for (const auto& c : cases) {
    published.clear();
    auto& slot = Slot<progression::ProgressPassResourceSlot>("ProgressPassResourceSlot", c.ID);
    EXPECT_EQ(Shown(slot, "content/gold"), c.gold) << c.ID;
    EXPECT_EQ(Shown(slot, "content/crystals"), c.crystals) << c.ID;
    if (c.gold) {
      EXPECT_EQ(TextAt(slot, "content/gold/count"), c.goldText) << c.ID;
    }
    if (c.crystals) {
      EXPECT_EQ(TextAt(slot, "content/crystals/count"), c.crystalsText) << c.ID;
    }
    // The count of earned crystals runs on across the cases, so each compares the rise: 0 from
    // reward 1, 20 from reward 2 and another 20 from reward 3.
    const int earnedBefore = shop::Crystals::GetEarnedCrystals();
    Collect(slot);
    // Reward 3 grants its crystals before its gold, and the report follows both.
    EXPECT_EQ(published, c.published) << c.ID;
    EXPECT_EQ(shop::Crystals::GetEarnedCrystals() - earnedBefore, c.earned) << c.ID;
    EXPECT_EQ(Key(c.ID), 1) << c.ID;
    EXPECT_TRUE(Shown(slot, "checker")) << c.ID;
    EXPECT_FALSE(Shown(slot, "objective")) << c.ID;
  }
  published.clear();
  // Reward 4 became current when 1 to 3 were collected. Pressing it logs an error and leaves it
  // current with its key at 0, since a slot that granted nothing must not mark the entry
  // collected.
  auto& empty = Slot<progression::ProgressPassResourceSlot>("ProgressPassResourceSlot", 4);
  Collect(empty);
  EXPECT_TRUE(published.empty()) << "a reward of neither is not reported collected";
  EXPECT_EQ(errors, 1);
  EXPECT_EQ(Key(4), 0);
  EXPECT_EQ(Entry(4).state, LevelRewardState::current);
  EXPECT_FALSE(Shown(empty, "checker"));
}

TEST_F(ProgressPassSlots, ACollectedEntryIsNotGrantedAgainBySlotOrSecondPress) {
  Load(CompletedTasks());
  // Two slots share entry 2, so a collection through the first has to hold for the second too,
  // even when that one is marked current later.
  auto& here = Slot<progression::ProgressPassResourceSlot>("ProgressPassResourceSlot", 2);
  auto& elsewhere = Slot<progression::ProgressPassResourceSlot>("ProgressPassResourceSlot", 2);
  Collect(here);
  Press(here, "getButton");
  elsewhere.ActivateGetButton();
  Press(elsewhere, "getButton");
  EXPECT_EQ(published, (std::vector<std::string>{"crystals 20", "reward 2"}));
  EXPECT_EQ(errors, 0) << "the pass never sees a second collection";
}

TEST_F(ProgressPassSlots, EachRewardSlotGrantsItsOwnThenReportsTheCollection) {
  Load(CompletedTasks());
  // The expected strings carry the table's values: mode 0 is adventure, the hero comes with 0
  // points, and 2 is the ring's itemsCount.
  const struct {
    const char* layout;
    int ID;
    std::vector<std::string> published;
  } cases[] = {
      {"ProgressPassQuestsSlot", 5, {"quests", "reward 5"}},
      {"ProgressPassGameModeSlot", 6, {"mode 0", "reward 6"}},
      {"ProgressPassHeroSlot", 7, {"hero tkRobot 0", "reward 7"}},
      {"ProgressPassItemSlot", 9, {"item tkTombRingRare 2", "reward 9"}},
  };
  for (const auto& c : cases) {
    published.clear();
    // The base type is enough here: the layout decides which kind of slot is made, and that slot's
    // own grant runs.
    auto& slot = Slot<progression::ProgressPassSlot>(c.layout, c.ID);
    Collect(slot);
    EXPECT_EQ(published, c.published) << c.layout;
    EXPECT_EQ(Key(c.ID), 1) << c.layout;
  }
  EXPECT_NE(roster().GetHeroDataByConfig(Hero(2)), nullptr) << "the roster owns the granted hero";
  EXPECT_EQ(errors, 0);
}

TEST_F(ProgressPassSlots, AnAdventureModeRewardShowsNoNameNorIconAndAHeroItsNameInItsQualityColour) {
  Load(CompletedTasks());
  auto& mode = Slot<progression::ProgressPassGameModeSlot>("ProgressPassGameModeSlot", 6);
  EXPECT_EQ(TextAt(mode, "modeNameText"), "");
  EXPECT_FALSE(Shown(mode, "content/modeIcon"));
  auto& hero = Slot<progression::ProgressPassHeroSlot>("ProgressPassHeroSlot", 7);
  const std::string name = TextAt(hero, "heroNameText");
  // The text is checked in two pieces, the opening colour tag and the translated name with its
  // closing tag, so other markup around them does not matter.
  EXPECT_NE(name.find("<color=#" + engine::ToHtmlStringRGB(roster().GetRareColor()) + ">"), std::string::npos) << name;
  EXPECT_NE(name.find(engine::Localization::Translate("tkRobot") + "</color>"), std::string::npos) << name;
}

TEST_F(ProgressPassSlots, AHeroRewardNamingNoHeroIsLoggedAndNotCollected) {
  Load(CompletedTasks());
  auto& slot = Slot<progression::ProgressPassHeroSlot>("ProgressPassHeroSlot", 8);
  Collect(slot);
  EXPECT_TRUE(published.empty());
  EXPECT_EQ(Key(8), 0);
  // The number of messages is left open; what counts is that the failure is logged and the key at
  // 0 leaves the reward uncollected.
  EXPECT_GE(errors, 1);
}

// The table names the hero by its catalogue name; a collected hero reward opens the roster's hero
// again at every load.
TEST_F(ProgressPassSlots, ACollectedHeroRewardNamedByItsCatalogueNameOpensTheHeroAtLoad) {
  engine::Json prefs = CompletedTasks();
  // Stored as already collected, so no slot is pressed here: opening the hero is left to the load.
  prefs["CompleteRewardTask_7"] = 1;
  Load(prefs);
  const player::HeroConfig* robot = roster().GetHeroConfig("Robot");
  ASSERT_TRUE(robot);
  EXPECT_EQ(robot->heroName, "tkRobot");
  EXPECT_TRUE(roster().IsHeroOpen(*robot));
}

TEST_F(ProgressPassSlots, AWorldSlotCollectsItselfWhenMarkedCurrentAndOnlyOnce) {
  engine::Json prefs = CompletedTasks();
  // Stores 1 to 8 as collected and leaves 9 and 10 at 0. A new map that follows only collected
  // rewards is opened during the load itself, so 9 is collected by an event afterwards, which
  // makes 10 current.
  for (int ID = 1; ID < kWorldReward - 1; ++ID) prefs["CompleteRewardTask_" + std::to_string(ID)] = 1;
  Load(prefs);
  GlobalEventManager::Get().GetEvent<progression::GetRewardEvent>().Publish(table.GetReward(kWorldReward - 1));
  ASSERT_EQ(Entry(kWorldReward).state, LevelRewardState::current);
  // The event just published put reward 9 in the list; the comparison below is about the world
  // slot alone.
  published.clear();
  const auto& perks = core::WorldsData::Get().worlds.at(kShownWorld).perks;
  // The perks are locked and hard mode is set beforehand, so that the unlocked perks and the
  // return to adventure checked below show what the collection did.
  for (const auto& perk : perks) NetworkPrefs::SetInt(perk.stats->effectName + "_locked", 1);
  run::GameModeController::SetHardMode();
  auto& slot = Slot<progression::ProgressPassWorldSlot>("ProgressPassWorldSlot", kWorldReward);
  EXPECT_EQ(TextAt(slot, "worldNameText"), engine::Localization::Translate(core::WorldsData::Get().worlds.at(kShownWorld).worldName));
  EXPECT_TRUE(Shown(slot, "perks/perk0"));
  EXPECT_TRUE(Shown(slot, "perks/perk1"));
  EXPECT_FALSE(Shown(slot, "perks/perk2")) << "entries past the world's perks stay hidden";
  // Marking the slot current is enough to collect it, with no press; the second call finds it done
  // and publishes nothing.
  slot.ActivateGetButton();
  slot.ActivateGetButton();
  EXPECT_EQ(published, (std::vector<std::string>{"world 3", "reward 10"}));
  for (const auto& perk : perks) EXPECT_EQ(NetworkPrefs::GetInt(perk.stats->effectName + "_locked", -1), 0) << perk.stats->effectName;
  EXPECT_EQ(run::GameModeController::gameMode(), run::GameModeType::adventure);
  EXPECT_EQ(Key(kWorldReward), 1);
  EXPECT_TRUE(Shown(slot, "numberGoldBg"));
}

TEST_F(ProgressPassSlots, AWorldWithMorePerksThanEntriesShowsItsFirstPerks) {
  Load(CompletedTasks());
  // A slot with one perk entry for a world of two perks.
  engine::GameObject& root = engine::GameObject::Create("World");
  // The layout used above has at least three perk entries, so a slot with fewer entries than perks
  // is put together by hand.
  engine::GameObject& perks = engine::GameObject::Create("perks");
  perks.transform().SetParent(&root.transform());
  engine::GameObject& entry = engine::GameObject::Create("perk0");
  entry.transform().SetParent(&perks.transform());
  auto& perk = entry.AddComponent<progression::ProgressPassNewPerkSlot>();
  auto& slot = root.AddComponent<progression::ProgressPassWorldSlot>();
  // The slot has to stop at the entries it has and give this one perk 0, rather than run on to the
  // world's second perk.
  slot.SetRewardData(&Entry(kWorldReward));
  slot.UpdateSlotUI();
  const auto& first = core::WorldsData::Get().worlds.at(kShownWorld).perks.at(0);
  EXPECT_EQ(perk.description(), engine::Localization::Translate(first.stats->effectDescription));
  EXPECT_TRUE(entry.activeSelf());
}

TEST_F(ProgressPassSlots, ThePremiumFirstSlotOffersThePassUntilItIsBought) {
  Load(CompletedTasks());
  auto& plain = Slot<progression::ProgressPassFirstSlot>("ProgressPassFirstSlot", 1);
  EXPECT_EQ(plain.buyButton(), nullptr);
  auto& slot = Slot<progression::ProgressPassFirstSlot>("ProgressPassFirstSlotPremium", 1);
  ASSERT_NE(slot.buyButton(), nullptr);
  EXPECT_EQ(TextAt(slot, "buyButton/priceText"), "4.99$");
  // The press only asks for the purchase window; the pass itself is bought through the event
  // published next.
  Press(slot, "buyButton");
  EXPECT_EQ(published, (std::vector<std::string>{"buy window"}));
  GlobalEventManager::Get().GetEvent<progression::OnPremiumPassBuyButtonClickEvent>().Publish();
  // The purchase may finish in a later frame, so the world runs for up to a second until the pass
  // is premium.
  ASSERT_TRUE(world.RunUntil([&] { return pass->IsPremium(); }, 1.0));
  // No panel is there to refresh the slot, so the test does it.
  slot.UpdateSlotUI();
  EXPECT_FALSE(Shown(slot, "buyButton"));
  const auto& content = static_cast<engine::RectTransform&>(*slot.transform().Find("content"));
  EXPECT_EQ(content.anchoredPosition(), engine::Vector2(0, -55));
}

TEST_F(ProgressPassSlots, APremiumRewardPressedTwiceBeforeTheRefreshIsGrantedOnce) {
  engine::Json prefs = CompletedTasks();
  // The pass is owned and nothing is collected yet. The controller writes the document back in
  // this same form, so the last check can compare it as a string.
  prefs["ProgressPassPremium"] = R"({"isPremium":1,"collected_rewards":[]})";
  Load(prefs);
  auto& slot = Slot<progression::ProgressPassResourceSlot>("ProgressPassResourceSlotPremium", 1);
  ASSERT_NE(slot.premiumReward(), nullptr);
  slot.HideObjective();
  Press(slot, "premium");
  // No UpdateSlotUI is called between the presses, yet the gold and the collected ID appear once.
  // Only the premium half is taken: reward 1 itself is not reported.
  Press(slot, "premium");
  EXPECT_EQ(published, (std::vector<std::string>{"premium gold 50"}));
  EXPECT_EQ(NetworkPrefs::GetString("ProgressPassPremium"), R"({"isPremium":1,"collected_rewards":[1]})");
}

}  // namespace progress_pass_slots
