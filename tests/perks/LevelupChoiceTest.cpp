/*
 * Exercises the controller that draws perk offers: generating three entries from the newcomer,
 * full or blessing lists, applying a pick, taking it back and replaying saved picks. Its pools,
 * the applied perks and the entries offered since the last pick are read through static functions,
 * while the run save keeps the perks by name, so several tests check both sides. Entries are
 * handled as pointers into the fixture's tables, which therefore have to be complete before Panel
 * wakes a controller on them and must not move afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/DeviceSettings.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "src/core/data/GameEffect.h"
#include "src/core/data/LevelUpEffect.h"
#include "src/core/data/RemoveRandomLevelUpPerk.h"
#include "src/core/events/Subscriptions.h"
#include "src/hud/HeroStatsWindowController.h"
#include "src/perks/LevelUpTables.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/progression/WorldsData.h"
#include "src/perks/LevelupPanelController.h"
#include "src/perks/PerkApplyEvent.h"
#include "src/run/LevelProgressSave.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace {

using perks::LevelupPanelController;
using Entries = LevelupPanelController::Entries;

// Gives name and effectName the same text, so a saved name can be matched to its entry, and
// derives the description from it: "Perk3" has "Perk3Description".
effects::GameEffect Effect(const std::string& name) {
  effects::GameEffect effect;
  effect.name = name;
  effect.effectName = name;
  effect.effectDescription = name + "Description";
  return effect;
}

// A newcomer in world 0 with the tutorial passed, and a full table of ten perks with an icon each
// (the last needs the first taken), of which the first three are the newcomer pool.
struct LevelupChoice : ::testing::Test {
  LevelupChoice() {
    testing_support::LoadStore("a", {{"TutorialPassed", 1}, {"WorldNumber", 0}});
    run::LevelProgressSave::StartSaving();
    for (int i = 0; i < 10; ++i) effects.push_back(Effect("Perk" + std::to_string(i)));
    for (int i = 0; i < 10; ++i) {
      core::LevelUpEffect entry;
      entry.stats = &effects[static_cast<std::size_t>(i)];
      entry.icon = "Icon" + std::to_string(i);
      tables.full.levlUpEffects.push_back(entry);
    }
    // Links entry 9 to the effect of entry 0, not to the entry itself: the gate is about which
    // effect has been taken.
    tables.full.levlUpEffects[9].blockEffect = &effects[0];
    // Copies of the first three entries; they share the stats pointers of the full table but are
    // objects of their own.
    tables.newcomer.levlUpEffects = {tables.full.levlUpEffects.begin(), tables.full.levlUpEffects.begin() + 3};
    tables.heal = tables.full.levlUpEffects[8];
    // Fixes the draws, so an offer is the same on every run.
    engine::Random::InitState(5);
    subs.Add<perks::PerkApplyEvent>(this, &LevelupChoice::Heard);
  }
  // Keeps a copy of the arguments, so they can be examined after the announcement is over.
  void Heard(const perks::PerkApplyEventArgs& args) { heard.push_back(args); }
  // Returns a controller that woke with its tables set: the object sleeps while the component is
  // added, so waking happens at SetActive(true), after set_tables. Change the tables before
  // calling this, as the blessing tests do.
  LevelupPanelController& Panel() {
    engine::GameObject& go = engine::GameObject::Create("LevelupPanelController");
    go.SetActive(false);
    auto& panel = go.AddComponent<LevelupPanelController>();
    panel.set_tables(&tables);
    go.SetActive(true);
    return panel;
  }
  const core::LevelUpEffect& Full(int i) const { return tables.full.levlUpEffects[static_cast<std::size_t>(i)]; }
  // Compares by address, not by name. An empty offer counts as all newcomers, which is why the
  // size is checked beside each use.
  static bool AllNewcomers(const Entries& offer) {
    return std::all_of(offer.begin(), offer.end(), [](const core::LevelUpEffect* e) {
      const auto& pool = LevelupPanelController::newbieEffects();
      return std::find(pool.begin(), pool.end(), e) != pool.end();
    });
  }

  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  std::vector<effects::GameEffect> effects = [] {
    std::vector<effects::GameEffect> v;
    v.reserve(16);  // the tables point into it
    return v;
  }();
  perks::LevelUpTables tables;
  core::Subscriptions subs;
  std::vector<perks::PerkApplyEventArgs> heard;
};

// The limit is judged on what was offered before the draw. Two offers of three make 6, so the
// third still comes from the newcomer pool; at 7 the full pool takes over.
TEST_F(LevelupChoice, SixEntriesOfferedSinceTheLastPickKeepTheNewcomerPoolAndSevenLeaveIt) {
  LevelupPanelController& panel = Panel();
  ASSERT_EQ(LevelupPanelController::newbieEffects().size(), 3u);
  panel.GenerateButtons();
  panel.GenerateButtons();
  ASSERT_EQ(LevelupPanelController::currentLvlUpEffects().size(), 6u);
  panel.GenerateButtons();
  EXPECT_EQ(panel.generatedEffects().size(), 3u);
  EXPECT_TRUE(AllNewcomers(panel.generatedEffects()));

  LevelupPanelController::ClearCurrentLvlUpEffects();
  // A pool of one entry adds one offered entry per call, so seven calls bring the count to exactly
  // 7. Repeats of the same entry count too.
  for (int i = 0; i < 7; ++i) panel.GetRandomEffects({&Full(4)});
  panel.GenerateButtons();
  EXPECT_EQ(panel.generatedEffects().size(), 3u);
  EXPECT_FALSE(AllNewcomers(panel.generatedEffects())) << "seven offered: the full pool";
}

TEST_F(LevelupChoice, APrerequisiteGatesItsEntryUntilItIsTaken) {
  LevelupPanelController& panel = Panel();
  // Filters the open pool anew on each call, so the same check serves before and after the
  // prerequisite is taken.
  const auto offered = [&] {
    const Entries open = panel.GetNotBlockedEffects(LevelupPanelController::levelUpEffects());
    return std::find(open.begin(), open.end(), &Full(9)) != open.end();
  };
  EXPECT_FALSE(offered());
  panel.OnEffectApply(Full(0));
  EXPECT_TRUE(offered());
}

TEST_F(LevelupChoice, APickIsSavedAndAnnouncedAsNewAndTheOfferIsSaved) {
  LevelupPanelController& panel = Panel();
  LevelupPanelController::ClearCurrentLvlUpEffects();
  // Seven offered entries lift the newcomer limit, so the offer below is drawn from the full pool.
  for (int i = 0; i < 7; ++i) panel.GetRandomEffects({&Full(4)});
  panel.GenerateButtons();
  // A copy, because the pick below may change the controller's own list.
  const Entries offer = panel.generatedEffects();
  ASSERT_EQ(offer.size(), 3u);
  std::vector<std::string> names;
  for (const auto* entry : offer) names.push_back(entry->stats->effectName);
  // The offer is saved as soon as it is generated, by effect name and in button order, before
  // anything is picked.
  EXPECT_EQ(run::LevelProgressSave::LoadLvlUpPerks(), names);

  panel.OnEffectApply(*offer[1]);
  EXPECT_EQ(run::LevelProgressSave::LoadHeroPerks(), std::vector<std::string>{names[1]});
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_TRUE(heard[0].isNew);
  EXPECT_EQ(heard[0].effectDescription, names[1] + "Description");
  const Entries& open = LevelupPanelController::levelUpEffects();
  // The taken entry must also leave the open pool, or it could be offered again.
  EXPECT_EQ(std::find(open.begin(), open.end(), offer[1]), open.end());

  panel.OnEffectApply(tables.heal);  // the heal blessing is neither saved nor announced
  EXPECT_EQ(run::LevelProgressSave::LoadHeroPerks().size(), 1u);
  EXPECT_EQ(heard.size(), 1u);
}

TEST_F(LevelupChoice, AReloadReplaysThePicksOnceAndStartEffectsAreNeverOffered) {
  run::LevelProgressSave::SaveHeroPerk("Perk1");
  run::LevelProgressSave::SaveHeroPerk("Perk5");
  // No table entry has this name. The replay skips it without an event, yet the name stays in the
  // save, which therefore still holds three.
  run::LevelProgressSave::SaveHeroPerk("RetiredPerk");
  LevelupPanelController& panel = Panel();
  panel.AddStartEffect(&effects[2]);
  panel.LoadPerks();
  // The second load must add nothing: two announcements in all, not four.
  panel.LoadPerks();
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[0].effectName, "Perk1");
  EXPECT_EQ(heard[1].effectName, "Perk5");
  EXPECT_FALSE(heard[0].isNew);
  // The start effect comes first, then the replayed picks in saved order. It was applied without
  // an announcement, since only Perk1 and Perk5 were heard.
  EXPECT_EQ(LevelupPanelController::applyedEffects(), (Entries{&Full(2), &Full(1), &Full(5)}));
  EXPECT_EQ(run::LevelProgressSave::LoadHeroPerks().size(), 3u) << "replayed names are not saved again";
  for (int round = 0; round < 20; ++round) {
    // Clearing before each draw keeps the count below seven, so all 20 offers follow the newcomer
    // rule, whose pool would otherwise contain Perk1 and Perk2.
    LevelupPanelController::ClearCurrentLvlUpEffects();
    panel.GenerateButtons();
    for (const auto* entry : panel.generatedEffects()) {
      EXPECT_NE(entry, &Full(2));
      EXPECT_NE(entry, &Full(1));
    }
  }
}

TEST_F(LevelupChoice, ATakeBackReturnsThePerkToThePoolAndTheRunSave) {
  LevelupPanelController& panel = Panel();
  panel.OnEffectApply(Full(3));
  // Undoes the only pick in three places at once: the applied list, the open pool and the run
  // save. Missing one of them would let the perk be lost or come back on a reload.
  panel.ResetCurrentPerk(nullptr);
  EXPECT_TRUE(LevelupPanelController::applyedEffects().empty());
  const Entries& open = LevelupPanelController::levelUpEffects();
  EXPECT_NE(std::find(open.begin(), open.end(), &Full(3)), open.end());
  EXPECT_TRUE(run::LevelProgressSave::LoadHeroPerks().empty());
  panel.ResetCurrentPerk(nullptr);  // nothing taken: nothing happens
}

TEST_F(LevelupChoice, TheTakeBackEffectReturnsItsCountOfPerks) {
  LevelupPanelController& panel = Panel();
  testing_support::InstantiatePanel<hud::HeroStatsWindowController>("HeroStatsWindow");
  for (int i : {1, 2, 3}) panel.OnEffectApply(Full(i));
  effects::RemoveRandomLevelUpPerk curse;
  curse.perkCount = 2;
  // The effect is given a hero but no controller, so it has to reach the controller by itself.
  // Three taken minus a count of 2 leaves one.
  curse.Apply(engine::GameObject::Create("Hero"), nullptr, nullptr, {});
  EXPECT_EQ(LevelupPanelController::applyedEffects().size(), 1u);
  EXPECT_EQ(run::LevelProgressSave::LoadHeroPerks().size(), 1u);
  // Only one perk is left for a count of 2; the effect takes that one and stops.
  curse.Apply(engine::GameObject::Create("Hero"), nullptr, nullptr, {});
  EXPECT_TRUE(LevelupPanelController::applyedEffects().empty()) << "fewer taken than the count: all go";
}

TEST_F(LevelupChoice, TheBlessingOffersHealJinnAndAnotherIconKeptOutOfNormalOffers) {
  core::LevelUpEffect jinn;
  // The eleventh effect, still within the reserved 16, so the pointers already stored in the
  // tables stay valid.
  effects.push_back(Effect("JinnGift"));
  jinn.stats = &effects.back();
  jinn.icon = "Icon0";  // shares the first perk's icon, so that one is not the third choice
  tables.blessings.resize(1);
  tables.blessings[0].levlUpEffects = {jinn};
  LevelupPanelController& panel = Panel();
  panel.GenerateBlessingButtons();
  const Entries& offer = panel.generatedEffects();
  ASSERT_EQ(offer.size(), 3u);
  // The first two places are fixed, heal and then the jinn's gift. Only the third is drawn, and
  // its icon must differ from those before it.
  EXPECT_EQ(offer[0], &tables.heal);
  EXPECT_EQ(offer[1], &tables.blessings[0].levlUpEffects[0]);
  EXPECT_NE(offer[2]->icon, "Icon0");
  EXPECT_EQ(LevelupPanelController::currentBlessingEffect(), offer[2]);
  // The third choice is remembered as the current blessing and held back from ordinary draws; ten
  // draws make a slip likely to show.
  for (int i = 0; i < 10; ++i) {
    const Entries drawn = panel.GetRandomEffects(LevelupPanelController::newbieEffects());
    EXPECT_EQ(std::find(drawn.begin(), drawn.end(), offer[2]), drawn.end());
  }
}

// The jinn's blessing comes from the list of the world being played; a world past the authored
// lists takes the last one.
TEST_F(LevelupChoice, TheJinnsBlessingIsDrawnFromTheListOfTheCurrentWorld) {
  tables.blessings.resize(3);
  for (int w = 0; w < 3; ++w) {
    effects.push_back(Effect("WorldGift" + std::to_string(w)));
    core::LevelUpEffect gift;
    gift.stats = &effects.back();
    gift.icon = "Gift" + std::to_string(w);
    // One gift per list makes the draw certain, so the name alone tells which list was used.
    tables.blessings[static_cast<std::size_t>(w)].levlUpEffects = {gift};
  }
  backend::NetworkPrefs::SetInt("WorldNumber", 7);
  LevelupPanelController& panel = Panel();
  struct Case {
    int world;
    const char* gift;
  };
  // The three lists have indices 0 to 2; world 6 lies past them and falls back to the last, so it
  // gives WorldGift2 just as world 2 does.
  for (const Case c : {Case{0, "WorldGift0"}, Case{1, "WorldGift1"}, Case{2, "WorldGift2"}, Case{6, "WorldGift2"}}) {
    core::WorldsData::SetCurrentWorldNumber(c.world);
    // Makes sure the world number was accepted as given; otherwise the gift would be compared for
    // the wrong world.
    ASSERT_EQ(core::WorldsData::GetCurrentWorldNumber(), c.world);
    panel.GenerateBlessingButtons();
    ASSERT_GE(panel.generatedEffects().size(), 2u) << c.world;
    EXPECT_EQ(panel.generatedEffects()[1]->stats->effectName, c.gift) << "world " << c.world;
  }
  // The search goes through the blessing lists only: Perk0 exists in the full table and still
  // yields null.
  EXPECT_EQ(tables.FindBlessing("WorldGift1"), &tables.blessings[1].levlUpEffects[0]);
  EXPECT_EQ(tables.FindBlessing("Perk0"), nullptr);
}

}  // namespace
