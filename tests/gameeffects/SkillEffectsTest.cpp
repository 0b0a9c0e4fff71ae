/*
 * Checks that applying a skill-teaching effect marks the skill active only on the client that owns
 * the hero, and that reading such effects from JSON rejects bad skill references with the path of
 * the offending field. The first test reads results back through a lookup over the controller's
 * skill records; the second feeds small JSON documents to the reader and expects an error from
 * each.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/DataAssets.h"
#include "engine/Json.h"
#include "src/core/data/GameEffect.h"
#include "src/core/data/GameEffects.h"
#include "src/core/data/SkillDescription.h"
#include "src/skills/core/SkillController.h"
#include "src/skills/core/UISpellInfo.h"
#include "tests/gameeffects/BuffsFixture.h"

namespace effects_tests {
namespace {

// An unmatched name records a failure as well as returning false, because a caller's EXPECT_FALSE
// would otherwise pass on a misspelt or absent skill.
bool Learned(const skills::SkillController& skills, const std::string& name) {
  for (const skills::UISpellInfo& info : skills.SpellDataBase()) {
    if (info.skillDescription && info.skillDescription->name == name) return info.isActive;
  }
  ADD_FAILURE() << name << " has no record";
  return false;
}

TEST_F(BuffsFixture, AShippedSpellEffectTeachesItsSkillOnTheHerosOwnClient) {
  const std::int32_t hero = SpawnHero(0);
  const effects::GameEffect* fireball = effects::GameEffects::Get().Find("Fireball");
  ASSERT_NE(fireball, nullptr);
  auto* owned = On<skills::SkillController>(0, hero);
  auto* copy = On<skills::SkillController>(1, hero);
  In(0, [&] { EXPECT_FALSE(Learned(*owned, "Fireball")); });
  // Another client's copy of the hero learns nothing for it.
  In(1, [&] {
    fireball->Apply(Object(1, hero), nullptr, nullptr, {});
    EXPECT_FALSE(Learned(*copy, "Fireball"));
  });
  In(0, [&] {
    fireball->Apply(Object(0, hero), nullptr, nullptr, {});
    EXPECT_TRUE(Learned(*owned, "Fireball"));
    EXPECT_FALSE(Learned(*owned, "Blink"));
  });
}

TEST(GameEffectKinds, SkillEffectsNameAKnownSkillOfTheirKind) {
  struct Case {
    const char* entry;
    const char* field;
  };
  // The cases are a missing reference, a name that matches no skill, and Fireball, which exists
  // but is refused where a passive skill is required.
  const Case cases[] = {
      {R"({"name": "X", "kind": "LearnConcretteSkillEffect"})", "effects[0].skillInfo"},
      {R"({"name": "X", "kind": "LearnConcretteSkillEffect", "skillInfo": "Nope"})", "effects[0].skillInfo"},
      {R"({"name": "X", "kind": "LearnPassiveSkillEffect", "skillDescription": "Fireball"})", "effects[0].skillDescription"},
  };
  for (const Case& c : cases) {
    // Each entry becomes the sole element of the array, hence index 0 in the expected paths.
    const engine::Json json = engine::Json::parse(std::string(R"({"effects": [)") + c.entry + "]}");
    try {
      (void)engine::DataReader(json, "e.json").As<effects::GameEffects>();
      ADD_FAILURE() << c.entry << " was read";
    } catch (const engine::DataError& error) {
      EXPECT_EQ(error.field(), c.field) << c.entry;
    }
  }
}

}  // namespace
}  // namespace effects_tests
