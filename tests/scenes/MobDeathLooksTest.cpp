/*
 * Checks the mob data for effects and sounds that would be missing when a mob dies or gets up. One
 * test looks up each named effect among the registered templates and both death sounds in the
 * catalogue. The other feeds the reader a bad value and checks that the error points at it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Context.h"
#include "engine/DataAssets.h"
#include "engine/Json.h"
#include "engine/Template.h"
#include "src/mobs/MobTemplates.h"
#include "src/player/health/MobHealth.h"
#include "src/scenes/MobFeatureTemplates.h"
#include "src/settings/UiSounds.h"
#include "tests/support/TestWorld.h"

namespace {

// Each mob kind dies and gets up with an effect the run registers, and both death sounds are
// catalogued: a name without a template would show nothing and log an error at every death.
TEST(MobDeathLooks, EveryMobsDeathAndGetUpEffectIsRegisteredAndBothDeathSoundsAreCatalogued) {
  testing_support::TestWorld world;
  engine::ContextScope scope(world.client(0));
  scenes::RegisterMobFeatureTemplates();
  const engine::TemplateRegistry& templates = engine::TemplateRegistry::Get();
  for (const mobs::MobTemplate& mob : engine::DataAssets::Load<mobs::MobTemplates>("mobs/MobTemplates.json").templates) {
    SCOPED_TRACE(mob.mob);
    // An empty name is reported on its own, so a field left out is told apart from a misspelt one.
    EXPECT_FALSE(mob.deathFx.empty());
    EXPECT_FALSE(mob.resurectParticle.empty());
    EXPECT_NE(templates.Find(mob.deathFx), nullptr) << mob.deathFx;
    EXPECT_NE(templates.Find(mob.resurectParticle), nullptr) << mob.resurectParticle;
  }
  EXPECT_NE(templates.Find(std::string(player::MobHealth::POISON_EXPLODE_NAME)), nullptr);
  const auto& catalogue = engine::DataAssets::Load<settings::UiSounds>("audio/UiSounds.json");
  for (const char* sound : {"deathSound", "bossDeath"}) {
    bool found = false;
    for (const engine::AudioItem& item : catalogue.items) found = found || item.name == sound;
    EXPECT_TRUE(found) << sound;
  }
}

// The failure must name the file and the full path to the value, so that whoever edits the data
// can find it.
TEST(MobDeathLooks, ANegativeDestroyDelayFailsTheFileAtItsField) {
  const engine::Json json = engine::Json::parse(R"({"templates": [{"mob": "Bad", "destroyDelay": -1}]})");
  try {
    engine::DataReader(json, "fixture.json").As<mobs::MobTemplates>();
    // Reached only if the negative delay was accepted; a thrown error skips it.
    ADD_FAILURE() << "read";
  } catch (const engine::DataError& error) {
    EXPECT_EQ(error.file(), "fixture.json");
    // The path is built from list, index and field: the first entry of templates gives
    // templates[0].
    EXPECT_EQ(error.field(), "templates[0].destroyDelay") << error.what();
  }
}

}  // namespace
