#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include <glm/geometric.hpp>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/data/SkillDescription.h"
#include "src/effects/buffs/CurrentBuffs.h"
#include "src/player/hero/PlayerController.h"
#include "src/skills/core/Skill.h"
#include "src/skills/core/SkillController.h"
#include "src/skills/core/UISpellInfo.h"
#include "tests/player/SkillFixture.h"

namespace player_tests {
namespace {

using skills::SkillController;

constexpr const char* kSecondUse = "ShotRideSecondUse";

// The shot-riding spell on the game's hero of client 0, facing +z from the origin over a floor.
class ShotRide : public SkillFixture {
 protected:
  ShotRide() {
    for (int client = 0; client < 2; ++client) {
      In(client, [] {
        engine::GameObject& floor = engine::GameObject::Create("Floor");
        floor.set_layer(28);
        floor.transform().set_position(engine::Vector3(0, -0.1f, 0));
        floor.AddComponent<engine::BoxCollider>().set_size(engine::Vector3(100, 0.2f, 100));
      });
    }
    Wait(0.1);  // the bodies take their sizes at the next step
  }

  SkillController& Skills(int client) { return On<SkillController>(client); }

  // The book's spell of that name in the slot on both clients; the caster's skill.
  skills::Skill* Slot(const std::string& skill, std::int32_t index) {
    std::int32_t id = -1;
    for (const skills::UISpellInfo& info : Skills(0).SpellDataBase()) {
      if (info.skillDescription && info.skillDescription->name == skill) id = info.ID;
    }
    EXPECT_NE(id, -1) << skill;
    In(0, [&] { Hero(0).GetComponent<realtime::NetworkView>()->RPC<&SkillController::ApplySkillRPC>(realtime::RpcTarget::All, index, id); });
    EXPECT_TRUE(room.RunUntil([&] {
      for (int client = 0; client < 2; ++client) {
        if (!In(client, [&] { return Skills(client).slot(index); })) return false;
      }
      return true;
    }));
    return In(0, [&] { return Skills(0).slot(index); });
  }

  bool Shown(int client) { return In(client, [&] { return On<engine::CapsuleCollider>(client).enabled(); }); }
  bool HasSecondUse() { return In(0, [&] { return On<effects::CurrentBuffs>(0).FindBuff(kSecondUse) != nullptr; }); }
  // Casts as the controller does: the slot's last use becomes now.
  void Cast(skills::Skill& skill) {
    In(0, [&] {
      skill.set_useLastTime(realtime::RealtimeClient::Get().time());
      skill.Cast();
    });
  }
  // One flight: hidden on both while it lasts, shown on both after.
  void Fly(skills::Skill& skill) {
    Cast(skill);
    EXPECT_TRUE(room.RunUntil([&] { return !Shown(0) && !Shown(1); }, 2.0)) << "hidden on both";
    EXPECT_FALSE(In(0, [&] { return On<player::PlayerController>(0).canMove(); }));
    EXPECT_TRUE(room.RunUntil([&] { return Shown(0) && Shown(1); }, 3.0)) << "shown on both";
  }
};

TEST_F(ShotRide, AFlightHittingNothingLandsTheHeroOnTheFloorBelowItsEndWithoutASecondUse) {
  skills::Skill* skill = Slot("ShotRide", SkillController::supportSlotId);
  ASSERT_NE(skill, nullptr);
  Fly(*skill);
  const engine::Vector3 landed = In(0, [&] { return Hero(0).transform().position(); });
  // 22 units a second for half a second from 0.5 ahead of the chest, then down to the floor's top.
  EXPECT_NEAR(landed.y, 0.0f, 0.05f);
  EXPECT_GT(landed.z, 9.0f);
  EXPECT_TRUE(In(0, [&] { return On<player::PlayerController>(0).canMove() && Skills(0).canUseSkills(); }));
  EXPECT_FALSE(HasSecondUse());
  EXPECT_TRUE(In(0, [&] { return Skills(0).IsSkillOnCd(SkillController::supportSlotId); })) << "the normal cooldown";
  EXPECT_TRUE(room.RunUntil([&] { return glm::length(In(1, [&] { return Hero(1).transform().position(); }) - landed) < 0.5f; }, 3.0))
      << "the other client sees it land";
}

TEST_F(ShotRide, HittingTwoMobsReadiesTheSkillAtOnceAndTheSecondFlightGrantsNothing) {
  const std::int32_t a = SpawnMob(engine::Vector3(0, 0, 4), true);
  const std::int32_t b = SpawnMob(engine::Vector3(0, 0, 7), true);
  skills::Skill* skill = Slot("ShotRide", SkillController::supportSlotId);
  ASSERT_NE(skill, nullptr);
  Fly(*skill);
  EXPECT_LT(MobHp(0, a), 500);
  EXPECT_LT(MobHp(0, b), 500);
  EXPECT_TRUE(HasSecondUse());
  EXPECT_FALSE(In(0, [&] { return Skills(0).IsSkillOnCd(SkillController::supportSlotId); })) << "ready again at once";
  // Back where it started, the second flight passes both mobs again.
  In(0, [&] { Hero(0).transform().set_position(engine::Vector3(0)); });
  Wait(0.3);
  Fly(*skill);
  EXPECT_TRUE(skill->isUsingAgain());
  EXPECT_FALSE(HasSecondUse()) << "the second use grants no third";
  EXPECT_TRUE(In(0, [&] { return Skills(0).IsSkillOnCd(SkillController::supportSlotId); }));
}

TEST_F(ShotRide, WithTheSupportSlotEmptyTheWatchCountsItAsOffCooldown) {
  skills::Skill* skill = Slot("ShotRide", SkillController::advanceSlotId);
  ASSERT_NE(skill, nullptr);
  In(0, [&] { skill->set_isUsingAgain(true); });
  Fly(*skill);
  EXPECT_FALSE(skill->isUsingAgain());
}

}  // namespace
}  // namespace player_tests
