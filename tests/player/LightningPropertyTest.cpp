/*
 * Fires the hero's main skill with a property amplifier on client 0 and watches the mob from
 * client 1. A known class name has to leave one lightning point on the mob the shot passes, while
 * an unknown one is logged and the shot still hits. Both cases share one mob, so damage is
 * measured from its health just before each shot.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <cstddef>
#include <string>

#include "engine/World.h"
#include "src/core/data/AddSkillPropertyEffect.h"
#include "src/player/health/MobHealth.h"
#include "src/skills/core/Skill.h"
#include "src/skills/core/SkillAmplifier.h"
#include "src/skills/core/SkillAmplifiers.h"
#include "src/skills/core/SkillController.h"
#include "src/skills/projectiles/ProjectileLightningPropertyPoint.h"
#include "tests/player/SkillFixture.h"
#include "tests/support/LogLines.h"

namespace player_tests {
namespace {

using skills::SkillController;

TEST_F(SkillFixture, TheLightningAmplifierHangsPointsOnPassedMobsAndAnUnknownClassFliesPlain) {
  struct Case {
    const char* className;
    bool lightning;
  };
  const std::int32_t mob = SpawnMob(engine::Vector3(0, 0, 8), true);
  for (const Case& c : {Case{"SkillPropertyLightning", true}, Case{"NoSuchProperty", false}}) {
    SCOPED_TRACE(c.className);
    testing_support::LogLines log;
    In(0, [&] {
      const skills::SkillDescription* description = On<SkillController>(0).slot(SkillController::mainSlotId)->description();
      auto& amplifier = On<skills::SkillAmplifier>(0);
      amplifier.OnDespawned();
      amplifier.AddSkillAmplifier(description, skills::SkillAmplifiers::property_lightning, "", "", {1, 0, 0},
                                  std::any(effects::AddSkillPropertyEffect::Property{c.className, 5}));
    });
    const int before = MobHp(1, mob);
    In(0, [&] { On<SkillController>(0).UseSkill(SkillController::mainSlotId); });
    std::size_t mostPoints = 0;
    ASSERT_TRUE(room.RunUntil([&] {
      // Points come and go while the room runs, so the highest number seen at a poll is kept; a
      // single count after the flight could miss them.
      mostPoints = std::max(mostPoints, In(1, [] { return engine::FindObjectsOfType<skills::ProjectileLightningPropertyPoint>().size(); }));
      return MobHp(1, mob) < before && FlyingIds(0).empty();
    }, 5.0)) << "the shot flies and hits either way";
    EXPECT_EQ(mostPoints, c.lightning ? 1u : 0u) << "one point on the passed mob, shown on the other client";
    // The log is new in each case, so a line from the other case cannot count.
    EXPECT_EQ(log.Has("NoSuchProperty"), !c.lightning);
    // The flight's end takes its point on every client.
    ASSERT_TRUE(room.RunUntil([&] { return In(1, [] { return engine::FindObjectsOfType<skills::ProjectileLightningPropertyPoint>().empty(); }); }, 3.0));
    Wait(1.0);
  }
}

}  // namespace
}  // namespace player_tests
