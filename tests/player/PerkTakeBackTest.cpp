/*
 * Puts two level-up perks on client 0's hero and checks that a RemoveRandomLevelUpPerk effect
 * undoes them everywhere they left a trace. The fixture builds the tables, the panel and the stats
 * window, applies the perks, then grants the skill, the spell and the list entries itself. One
 * test checks that starting state; the other applies the effect and follows the removal through
 * both clients, the spell book, the window's list, the panel's static lists and the saved
 * progress.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "src/core/data/GameEffect.h"
#include "src/core/data/LevelUpEffect.h"
#include "src/core/data/RemoveRandomLevelUpPerk.h"
#include "src/hud/HeroStatsWindowController.h"
#include "src/perks/HeroPerksPanel.h"
#include "src/perks/LevelUpTables.h"
#include "src/perks/LevelupPanelController.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/run/LevelProgressSave.h"
#include "src/skills/core/SkillController.h"
#include "src/skills/core/UISpellDatabase.h"
#include "tests/player/SkillFixture.h"
#include "tests/support/PanelLayouts.h"

namespace player_tests {
namespace {

using perks::LevelupPanelController;

// The own hero took two level-up perks: one holds its passive skill, the other taught it a spell of
// its book; both are listed in its stats window beside a mutation's entry.
class PerkTakeBack : public SkillFixture {
 protected:
  PerkTakeBack() {
    In(0, [&] {
      const auto& spells = skills::UISpellDatabase::Get().spells();
      for (std::int32_t id : {kHellfire, kLearnable}) {
        const skills::UISpellInfo* info = skills::UISpellDatabase::GetByID(spells, id);
        ASSERT_NE(info, nullptr);
        perkEffects.emplace_back().effectName = "Perk" + std::to_string(id);
        core::LevelUpEffect entry;
        // A deque keeps its elements in place when it grows at the end, so this pointer stays
        // valid after the next emplace_back; a vector could move them.
        entry.stats = &perkEffects.back();
        entry.skillDescripton = info->skillDescription;
        tables.full.levlUpEffects.push_back(entry);
        names.push_back(info->nameLocalizationKey);
      }
      window = &testing_support::InstantiatePanel<hud::HeroStatsWindowController>("HeroStatsWindow");
      engine::GameObject& go = engine::GameObject::Create("LevelupPanelController");
      // The object stays inactive until the tables are set, so the panel does not become active
      // without them.
      go.SetActive(false);
      auto& choice = go.AddComponent<LevelupPanelController>();
      choice.set_tables(&tables);
      go.SetActive(true);
      for (const core::LevelUpEffect& entry : tables.full.levlUpEffects) choice.OnEffectApply(entry);
      Skills(0).ApplyPassiveSkill(kHellfire);
      Skills(0).LearnThatSkill(*skills::UISpellDatabase::GetByID(spells, kLearnable));
      // The name is the key the tests search the list by. It is the spell's own localization key,
      // which ties the entry to the perk whose skillDescripton came from the same spell.
      for (const std::string& name : names) Perks(0).AddPerkUIInfo({"SpellIcon", name, name + "Description", false});
      Perks(0).AddPerkUIInfo({"MutationIcon", "tkMutation", "tkMutationDescription", true});
    });
    // Waits for the passive to reach client 1. Otherwise the later check that client 1 has lost it
    // could pass simply because it had not arrived yet.
    EXPECT_TRUE(room.RunUntil([&] { return In(1, [&] { return Skills(1).passiveSkill(kHellfire) != nullptr; }); }));
  }
  skills::SkillController& Skills(int client) { return On<skills::SkillController>(client); }
  player::PlayerPerks& Perks(int client) { return On<player::PlayerPerks>(client); }
  perks::HeroPerksPanel& List() { return *window->heroPerksPanel(); }
  bool Learned(std::int32_t id) {
    const auto& book = Skills(0).SpellDataBase();
    // A row in the book is not enough: a spell counts as learned when its isActive flag is set
    // too.
    return std::any_of(book.begin(), book.end(), [&](const skills::UISpellInfo& i) { return i.ID == id && i.isActive; });
  }

  static constexpr std::int32_t kHellfire = 3;
  static constexpr std::int32_t kLearnable = 13;
  std::deque<effects::GameEffect> perkEffects;  // the tables point into it
  perks::LevelUpTables tables;
  std::vector<std::string> names;
  hud::HeroStatsWindowController* window = nullptr;
};

TEST_F(PerkTakeBack, TheOwnHerosEntriesAreListedInItsStatsWindowAndNoOtherCopyKeepsThem) {
  In(0, [&] {
    EXPECT_EQ(List().count(), 3);
    for (const std::string& name : names) EXPECT_NE(List().Find(name), nullptr) << name;
    EXPECT_NE(List().Find("tkMutation"), nullptr);
    EXPECT_TRUE(Learned(kLearnable));
  });
  In(1, [&] {
    // Client 1 adds to its own copy of the hero, and the entry is dropped, so the list there stays
    // empty.
    Perks(1).AddPerkUIInfo({"MutationIcon", "tkOther", "tkOtherDescription", false});
    EXPECT_TRUE(Perks(1).perksUIInfo().empty());
  });
}

TEST_F(PerkTakeBack, TakingThePerksBackRemovesTheirSkillsOnEveryClientTheirListEntriesAndTheirSavedPicks) {
  In(0, [&] {
    effects::RemoveRandomLevelUpPerk curse;
    // Two is also the number of perks held, so both must go and the random choice cannot change
    // the result.
    curse.perkCount = 2;
    curse.Apply(Hero(0), nullptr, nullptr, {});
  });
  ASSERT_TRUE(room.RunUntil([&] {
    return In(0, [&] { return Skills(0).passiveSkill(kHellfire) == nullptr; }) &&
           In(1, [&] { return Skills(1).passiveSkill(kHellfire) == nullptr; });
  }));
  In(0, [&] {
    EXPECT_FALSE(Learned(kLearnable)) << "the spell the perk taught left the book";
    for (const std::string& name : names) EXPECT_EQ(List().Find(name), nullptr) << name;
    EXPECT_NE(List().Find("tkMutation"), nullptr) << "an entry of no level-up perk stays";
    // Stops the lambda on a wrong size, so the index below cannot read past the end.
    ASSERT_EQ(Perks(0).perksUIInfo().size(), 1u);
    EXPECT_EQ(Perks(0).perksUIInfo()[0].name, "tkMutation");
    EXPECT_TRUE(LevelupPanelController::applyedEffects().empty());
    // Both table entries are on offer again once they are no longer applied.
    EXPECT_EQ(LevelupPanelController::levelUpEffects().size(), 2u);
    EXPECT_TRUE(run::LevelProgressSave::LoadHeroPerks().empty()) << "the next scene's replay must not give it back";
  });
}

}  // namespace
}  // namespace player_tests
