#include <gtest/gtest.h>

#include <algorithm>
#include <string>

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

// The own hero holds the passive skill a level-up perk gave, listed in its stats window beside a
// mutation's entry; the curse that takes a perk back is then applied to it.
class PerkTakeBack : public SkillFixture {
 protected:
  PerkTakeBack() {
    In(0, [&] {
      spell = skills::UISpellDatabase::GetByID(skills::UISpellDatabase::Get().spells(), kHellfire);
      ASSERT_NE(spell, nullptr);
      perkEffect.effectName = "HellfirePerk";
      core::LevelUpEffect entry;
      entry.stats = &perkEffect;
      entry.icon = "SpellHellfire";
      entry.skillDescripton = spell->skillDescription;
      tables.full.levlUpEffects = {entry};
      window = &testing_support::InstantiatePanel<hud::HeroStatsWindowController>("HeroStatsWindow");
      engine::GameObject& go = engine::GameObject::Create("LevelupPanelController");
      go.SetActive(false);
      choice = &go.AddComponent<LevelupPanelController>();
      choice->set_tables(&tables);
      go.SetActive(true);
      choice->OnEffectApply(tables.full.levlUpEffects[0]);
      Skills(0).ApplyPassiveSkill(kHellfire);
      Perks(0).AddPerkUIInfo({entry.icon, spell->nameLocalizationKey, "tkHellfireDescription", false});
      Perks(0).AddPerkUIInfo({"MutationIcon", "tkMutation", "tkMutationDescription", true});
    });
    EXPECT_TRUE(room.RunUntil([&] { return In(1, [&] { return Skills(1).passiveSkill(kHellfire) != nullptr; }); }));
  }
  skills::SkillController& Skills(int client) { return On<skills::SkillController>(client); }
  player::PlayerPerks& Perks(int client) { return On<player::PlayerPerks>(client); }
  perks::HeroPerksPanel& List() { return *window->heroPerksPanel(); }

  static constexpr std::int32_t kHellfire = 3;
  effects::GameEffect perkEffect;
  perks::LevelUpTables tables;
  const skills::UISpellInfo* spell = nullptr;
  hud::HeroStatsWindowController* window = nullptr;
  LevelupPanelController* choice = nullptr;
};

TEST_F(PerkTakeBack, TheOwnHerosEntriesAreListedInItsStatsWindowAndNoOtherCopyKeepsThem) {
  In(0, [&] {
    EXPECT_EQ(List().count(), 2);
    EXPECT_NE(List().Find(spell->nameLocalizationKey), nullptr);
    EXPECT_NE(List().Find("tkMutation"), nullptr);
  });
  In(1, [&] {
    Perks(1).AddPerkUIInfo({"MutationIcon", "tkOther", "tkOtherDescription", false});
    EXPECT_TRUE(Perks(1).perksUIInfo().empty());
  });
}

TEST_F(PerkTakeBack, TakingThePerkBackRemovesItsSkillOnEveryClientItsListEntryAndItsSavedPick) {
  In(0, [&] {
    effects::RemoveRandomLevelUpPerk curse;
    curse.perkCount = 1;
    curse.Apply(Hero(0), nullptr, nullptr, {});
  });
  ASSERT_TRUE(room.RunUntil([&] {
    return In(0, [&] { return Skills(0).passiveSkill(kHellfire) == nullptr; }) &&
           In(1, [&] { return Skills(1).passiveSkill(kHellfire) == nullptr; });
  }));
  In(0, [&] {
    EXPECT_EQ(List().Find(spell->nameLocalizationKey), nullptr);
    EXPECT_NE(List().Find("tkMutation"), nullptr) << "an entry of no level-up perk stays";
    ASSERT_EQ(Perks(0).perksUIInfo().size(), 1u);
    EXPECT_EQ(Perks(0).perksUIInfo()[0].name, "tkMutation");
    EXPECT_TRUE(LevelupPanelController::applyedEffects().empty());
    const auto& open = LevelupPanelController::levelUpEffects();
    EXPECT_NE(std::find(open.begin(), open.end(), &tables.full.levlUpEffects[0]), open.end());
    EXPECT_TRUE(run::LevelProgressSave::LoadHeroPerks().empty()) << "the next scene's replay must not give it back";
  });
}

}  // namespace
}  // namespace player_tests
