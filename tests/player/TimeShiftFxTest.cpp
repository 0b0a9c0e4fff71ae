#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "src/effects/buffs/BuffBase.h"
#include "src/effects/buffs/ChangeCastSpellBuff.h"
#include "src/player/hero/ChangeModelController.h"
#include "tests/player/HeroFixture.h"

namespace player_tests {
namespace {

// The game's hero with a time shift of one second on client 0's hero.
class TimeShift : public HeroFixture {
 protected:
  TimeShift() {
    shift.name = "TimeShift";
    shift.duration = 1;
    shift.isSingle = true;
    shift.isResetCd = true;
  }

  // The glows of the hero's models, with whether each lies under the model it wears now.
  struct Glow {
    bool worn;
    bool shown;
  };
  std::vector<Glow> Glows() {
    return In(0, [&] {
      std::vector<Glow> glows;
      const engine::GameObject* worn = On<player::ChangeModelController>(0).CurModel();
      // Each model is a child of the hero, its glow a child of the model.
      const engine::Transform& hero = Hero(0).transform();
      for (int m = 0; m < hero.childCount(); ++m) {
        const engine::Transform& model = hero.GetChild(m);
        if (const engine::Transform* glow = model.Find("TimeShiftFx")) {
          glows.push_back({&model.gameObject() == worn, glow->gameObject().activeSelf()});
        }
      }
      return glows;
    });
  }
  void Shift() {
    In(0, [&] { ASSERT_TRUE(effects::BuffBase::AddBuff(shift, Hero(0), &Hero(0), &Hero(0))); });
  }

  effects::ChangeCastSpellBuff shift;
};

TEST_F(TimeShift, ACastChangingBuffShowsTheWornModelsGlowWhileItRunsOnWhicheverModelIsWorn) {
  for (const char* model : {"", "lizard_base"}) {
    SCOPED_TRACE(*model ? model : "its own model");
    if (*model) In(0, [&] { On<player::ChangeModelController>(0).ChangeModelRPC(model); });
    const std::vector<Glow> before = Glows();
    ASSERT_GE(before.size(), 2u);
    for (const Glow& glow : before) EXPECT_FALSE(glow.shown);
    Shift();
    int shown = 0;
    for (const Glow& glow : Glows()) {
      EXPECT_EQ(glow.shown, glow.worn);
      shown += glow.shown ? 1 : 0;
    }
    EXPECT_EQ(shown, 1);
    Wait(1.3);
    for (const Glow& glow : Glows()) EXPECT_FALSE(glow.shown) << "the shift is over";
  }
}

}  // namespace
}  // namespace player_tests
