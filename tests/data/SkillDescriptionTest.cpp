#include <gtest/gtest.h>

#include "engine/DataAssets.h"
#include "engine/Json.h"
#include "src/core/data/CastProjectileSkillDescription.h"
#include "src/core/data/SkillDescriptions.h"

namespace {

using skills::CastProjectileSkillDescription;

TEST(CastProjectileSkillDescription, FansSpreadInIntegerStepsFromMinusHalfTheAngle) {
  struct Case {
    int count;
    int angle;
    int start;
    int step;
  };
  for (const Case c : {Case{1, 0, 0, 0}, Case{1, 45, -22, 0}, Case{3, 30, -15, 15}, Case{3, 45, -22, 22}, Case{4, 45, -22, 15}}) {
    SCOPED_TRACE(testing::Message() << c.count << " at " << c.angle);
    CastProjectileSkillDescription d;
    d.multicastProjectileCount = c.count;
    d.multicastAngle = c.angle;
    EXPECT_EQ(d.GetStartAngle(), c.start);
    EXPECT_EQ(d.GetAngleStep(), c.step);
  }
  EXPECT_FLOAT_EQ(CastProjectileSkillDescription::GetStartAngle(45.0f), -22.5f);
  EXPECT_FLOAT_EQ(CastProjectileSkillDescription::GetAngleStep(3, 45.0f), 22.5f);
  EXPECT_FLOAT_EQ(CastProjectileSkillDescription::GetAngleStep(1, 45.0f), 0.0f);
}

TEST(CastProjectileSkillDescription, UnwrittenFieldsTakeTheCommonDefaults) {
  const engine::Json json = engine::Json::parse(R"({"skills": [{"name": "Bolt", "kind": "CastProjectileSkillDescription"}]})");
  const auto descriptions = engine::DataReader(json, "s.json").As<skills::SkillDescriptions>();
  const CastProjectileSkillDescription* d = descriptions.FindProjectile("Bolt");
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->cd, static_cast<double>(0.7f));
  EXPECT_FLOAT_EQ(d->castTime, 0.19f);
  EXPECT_EQ(d->secondResCost, 20);
  EXPECT_TRUE(d->isNeedAutoAnimation);
  EXPECT_EQ(d->projectileHitDamage, 30);
  EXPECT_EQ(d->multicastProjectileCount, 1);
  EXPECT_EQ(d->GetSkillScriptName(), "CastProjectileSkill");
}

TEST(CastProjectileSkillDescription, BadNumbersNameTheirField) {
  for (const char* entry : {R"({"name": "B", "kind": "CastProjectileSkillDescription", "multicastProjectileCount": 0})",
                            R"({"name": "B", "kind": "CastProjectileSkillDescription", "spellSlot": 9})",
                            R"({"name": "B", "kind": "CastProjectileSkillDescription", "secondResCost": -1})"}) {
    SCOPED_TRACE(entry);
    const engine::Json json = engine::Json::parse(std::string(R"({"skills": [)") + entry + "]}");
    EXPECT_THROW(engine::DataReader(json, "s.json").As<skills::SkillDescriptions>(), engine::DataError);
  }
}

}  // namespace
