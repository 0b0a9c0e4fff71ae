/*
 * Checks the signature perks of the heroes from two sides: that the shipped ones belong to their
 * hero and resolve to registered components, and that damaged perk data is refused with a useful
 * error. The first test goes through HeroesConfigs and the component registry; the second edits
 * the perk map's JSON in memory and loads it again.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/ComponentRegistry.h"
#include "engine/Context.h"
#include "engine/DataAssets.h"
#include "engine/Json.h"
#include "src/perks/HeroPerkClasses.h"
#include "src/perks/HeroPerkConfig.h"
#include "src/perks/HeroStartPerksMap.h"
#include "src/player/roster/HeroConfig.h"
#include "src/player/roster/HeroesConfigs.h"
#include "tests/support/TestWorld.h"

namespace {

// Signature perks that change the hero's numbers and need no component.
const std::set<std::string> kWithoutComponents = {"MageEliteAndBossDamage", "NinjaAdditionalCritDamage"};

// Every hero's two signature perks are shipped assets of that hero whose components the registry
// can make.
TEST(HeroPerkClasses, EveryHeroesTwoPerksAreItsOwnAndResolveToTheirComponentsByClassName) {
  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  // Fills the component registry that the Has checks below consult.
  perks::RegisterHeroPerkClasses();
  const player::HeroesConfigs& configs = player::HeroesConfigs::Get();
  ASSERT_FALSE(configs.configs.empty());
  for (const player::HeroConfig& hero : configs.configs) {
    SCOPED_TRACE(hero.heroName);
    // Perk owners are written without the hero name's "tk" prefix, so a hero named "tkAbc" must
    // own perks marked "Abc"; a name without the prefix is compared whole.
    const std::string owner = hero.heroName.starts_with("tk") ? hero.heroName.substr(2) : hero.heroName;
    for (const perks::HeroStartPerk* perk : {hero.heroPerk1, hero.heroPerk2}) {
      ASSERT_NE(perk, nullptr);
      EXPECT_EQ(perk->perkOwner, owner) << perk->name;
      EXPECT_FALSE(perk->GetDescriptionAndStats(0, true).empty()) << perk->name;
      // The cast may give null for a perk listed in kWithoutComponents, so it is asserted only
      // after those perks have been skipped.
      const auto* signature = dynamic_cast<const perks::HeroPerkConfig*>(perk);
      if (kWithoutComponents.contains(perk->name)) continue;
      ASSERT_NE(signature, nullptr) << perk->name << " acts through no component";
      EXPECT_TRUE(engine::ComponentRegistry::Has(signature->PlayerComponent())) << perk->name << ": " << signature->PlayerComponent();
      EXPECT_TRUE(engine::ComponentRegistry::Has(signature->BotComponent())) << perk->name << ": " << signature->BotComponent();
    }
  }
}

TEST(HeroPerkClasses, AnEmptyDamageOrShieldStepListIsADataErrorNamingTheAsset) {
  struct Case {
    const char* perk;
    const char* field;
  };
  for (const Case& c : {Case{"MonkAstralDouble", "addDamages"}, Case{"MonkQiStrike", "addShield"}, Case{"MonkQiStrike", "addDamages"},
                        Case{"NinjaSuriken", "addDamages"}, Case{"PumpkinTrick", "addDamages"}, Case{"PumpkinTreat", "addCastSpeeds"},
                        Case{"WerewolfClawsAttack", "addDamages"}, Case{"WerewolfVitality", "addHealth"},
                        Case{"WitchSpiders", "addDamages"}, Case{"WitchSpiders", "spiderPrefabs"}}) {
    SCOPED_TRACE(std::string(c.perk) + "." + c.field);
    // Loaded anew for each case, so a list emptied for one case is full again in the next and only
    // one field is broken at a time.
    engine::Json file = engine::DataAssets::LoadJson("perks/HeroStartPerksMap.json");
    bool found = false;
    for (engine::Json& entry : file["perks"]) {
      if (entry["name"] != c.perk) continue;
      entry[c.field] = engine::Json::array();
      found = true;
    }
    // Guards against a perk name that matches no entry: the file would then stay intact and the
    // case would prove nothing.
    ASSERT_TRUE(found);
    try {
      // The path is only a label for the JSON already in memory; the error must repeat it as its
      // file.
      engine::DataReader(file, "perks/Broken.json").As<perks::HeroStartPerksMap>();
      // Reached only when loading did not throw.
      FAIL() << "an empty step list loaded";
    } catch (const engine::DataError& error) {
      EXPECT_EQ(error.file(), "perks/Broken.json");
      EXPECT_NE(error.field().find(c.field), std::string::npos) << error.field();
      EXPECT_NE(error.reason().find(c.perk), std::string::npos) << error.reason();
    }
  }
}

}  // namespace
