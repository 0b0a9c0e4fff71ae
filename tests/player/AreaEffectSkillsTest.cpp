/*
 * Runs the area spells in a room of two clients and checks that both see the same walls, flasks
 * and zones with the right owner. Client 0 owns the hero and casts; In runs code in a client's
 * context, and Wait or RunUntil lets the room advance so that calls and physics arrive. Learn must
 * come before a test uses a spell, as it fills the slot on both clients. Other tests build an area
 * by hand on client 0 to check when it gives and takes back buffs and perks. The rest cover the
 * aiming arithmetic and the refusal of calls from the wrong client.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/data/SkillDescription.h"
#include "src/effects/buffs/BuffBase.h"
#include "src/effects/buffs/CurrentBuffs.h"
#include "src/mobskills/IceWallController.h"
#include "src/player/health/ShildHealth.h"
#include "src/player/hero/PlayerController.h"
#include "src/player/hero/SecondRes.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/skills/area/IceWallSkill.h"
#include "src/skills/area/ThrowAreaEffectSkill.h"
#include "src/skills/area/VoidZoneSkill.h"
#include "src/skills/attackobjects/AreaEffectController.h"
#include "src/skills/attackobjects/ThrowAreaProjectile.h"
#include "src/skills/core/SkillController.h"
#include "src/skills/core/UISpellInfo.h"
#include "tests/player/SkillFixture.h"
#include "tests/support/BackendScene.h"

namespace player_tests {
namespace {

using skills::AreaEffectController;
using skills::SkillController;

// The area spells, with the hero of client 0 at the origin facing +z.
class AreaEffectSkills : public SkillFixture {
 protected:
  // Both templates carry the same name and are single, so a hero's Chill from one source stands in
  // the way of the other's. Tests tell the two apart by the buff's identity or its affecting
  // object.
  AreaEffectSkills() {
    endless_.name = "Chill";
    endless_.isSingle = true;
    endless_.infinityDuration = true;
    brief_.name = "Chill";
    brief_.isSingle = true;
    brief_.duration = 1.0f;
  }

  SkillController& Skills(int client) { return On<SkillController>(client); }
  // Puts the book's spell of that skill into its kind's slot on both clients; client 0's skill.
  template <class S>
  S* Learn(const std::string& skill) {
    // The spell is looked up by its skill's name in client 0's database. The search does not stop
    // at the first match, so with duplicates the last one would be used.
    const skills::UISpellInfo* spell = nullptr;
    for (const skills::UISpellInfo& info : Skills(0).SpellDataBase()) {
      if (info.skillDescription && info.skillDescription->name == skill) spell = &info;
    }
    // An ASSERT needs a void function, so a missing spell is reported here and returned as null
    // for the caller to assert on.
    EXPECT_NE(spell, nullptr) << skill;
    if (!spell) return nullptr;
    slot_ = static_cast<std::int32_t>(spell->skillDescription->spellSlot);
    const std::int32_t id = spell->ID;
    In(0, [&] { Hero(0).GetComponent<realtime::NetworkView>()->RPC<&SkillController::ApplySkillRPC>(realtime::RpcTarget::All, slot_, id); });
    // The call reaches the two clients at different times. Waiting until both slots hold this
    // description keeps a test from casting a spell that client 1 does not have yet.
    EXPECT_TRUE(room.RunUntil([&] {
      for (int client = 0; client < 2; ++client) {
        const skills::Skill* held = In(client, [&] { return Skills(client).slot(slot_); });
        if (!held || held->description() != spell->skillDescription) return false;
      }
      return true;
    }));
    // Null if the slot's skill is of another class than the test asked for.
    return dynamic_cast<S*>(In(0, [&] { return Skills(0).slot(slot_); }));
  }
  float Mana() { return In(0, [&] { return On<player::SecondRes>(0).curValue(); }); }
  void MoveHero(engine::Vector3 to) {
    In(0, [&] { Hero(0).transform().set_position(to); });
    // Triggers are noticed in physics steps, so the hero needs a moment at the new place before
    // the area's effect can be checked.
    Wait(0.1);
  }
  bool Invisible() { return In(0, [&] { return On<player::PlayerPerks>(0).HavePerk(player::PerkType::invisible); }); }
  // A local area on client 0: a kinematic sphere trigger of radius 2.
  AreaEffectController& Area(AreaEffectController::Settings settings, engine::Vector3 at) {
    return *In(0, [&] {
      engine::GameObject& go = engine::GameObject::Create("Area");
      go.set_layer(engine::PhysicsLayers::Triggers);
      go.transform().set_position(at);
      // The kinematic body keeps the area in place without gravity and lets it take part in
      // trigger events.
      go.AddComponent<engine::Rigidbody>().set_isKinematic(true);
      auto& sphere = go.AddComponent<engine::SphereCollider>();
      sphere.set_radius(2);
      sphere.set_isTrigger(true);
      auto& area = go.AddComponent<AreaEffectController>();
      area.Set(std::move(settings));
      return &area;
    });
  }
  // The hero's running Chill on client 0, or none.
  effects::BuffBase* Chill() {
    return In(0, [&] { return On<effects::CurrentBuffs>(0).FindBuff("Chill"); });
  }
  std::shared_ptr<effects::BuffBase> OtherChill() {
    // No source is given, so the buff belongs to nobody's area. The shared pointer lets a test ask
    // isRun after the buff has ended.
    return In(0, [&] { return effects::BuffBase::AddBuff(brief_, Hero(0), nullptr, nullptr); });
  }
  // That client's active copies of a template.
  std::vector<engine::GameObject*> Copies(int client, const std::string& name) {
    std::vector<engine::GameObject*> found;
    In(client, [&] {
      engine::Current().world().ForEachObject([&](engine::GameObject& go) {
        // The whole name is compared, with or without the clone suffix, so asking for SmokeFlask
        // does not also count SmokeFlaskPool. Inactive objects are left out.
        if (go.activeInHierarchy() && (go.name() == name || go.name() == name + "(Clone)")) found.push_back(&go);
      });
    });
    return found;
  }

  effects::BuffBase endless_;
  effects::BuffBase brief_;
  std::int32_t slot_ = -1;
};

TEST_F(AreaEffectSkills, AnIceWallStandsAtTheNearerWallThenMeltsAndGoesOnBothClients) {
  ASSERT_NE(Learn<skills::IceWallSkill>("IceWall"), nullptr);
  In(0, [&] {
    // A wall whose face is 2.75 ahead, and before it a kerb lower than the ray's start.
    engine::GameObject& wall = engine::GameObject::Create("Obstacle");
    wall.set_layer(engine::PhysicsLayers::Walls);
    wall.transform().set_position(engine::Vector3(0, 1, 3));
    wall.AddComponent<engine::BoxCollider>().set_size(engine::Vector3(10, 4, 0.5f));
    engine::GameObject& kerb = engine::GameObject::Create("Kerb");
    kerb.transform().set_position(engine::Vector3(0, 0.05f, 1.5f));
    kerb.AddComponent<engine::BoxCollider>().set_size(engine::Vector3(10, 0.1f, 0.5f));
  });
  const float mana = Mana();
  Wait(0.1);  // the bodies take their sizes at the next step
  In(0, [&] { Skills(0).UseSkill(slot_); });
  // The wall runs on its owner as it is made.
  ASSERT_TRUE(room.RunUntil([&] { return Copies(0, "IceWall").size() == 1; }));
  // The view id is the same on both clients, unlike the object's address, so it is how each
  // client's copy is found from here on.
  const std::int32_t wallId = In(0, [&] { return Copies(0, "IceWall")[0]->GetComponent<realtime::NetworkView>()->viewID(); });
  Wait(0.5);
  for (int client = 0; client < 2; ++client) {
    SCOPED_TRACE(client);
    In(client, [&] {
      // A failed ASSERT inside this lambda leaves just the lambda, so the other client is still
      // checked.
      auto* wall = OnView<mobskills::IceWallController>(client, wallId);
      ASSERT_NE(wall, nullptr);
      const engine::Vector3 at = wall->transform().position();
      // The ice wall is stopped at the obstacle's near face, 3 - 0.25 = 2.75. Had the kerb stopped
      // it, z would be about 1.25.
      EXPECT_NEAR(at.z, 2.75f, 1e-3);
      EXPECT_NEAR(at.x, 0, 1e-3);
      EXPECT_FLOAT_EQ(wall->lifetime(), 6.0f);
      EXPECT_FALSE(wall->isHidden());
      EXPECT_EQ(wall->GetComponent<AreaEffectController>()->owner(), &Hero(client));
      // The solid ice is on.
      EXPECT_TRUE(wall->transform().GetChild(0).gameObject().GetComponent<engine::BoxCollider>()->enabled());
    });
  }
  EXPECT_FLOAT_EQ(Mana(), mana);
  // It melts at 5 s of its life, and is gone at 6; client 1 hears of each 0.1 s later.
  Wait(4.3);
  // About 4.8 s have passed since the wall appeared (0.5 + 4.3). The next checks fall at about 5.2
  // s, when both copies must be melting, at 5.8 s, when both must still exist, and at 6.3 s, when
  // both must be gone. Each lies between two events with room for client 1's delay.
  EXPECT_FALSE(In(0, [&] { return OnView<mobskills::IceWallController>(0, wallId)->isHidden(); }));
  Wait(0.4);
  for (int client = 0; client < 2; ++client) {
    SCOPED_TRACE(client);
    In(client, [&] {
      auto* wall = OnView<mobskills::IceWallController>(client, wallId);
      ASSERT_NE(wall, nullptr);
      EXPECT_TRUE(wall->isHidden());
      EXPECT_TRUE(wall->GetComponent<engine::Animator>()->GetBool("hide"));
    });
  }
  Wait(0.6);
  EXPECT_NE(OnView<mobskills::IceWallController>(0, wallId), nullptr);
  EXPECT_NE(OnView<mobskills::IceWallController>(1, wallId), nullptr);
  Wait(0.5);
  EXPECT_EQ(OnView<mobskills::IceWallController>(0, wallId), nullptr);
  EXPECT_EQ(OnView<mobskills::IceWallController>(1, wallId), nullptr);
}

TEST_F(AreaEffectSkills, AWallOfShortLifeMeltsAtOnceAndGoesASecondLater) {
  const std::int32_t wallId = In(0, [&] {
    engine::GameObject* wall = room.client(0).Instantiate("IceWall", engine::Vector3(5, 0, 5), engine::Quaternion(1, 0, 0, 0));
    auto& controller = *wall->GetComponent<mobskills::IceWallController>();
    // Melting takes the last second of a wall's life. With 6 s it starts at 5; with 0.5 s the
    // start would be at -0.5, so it melts at once and still takes its full second. The checks at
    // 0.9 s and 1.1 s stand on either side of that end.
    controller.Set(0.5f, &Hero(0));
    controller.Run();
    return wall->GetComponent<realtime::NetworkView>()->viewID();
  });
  Wait(0.1);
  EXPECT_TRUE(In(0, [&] { return OnView<mobskills::IceWallController>(0, wallId)->isHidden(); }));
  Wait(0.8);
  EXPECT_NE(OnView<mobskills::IceWallController>(0, wallId), nullptr);
  Wait(0.2);
  EXPECT_EQ(OnView<mobskills::IceWallController>(0, wallId), nullptr);
}

TEST_F(AreaEffectSkills, ANonStackingAreaGivesItsBuffOnceTheOtherSourcesEndsAndKeepsItUntilLeft) {
  AreaEffectController::Settings settings;
  settings.affectBuff = &endless_;
  settings.affectLayers = {engine::PhysicsLayers::Player};
  AreaEffectController& area = Area(settings, engine::Vector3(0, 0, 20));
  const std::shared_ptr<effects::BuffBase> other = OtherChill();
  ASSERT_NE(other, nullptr);
  MoveHero(engine::Vector3(0, 0, 20));
  // The area has seen the hero, but the other source's Chill is still running, so a non-stacking
  // area must wait and not replace it.
  ASSERT_EQ(Chill(), other.get());
  ASSERT_TRUE(room.RunUntil([&] { return !other->isRun(); }));
  // The area looks again at intervals of kWaitStep, so its buff may come that much after the other
  // one ends; the rest is a small margin.
  Wait(AreaEffectController::kWaitStep + 0.04);
  ASSERT_NE(Chill(), nullptr);
  EXPECT_EQ(Chill()->affectingObject(), &area.gameObject());
  // Three seconds outlast the other template's 1 s, which shows that the area's buff runs on while
  // the hero stays.
  Wait(3.0);
  ASSERT_NE(Chill(), nullptr);
  EXPECT_EQ(Chill()->affectingObject(), &area.gameObject());
  MoveHero(engine::Vector3(0, 0, 0));
  EXPECT_EQ(Chill(), nullptr);
}

TEST_F(AreaEffectSkills, LeavingStopsAPendingWaitWhateverTheLayer) {
  // The area affects the Player layer. In the second round the hero changes to Default while
  // inside, so its exit must be handled without the layer filter, or the pending wait would
  // outlive the visit.
  for (const int leavingLayer : {engine::PhysicsLayers::Player, engine::PhysicsLayers::Default}) {
    SCOPED_TRACE(leavingLayer);
    AreaEffectController::Settings settings;
    settings.affectBuff = &endless_;
    settings.affectLayers = {engine::PhysicsLayers::Player};
    AreaEffectController& area = Area(settings, engine::Vector3(0, 0, 20));
    const std::shared_ptr<effects::BuffBase> other = OtherChill();
    ASSERT_NE(other, nullptr);
    MoveHero(engine::Vector3(0, 0, 20));
    In(0, [&] { Hero(0).set_layer(leavingLayer); });
    MoveHero(engine::Vector3(0, 0, 0));
    In(0, [&] { Hero(0).set_layer(engine::PhysicsLayers::Player); });
    ASSERT_TRUE(room.RunUntil([&] { return !other->isRun(); }));
    // The two moves take 0.2 s of the other buff's 1 s, so the hero leaves while the area is still
    // waiting. After that buff ends, a wait left running would show itself here as a new Chill.
    Wait(1.0);
    EXPECT_EQ(Chill(), nullptr);
    // The next round places its own area at the same point, so this one has to go first.
    In(0, [&] { engine::Destroy(area.gameObject()); });
    Wait(0.1);
  }
}

TEST_F(AreaEffectSkills, AStackingAreaLeavesAnotherSourcesRunningBuffAlone) {
  AreaEffectController::Settings settings;
  settings.isStacking = true;
  settings.affectBuff = &endless_;
  settings.affectLayers = {engine::PhysicsLayers::Player};
  Area(settings, engine::Vector3(0, 0, 20));
  // Set before the buff is made from the template. At 1 s it could end by itself soon after the
  // two moves; 5 s leaves no doubt about who ended it.
  brief_.duration = 5.0f;
  const std::shared_ptr<effects::BuffBase> other = OtherChill();
  ASSERT_NE(other, nullptr);
  MoveHero(engine::Vector3(0, 0, 20));
  MoveHero(engine::Vector3(0, 0, 0));
  // The area's leaving step must not take a buff away by name alone, since this Chill came from
  // elsewhere.
  EXPECT_TRUE(other->isRun());
  EXPECT_EQ(Chill(), other.get());
}

TEST_F(AreaEffectSkills, DisablingTheAreaTakesBackEveryBuffAndPerkItGave) {
  // Opened before the area exists, so it also catches what is logged as the bodies enter.
  testing_support::LogRecord log(room.ctx(0));
  AreaEffectController::Settings settings;
  settings.affectBuff = &endless_;
  settings.affectPerk = true;
  settings.affectPerkType = player::PerkType::invisible;
  settings.affectLayers = {engine::PhysicsLayers::Player};
  AreaEffectController& area = Area(settings, engine::Vector3(0, 0, 20));
  // A second body, without a perk set: it gets the buff but no perk.
  engine::GameObject& dummy = *In(0, [&] {
    engine::GameObject& go = engine::GameObject::Create("Dummy");
    go.set_layer(engine::PhysicsLayers::Player);
    go.transform().set_position(engine::Vector3(1, 0, 20));
    go.AddComponent<engine::Rigidbody>().set_isKinematic(true);
    go.AddComponent<engine::SphereCollider>().set_radius(0.5f);
    go.AddComponent<effects::CurrentBuffs>();
    go.AddComponent<player::ShildHealth>();
    return &go;
  });
  MoveHero(engine::Vector3(0, 0, 20));
  const auto dummyChilled = [&] { return In(0, [&] { return dummy.GetComponent<effects::CurrentBuffs>()->HaveBuff("Chill"); }); };
  EXPECT_NE(Chill(), nullptr);
  EXPECT_TRUE(Invisible());
  EXPECT_TRUE(dummyChilled());
  // Two bodies entered but one error is expected, so the hero must pass without any.
  EXPECT_EQ(log.Errors(), std::vector<std::string>{"Health component not found"});
  In(0, [&] { area.set_enabled(false); });
  // No time passes between disabling and these checks, so the area must take everything back
  // within the call, from both bodies.
  EXPECT_EQ(Chill(), nullptr);
  EXPECT_FALSE(Invisible());
  EXPECT_FALSE(dummyChilled());
}

TEST_F(AreaEffectSkills, AThrownFlaskFliesAheadAndLaysItsSmokeWithItsOwnerOnBothClients) {
  auto* skill = Learn<skills::ThrowAreaEffectSkill>("SmokeFlask");
  ASSERT_NE(skill, nullptr);
  const engine::Vector3 hand = In(0, [&] { return On<player::PlayerController>(0).castPoint(); });
  const engine::Vector3 drop(0, 0, 8);
  const float mana = Mana();
  In(0, [&] { skill->CastToPoint(drop); });
  EXPECT_FLOAT_EQ(Mana(), mana - 20);
  // The flask must exist as soon as the cast returns, since the room has not advanced yet.
  ASSERT_EQ(Copies(0, "SmokeFlask").size(), 1u);
  ASSERT_TRUE(room.RunUntil([&] { return Copies(1, "SmokeFlaskPool").size() == 1; }));
  Wait(0.2);
  // It flew straight ahead for the time the straight line from the hand takes.
  const float ahead = hand.z + glm::length(drop - hand);
  for (int client = 0; client < 2; ++client) {
    SCOPED_TRACE(client);
    EXPECT_TRUE(Copies(client, "SmokeFlask").empty());
    const auto pools = Copies(client, "SmokeFlaskPool");
    ASSERT_EQ(pools.size(), 1u);
    In(client, [&] {
      const engine::Vector3 at = pools[0]->transform().position();
      EXPECT_NEAR(at.z, ahead, 0.05f);
      EXPECT_NEAR(at.y, drop.y, 0.05f);
      // The owner is that client's own copy of the hero, so the reference has to be resolved
      // separately on each side.
      EXPECT_EQ(pools[0]->GetComponent<AreaEffectController>()->owner(), &Hero(client));
    });
  }
  // A hero in the smoke is hidden from the mobs while it stays.
  MoveHero(engine::Vector3(0, 0, ahead));
  // The hero is moved to where the smoke really lies, and the perk must go again when it leaves.
  EXPECT_TRUE(Invisible());
  MoveHero(engine::Vector3(0, 0, 0));
  EXPECT_FALSE(Invisible());
}

TEST_F(AreaEffectSkills, AVoidRiftLiesAtItsPointWithTheHeroAsOwnerOnBothClients) {
  auto* skill = Learn<skills::VoidZoneSkill>("VoidRift");
  ASSERT_NE(skill, nullptr);
  // A mob standing still where the rift opens, with nothing of its own that moves.
  engine::GameObject& mob = *In(0, [&] {
    engine::GameObject& go = engine::GameObject::Create("StandingMob");
    go.set_layer(engine::PhysicsLayers::Mob);
    go.transform().set_position(engine::Vector3(4, 0, 4));
    // The mob has a collider but no Rigidbody, so the rift has to notice a resting collider that
    // was there before it opened. It stands 1 from the rift's centre.
    go.AddComponent<engine::SphereCollider>().set_radius(0.5f);
    go.AddComponent<effects::CurrentBuffs>();
    go.AddComponent<player::ShildHealth>();
    return &go;
  });
  const auto weakened = [&] { return In(0, [&] { return mob.GetComponent<effects::CurrentBuffs>()->HaveBuff("VoidWeakness"); }); };
  const float mana = Mana();
  In(0, [&] { skill->CastToPoint(engine::Vector3(3, 0, 4)); });
  EXPECT_FLOAT_EQ(Mana(), mana - 30);
  ASSERT_TRUE(room.RunUntil([&] { return Copies(1, "VoidRiftZone").size() == 1; }));
  Wait(0.2);
  for (int client = 0; client < 2; ++client) {
    SCOPED_TRACE(client);
    const auto zones = Copies(client, "VoidRiftZone");
    ASSERT_EQ(zones.size(), 1u);
    In(client, [&] {
      EXPECT_NEAR(glm::length(zones[0]->transform().position() - engine::Vector3(3, 0, 4)), 0, 1e-3);
      EXPECT_EQ(zones[0]->GetComponent<AreaEffectController>()->owner(), &Hero(client));
    });
  }
  EXPECT_TRUE(weakened());
  // The rift closes after its 6 s and takes its weakness with it.
  Wait(6.0);
  // With the earlier 0.2 s this is past the rift's 6 s. The mob has not moved, so its weakness
  // must end with the zone and not by an exit.
  EXPECT_TRUE(Copies(0, "VoidRiftZone").empty());
  EXPECT_FALSE(weakened());
}

TEST(ThrowAreaEffectSkill, TheAimLeadsAMovingTargetByTheFlightTimeAndAStepMore) {
  struct Case {
    engine::Vector3 target;
    engine::Vector3 velocity;
    float speed;
    engine::Vector3 aim;
  };
  const engine::Vector3 hand(0, 1, 0);
  // The aim is the target plus its velocity times the flight time, plus 1.5 along its direction of
  // motion. The flight time is the present distance over the speed: 10 / 10 = 1 s gives 2 + 1.5 =
  // 3.5 in x. In the third row 5 / 20 = 0.25 s gives -1 - 1.5, so z = 2.5. A zero speed drops the
  // flight term and leaves the 1.5; a zero velocity has no direction and adds nothing.
  for (const Case& c : {Case{{0, 1, 10}, {2, 0, 0}, 10, {3.5f, 1, 10}},  // a second's lead, 1.5 on
                        Case{{0, 1, 10}, {0, 0, 0}, 10, {0, 1, 10}},       // standing: the target itself
                        Case{{0, 1, 5}, {0, 0, -4}, 20, {0, 1, 2.5f}},     // coming closer
                        Case{{6, 1, 8}, {0, 0, 3}, 0, {6, 1, 9.5f}}}) {    // no speed: no lead
    SCOPED_TRACE(testing::Message() << c.target.x << "," << c.target.z << " speed " << c.speed);
    const engine::Vector3 aim = skills::ThrowAreaEffectSkill::LeadPoint(hand, c.target, c.velocity, c.speed);
    EXPECT_NEAR(glm::length(aim - c.aim), 0, 1e-4);
  }
}

TEST_F(AreaEffectSkills, ThePreemptivePointLeadsByTheFlasksOwnSpeed) {
  auto* skill = Learn<skills::ThrowAreaEffectSkill>("SmokeFlask");
  ASSERT_NE(skill, nullptr);
  In(0, [&] {
    const engine::Vector3 hand = On<player::PlayerController>(0).castPoint();
    engine::GameObject& target = engine::GameObject::Create("Runner");
    target.transform().set_position(hand + engine::Vector3(0, 0, 14));  // a second's flight
    // The velocity is read from the agent, and the object itself does not move. One second at 2
    // plus the fixed 1.5 gives the 3.5 below.
    target.AddComponent<engine::NavMeshAgent>().set_velocity(engine::Vector3(2, 0, 0));
    const engine::Vector3 aim = skill->GetPreemptivePoint(target);
    EXPECT_NEAR(glm::length(aim - (hand + engine::Vector3(3.5f, 0, 14))), 0, 1e-3);
  });
}

// A call from a client that may not send it is refused where it arrives.
TEST_F(AreaEffectSkills, CallsFromAWrongSenderAreRefusedOnTheReceivingClient) {
  // The hero needs an IceWallSkill on both clients, because SetWallRPC is sent through the hero's
  // view.
  ASSERT_NE(Learn<skills::IceWallSkill>("IceWall"), nullptr);
  const auto make = [&](const char* name) {
    const std::int32_t id = In(0, [&] {
      return room.client(0).Instantiate(name, engine::Vector3(8, 0, 8), engine::Quaternion(1, 0, 0, 0))
          ->GetComponent<realtime::NetworkView>()
          ->viewID();
    });
    // Client 1 sends through its own copy of the view, so that copy must have arrived before a
    // case can run.
    EXPECT_TRUE(room.RunUntil([&] { return room.client(1).FindView(id) != nullptr; }));
    return id;
  };
  const std::int32_t stranger = In(1, [&] { return room.client(1).localActorNumber(); });
  // Each wall serves one case, so a call wrongly accepted in one cannot disturb the check of
  // another. Neither is set or run, which leaves one unhidden and the other with a lifetime of 0.
  const std::int32_t hidden = make("IceWall");
  const std::int32_t unset = make("IceWall");
  const std::int32_t flask = make("SmokeFlask");
  const std::int32_t pool = make("SmokeFlaskPool");
  struct Case {
    const char* call;
    std::function<void()> send;       // on client 1
    std::function<bool()> untouched;  // on client 0
  };
  const std::vector<Case> cases = {
      {"HideWallRPC",
       [&] { room.client(1).FindView(hidden)->RPC<&mobskills::IceWallController::HideWallRPC>(realtime::RpcTarget::All); },
       [&] { return !OnView<mobskills::IceWallController>(0, hidden)->isHidden(); }},
      {"SetWallRPC",
       [&] { room.client(1).FindView(heroId)->RPC<&skills::IceWallSkill::SetWallRPC>(realtime::RpcTarget::All, unset, heroId); },
       [&] { return OnView<mobskills::IceWallController>(0, unset)->lifetime() == 0; }},
      {"SetAreaEffectOwner",
       [&] {
         room.client(1).FindView(flask)->RPC<&skills::ThrowAreaProjectile::SetAreaEffectOwner>(realtime::RpcTarget::All, heroId, pool);
       },
       [&] { return OnView<AreaEffectController>(0, pool)->owner() == nullptr; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call);
    // The count is taken just before sending, so refusals from earlier cases do not matter. It
    // must grow by exactly one: zero would mean that the call got through or was lost.
    const auto refused = In(0, [&] { return room.client(0).refusedCalls().from(stranger); });
    In(1, c.send);
    Wait(0.5);
    EXPECT_EQ(In(0, [&] { return room.client(0).refusedCalls().from(stranger); }), refused + 1);
    // Checked on the owner's side, as the call also goes to the sender itself, whose own copy is
    // not examined.
    EXPECT_TRUE(In(0, c.untouched));
  }
}

}  // namespace
}  // namespace player_tests
