/*
 * Runs pet attacks and one pet behaviour task against real engine objects. The charge tests use
 * two clients in one room: a template registered on both lets client 0 make a pet and a target
 * that appear on client 1 too, then simulated time is run and the results are read from each side.
 * The melee and owner-distance tests need no network, so each case builds its objects in a fresh
 * engine context and nothing carries over to the next case.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Quat.h"
#include "engine/Template.h"
#include "engine/bt/BehaviourTree.h"
#include "engine/bt/TreeAsset.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsLayers.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/effects/pets/PetChargeSkill.h"
#include "src/effects/pets/PetController.h"
#include "src/effects/pets/PetHealth.h"
#include "src/effects/pets/PetMeeleAttackSkill.h"
#include "src/effects/pets/PetTasks.h"
#include "src/player/health/Health.h"
#include "src/player/hero/PlayerAnimator.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "tests/player/CombatFixture.h"

namespace {

using player_tests::CombatFixture;

// A charging pet and a dummy that only counts what hits it, on both clients.
class PetSkills : public CombatFixture {
 protected:
  // Both templates and the pet tasks are registered inside each client's own ContextScope, because
  // an object made by one client is also built on the other and must be known there by the same
  // name.
  PetSkills() {
    for (int i = 0; i < 2; ++i) {
      engine::ContextScope scope(room.ctx(i));
      effects::PetTasks::Register();
      auto& reg = engine::TemplateRegistry::Get();
      reg.Register("ChargePet", [](engine::GameObject& go) {
        go.set_tag("Pet");
        go.AddComponent<player::PlayerAnimator>();
        go.AddComponent<player::PlayerParams>();
        go.AddComponent<player::PlayerPerks>();
        go.AddComponent<effects::PetHealth>();
        go.AddComponent<effects::PetController>();
        engine::GameObject& castPoint = engine::GameObject::Create("CastPoint", &go.transform());
        castPoint.transform().set_localPosition(engine::Vector3(0, 0.5f, 0.3f));
        auto& charge = go.AddComponent<effects::PetChargeSkill>();
        core::PetSkillDescription description;
        description.kind = "PetChargeSkill";
        description.damage = 25;
        description.speed = 10;
        description.maxDistance = 15;
        charge.SetDescription(description);
        charge.set_castPoint(&castPoint);
      });
      reg.Register("Dummy", [](engine::GameObject& go) {
        go.set_layer(engine::PhysicsLayers::Mob);
        auto& box = go.AddComponent<engine::BoxCollider>();
        // Two units high and centred one unit up, the box spans y 0 to 2, so the dummy stands on
        // its origin and the pet's cast point at height 0.5 lies within its height.
        box.set_size(engine::Vector3(1, 2, 1));
        box.set_center(engine::Vector3(0, 1, 0));
        go.AddComponent<player::Health>();
      });
    }
  }

  std::int32_t Make(int client, const std::string& name, engine::Vector3 at) {
    const std::int32_t id = In(client, [&] {
      return room.client(client).Instantiate(name, at, engine::Quat::identity())->GetComponent<realtime::NetworkView>()->viewID();
    });
    // Instantiate returns on the making client before the other one need have the object, so the
    // room is run until both can find the view. Callers may then use the id on either side at
    // once.
    EXPECT_TRUE(room.RunUntil([&] { return room.client(0).FindView(id) && room.client(1).FindView(id); }));
    return id;
  }
};

// The wall is 1 deep and centred on z 6.5, so its near face is at 6 and the pet must come to rest
// from 5.5 on. The dummy at z 3 lies on the way and has to be passed through, not stopped at.
TEST_F(PetSkills, ChargeStopsHalfAUnitBeforeAWallAndHitsATouchedMobOnce) {
  In(0, [] {
    engine::GameObject& wall = engine::GameObject::Create("Wall");
    wall.set_layer(engine::PhysicsLayers::Walls);
    wall.transform().set_position(engine::Vector3(0, 1, 6.5f));
    wall.AddComponent<engine::BoxCollider>().set_size(engine::Vector3(6, 2, 1));
  });
  const std::int32_t pet = Make(0, "ChargePet", engine::Vector3(0));
  const std::int32_t dummy = Make(0, "Dummy", engine::Vector3(0, 0, 3));
  int hits[2] = {0, 0};
  int damage = 0;
  for (int i = 0; i < 2; ++i) {
    // The loop index is captured by value because the handlers run later, during the waits, when
    // the loop is over. The counters are captured by reference and live until the test ends.
    In(i, [&, i] {
      On<player::Health>(i, dummy)->onGetDamaged.Subscribe([&, i](int value, engine::GameObject*, const std::any*) {
        ++hits[i];
        damage = value;
      });
    });
  }
  int ended = 0;
  In(0, [&] {
    auto* charge = On<effects::PetChargeSkill>(0, pet);
    charge->SubscribeOnEndCast([&] { ++ended; });
    charge->CastToTarget(&room.client(0).FindView(dummy)->gameObject());
  });
  Wait(0.3);
  EXPECT_EQ(hits[0], 0);  // still aiming
  Wait(1.5);
  const float z = In(0, [&] { return room.client(0).FindView(pet)->transform().position().z; });
  EXPECT_GE(z, 5.5f);
  // The overshoot allowed is the distance covered at speed 10 in a thirtieth of a second, about
  // 0.33, which puts the limit near 5.83.
  EXPECT_LT(z, 5.5f + 10.0f / 30.0f);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(hits[0], 1);
  EXPECT_EQ(hits[1], 1);
  EXPECT_EQ(damage, 25);
}

// The stun comes 0.2 s after the cast, within the 0.3 s in which the test above sees no hit. The
// end callback must still fire, exactly once, and the pet must not have left z 0.
TEST_F(PetSkills, StunWhileAimingEndsTheCharge) {
  const std::int32_t pet = Make(0, "ChargePet", engine::Vector3(0));
  const std::int32_t dummy = Make(0, "Dummy", engine::Vector3(0, 0, 3));
  int ended = 0;
  In(0, [&] {
    auto* charge = On<effects::PetChargeSkill>(0, pet);
    charge->SubscribeOnEndCast([&] { ++ended; });
    charge->CastToTarget(&room.client(0).FindView(dummy)->gameObject());
  });
  Wait(0.2);
  In(0, [&] { On<player::PlayerPerks>(0, pet)->AddPerk(player::PerkType::stuned, 1, true); });
  Wait(1.0);
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(On<effects::PetChargeSkill>(0, pet)->isCharging());
  EXPECT_FLOAT_EQ(In(0, [&] { return room.client(0).FindView(pet)->transform().position().z; }), 0.0f);
}

// Power loses its fraction before it is added: 40.7 gives 40 + 10 = 50, where rounding would give
// 51, and 5.99 with no base damage gives 5.
TEST(PetMeeleAttack, BlowAddsTheTruncatedPowerToTheDamage) {
  struct Case {
    float power;
    int damage;
    int sent;
  };
  for (const Case c : {Case{40.7f, 10, 50}, Case{0, 10, 10}, Case{5.99f, 0, 5}}) {
    SCOPED_TRACE(c.power);
    engine::Context context;
    engine::ContextScope scope(context);
    engine::GameObject& go = engine::GameObject::Create("Pet");
    auto& params = go.AddComponent<player::PlayerParams>();
    params.skillPower.baseValue = c.power;
    params.skillPower.UpdateFullVal();
    auto& skill = go.AddComponent<effects::PetMeeleAttackSkill>();
    core::PetSkillDescription description;
    description.damage = c.damage;
    skill.SetDescription(description);
    EXPECT_EQ(skill.BlowDamage(), c.sent);
  }
}

// The limit itself counts as too far: the pet stays at the origin, so an owner at x 39.99 makes
// the task fail and one at 40 makes it succeed.
TEST(PetTasks, OwnerTooFarHoldsFromExactlyItsDistance) {
  struct Case {
    float distance;
    bool tooFar;
  };
  effects::PetTasks::Register();
  const engine::Json document = engine::Json::parse(R"({"root": {"task": "IsOwnerTooFar"}})");
  const auto asset = engine::DataReader(document, "pet.json").As<engine::bt::TreeAsset>();
  for (const Case c : {Case{39.99f, false}, Case{40.0f, true}, Case{55.0f, true}}) {
    SCOPED_TRACE(c.distance);
    engine::Context context;
    engine::ContextScope scope(context);
    engine::GameObject& owner = engine::GameObject::Create("Hero");
    owner.transform().set_position(engine::Vector3(c.distance, 0, 0));
    engine::GameObject& pet = engine::GameObject::Create("Pet");
    auto& tree = pet.AddComponent<engine::bt::BehaviourTree>();
    tree.SetAsset(asset);
    pet.AddComponent<effects::PetController>().SetOwner(&owner);
    // The asset and the owner are set before the tree is enabled, so the single step below already
    // judges the right distance.
    tree.EnableTree();
    context.Step(1.0f / 60.0f);
    EXPECT_EQ(tree.lastStatus(), c.tooFar ? engine::bt::TaskStatus::Success : engine::bt::TaskStatus::Failure);
  }
}

}  // namespace
