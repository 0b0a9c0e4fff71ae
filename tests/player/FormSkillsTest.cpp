/*
 * Casts the invisibility, illusion and stone form spells of client 0's hero and checks what both
 * clients of the room then see. The fixture registers a mob template on each client and offers
 * small readers for model, bar, colour and perk. A test gets a spell's index from Slot, casts it
 * with UseSkill on client 0 and lets simulated time pass with Wait or RunUntil before it looks at
 * either client. Mobs with threat are made before the cast, so that the spell has threat to take
 * away.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/render/MeshShape.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/data/FormSkillDescriptions.h"
#include "src/core/data/SkillDescription.h"
#include "src/core/data/SkillDescriptions.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/effects/pets/PetHealth.h"
#include "src/hud/PlayerHealthBar.h"
#include "src/mobs/AgroController.h"
#include "src/mobs/MobController.h"
#include "src/player/health/MobHealth.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/hero/PlayerController.h"
#include "src/player/hero/PlayerRenderController.h"
#include "src/player/hero/SecondRes.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/run/PlayerTeleportEvents.h"
#include "src/skills/core/SkillController.h"
#include "src/skills/core/UISpellInfo.h"
#include "src/skills/form/IllusionSkill.h"
#include "src/skills/form/InvisibleSkill.h"
#include "src/skills/form/StoneFormSkill.h"
#include "tests/player/SkillFixture.h"
#include "tests/support/LogLines.h"

namespace player_tests {
namespace {

using skills::SkillController;

// The stealth and form spells of client 0's hero; client 0 is the master and owns the mobs.
class FormSkills : public SkillFixture {
 protected:
  FormSkills() {
    for (int i = 0; i < 2; ++i) {
      engine::ContextScope scope(room.ctx(i));
      // Registered under each client's context, because client 0 creates the mob by this name and
      // client 1 has to build its copy from the same name.
      engine::TemplateRegistry::Get().Register("AgroMob", [](engine::GameObject& go) {
        go.set_layer(engine::PhysicsLayers::Mob);
        go.AddComponent<engine::CapsuleCollider>().set_center(engine::Vector3(0, 1, 0));
        go.AddComponent<player::PlayerParams>().maxHp.baseValue = 500;
        go.AddComponent<player::PlayerPerks>();
        go.AddComponent<mobs::MobController>();
        go.AddComponent<player::MobHealth>();
        go.AddComponent<mobs::AgroController>();
      });
    }
  }

  SkillController& Skills(int client) { return On<SkillController>(client); }
  void Cast(std::int32_t index) { In(0, [&] { Skills(0).UseSkill(index); }); }
  // A master's mob in combat with that much threat on client 0's hero.
  mobs::AgroController& MobWithThreat(engine::Vector3 at, std::int32_t threat) {
    // Only the view id leaves the lambda: each client has its own object for the mob, and the id
    // finds either of them.
    const std::int32_t id = In(0, [&] {
      return room.client(0).InstantiateSceneObject("AgroMob", at, engine::Quaternion(1, 0, 0, 0))->GetComponent<realtime::NetworkView>()->viewID();
    });
    // EXPECT and not ASSERT, since the ASSERT macros compile only in functions that return void. A
    // timeout is recorded as a failure and the code goes on.
    EXPECT_TRUE(room.RunUntil([&] { return OnView<player::MobHealth>(1, id) != nullptr; }));
    // The reference handed out is to client 0's component, so the tests read it inside In(0, ...).
    return *In(0, [&] {
      OnView<mobs::MobController>(0, id)->SetIsInCombat(true);
      auto* agro = OnView<mobs::AgroController>(0, id);
      agro->AddAgro(&Hero(0), threat);
      return agro;
    });
  }
  // The first shape stands for the whole model. The model must have at least one, as front() is
  // taken without a check.
  engine::Color HeroColor(int client) {
    return In(client, [&] {
      std::vector<engine::MeshShape*> shapes;
      On<player::PlayerRenderController>(client).playerModel()->GetComponentsInChildren(shapes, true);
      return shapes.front()->color();
    });
  }
  // The hero's model parts and bar as this client draws them.
  bool ModelShown(int client) {
    // Reads the first child's own switch and not the model root's, so it tells nothing about a
    // parent that is off.
    return In(client, [&] {
      engine::GameObject* model = On<player::PlayerRenderController>(client).playerModel();
      return model->transform().GetChild(0).gameObject().activeSelf();
    });
  }
  bool BarShown(int client) {
    return In(client, [&] { return On<player::PlayerHealth>(client).GetHPBar()->gameObject().activeSelf(); });
  }
  bool Invisible(int client) {
    return In(client, [&] { return On<player::PlayerPerks>(client).HavePerk(player::PerkType::invisible); });
  }
  // The name must be that of an invisibility description: dynamic_cast gives null for another
  // type, and the result is dereferenced at once. "IllusionInvisibility", the one that goes with
  // the illusion, qualifies too.
  const skills::InvisibleSkillDescription& Invisibility(const char* name) {
    return *dynamic_cast<const skills::InvisibleSkillDescription*>(skills::SkillDescriptions::Get().Find(name));
  }
  // Counts at the moment of the call. For "StoneFormEndFx" an active "StoneFormEndFx(Clone)"
  // counts as well, while an object that is off, or sits under a parent that is off, does not.
  int ActiveCopies(int client, const std::string& name) {
    int count = 0;
    In(client, [&] {
      engine::Current().world().ForEachObject([&](engine::GameObject& go) {
        if (go.activeInHierarchy() && (go.name() == name || go.name() == name + "(Clone)")) ++count;
      });
    });
    return count;
  }
};

TEST_F(FormSkills, TheOthersSeeNeitherModelNorBarWhileTheCasterSeesItsHeroInTheInvisibilityLook) {
  const std::int32_t index = Slot("Invisibility");
  // Read before the cast, as its alpha is the one the hero must return to.
  const engine::Color own = HeroColor(0);
  Cast(index);
  Wait(0.5);
  EXPECT_FALSE(ModelShown(1));
  EXPECT_FALSE(BarShown(1));
  // On the other client the hero is hidden and not recoloured, so its alpha must differ from that
  // of the spell's material.
  EXPECT_NE(HeroColor(1).a, Invisibility("Invisibility").inviseMaterial.a);
  EXPECT_TRUE(ModelShown(0));
  EXPECT_EQ(HeroColor(0).a, Invisibility("Invisibility").inviseMaterial.a);
  EXPECT_TRUE(Invisible(0));
  EXPECT_TRUE(Invisible(1));
  // The second look comes 4.5 s after the cast, when the spell must be over on both clients.
  Wait(4.0);
  EXPECT_TRUE(ModelShown(1));
  EXPECT_TRUE(BarShown(1));
  EXPECT_EQ(HeroColor(0).a, own.a);
  EXPECT_FALSE(Invisible(0));
  EXPECT_FALSE(Invisible(1));
}

// The mob's threat goes from 40 to 0 while the hero is invisible and comes back as 1, not as 40.
// The teleport event is published on client 0 only, so client 1 learns of the end over the
// network.
TEST_F(FormSkills, ATeleportEndsTheInvisibilityAtOnceWithTheUsualEnd) {
  mobs::AgroController& mob = MobWithThreat(engine::Vector3(0, 0, 10), 40);
  const std::int32_t index = Slot("Invisibility");
  Cast(index);
  Wait(0.5);
  EXPECT_EQ(In(0, [&] { return mob.GetAgro(&Hero(0)); }), 0);
  In(0, [] { core::GlobalEventManager::Get().GetEvent<core::PlayerTeleportEvent>().Publish(); });
  Wait(0.5);
  EXPECT_TRUE(ModelShown(1));
  EXPECT_FALSE(Invisible(0));
  EXPECT_FALSE(Invisible(1));
  EXPECT_EQ(In(0, [&] { return mob.GetAgro(&Hero(0)); }), 1);
}

TEST_F(FormSkills, AnIllusionTakesEachMobsThreatAndAWoundedHerosShareOfHitPoints) {
  // Two different threats, 40 and 7, show that each mob moves its own value to the illusion and
  // not a shared or summed one.
  mobs::AgroController& near = MobWithThreat(engine::Vector3(0, 0, 10), 40);
  mobs::AgroController& far = MobWithThreat(engine::Vector3(10, 0, 10), 7);
  In(0, [&] { On<player::PlayerHealth>(0).SetHealth(60); });
  const std::int32_t index = Slot("Illusion");
  // Read before the cast; the 30 checked below is the net change over the cast and the half second
  // after it.
  const float mana = In(0, [&] { return On<player::SecondRes>(0).curValue(); });
  Cast(index);
  Wait(0.5);
  effects::PetHealth* copy = In(0, [] { return engine::FindObjectOfType<effects::PetHealth>(); });
  // The illusion is found by its type, so the test relies on there being no other PetHealth in
  // client 0's world. The ASSERT guards the dereference that follows.
  ASSERT_NE(copy, nullptr);
  engine::GameObject* illusion = &copy->gameObject();
  In(0, [&] {
    EXPECT_EQ(near.GetAgro(illusion), 40);
    EXPECT_EQ(far.GetAgro(illusion), 7);
    EXPECT_EQ(near.GetAgro(&Hero(0)), 0);
    EXPECT_EQ(far.GetAgro(&Hero(0)), 0);
    // A third of the hero's 60 hit points left, not of its maximum.
    EXPECT_EQ(illusion->GetComponent<effects::PetHealth>()->health(), 19);
  });
  EXPECT_FLOAT_EQ(mana - In(0, [&] { return On<player::SecondRes>(0).curValue(); }), 30.0f);
  EXPECT_FALSE(ModelShown(1));
  // Comes on top of the 0.5 s already waited, so the look is taken half a second past the end of
  // the duration.
  Wait(Invisibility("IllusionInvisibility").duration);
  EXPECT_TRUE(ModelShown(1));
  In(0, [&] {
    // Both mobs hold 1 for the hero now, whether they had 40 or 7 before the cast.
    EXPECT_EQ(near.GetAgro(&Hero(0)), 1);
    EXPECT_EQ(far.GetAgro(&Hero(0)), 1);
  });
}

TEST_F(FormSkills, AnUnknownIllusionIsLoggedAndTheHeroShownAgain) {
  const std::int32_t index = Slot("Illusion");
  Cast(index);
  Wait(0.5);
  // The hero has to be hidden first, or the later check that it is shown would prove nothing.
  EXPECT_FALSE(ModelShown(1));
  testing_support::LogLines log;
  const std::int32_t hero = heroId;
  In(0, [&] {
    // Sent to Others only, so client 0 does not run it. Client 1 gets a view id that fits no
    // illusion and must still show the hero again.
    Hero(0).GetComponent<realtime::NetworkView>()->RPC<&skills::IllusionSkill::InitIllusion>(realtime::RpcTarget::Others, 99999, hero, 10);
  });
  Wait(0.5);
  EXPECT_TRUE(ModelShown(1));
  EXPECT_TRUE(log.Has("InitIllusion: no illusion 99999"));
}

TEST_F(FormSkills, AHeroInStoneCastsNothingAndIsHurtByNothingUntilTheFormEnds) {
  const std::int32_t index = Slot("StoneForm");
  Cast(index);
  Wait(0.5);
  In(0, [&] {
    EXPECT_TRUE(On<player::PlayerHealth>(0).isImmortal());
    EXPECT_FALSE(On<player::PlayerController>(0).canMove());
    EXPECT_FALSE(Skills(0).canUseSkills());
  });
  const auto* stone = dynamic_cast<const skills::StoneFormSkillDescription*>(skills::SkillDescriptions::Get().Find("StoneForm"));
  // Only the red channel is compared, here and after the form has ended.
  EXPECT_EQ(HeroColor(1).r, stone->stoneFormMaterial.r);
  // The same press is repeated after the form. Nothing flies now and something flies then, which
  // shows that it is the form that holds the cast back.
  Press();
  Wait(0.5);
  Release();
  EXPECT_TRUE(FlyingIds(0).empty());
  // Brings the time since the cast to 3 s, past the end of the form.
  Wait(2.0);
  In(0, [&] {
    EXPECT_FALSE(On<player::PlayerHealth>(0).isImmortal());
    EXPECT_TRUE(Skills(0).canUseSkills());
  });
  EXPECT_NE(HeroColor(1).r, stone->stoneFormMaterial.r);
  Press();
  // The button stays held while the room runs, for up to 2 s, and is let go only after that.
  EXPECT_TRUE(room.RunUntil([&] { return !FlyingIds(0).empty(); }, 2.0));
  Release();
}

TEST_F(FormSkills, OnlyTheClientRunningAStoneFormEndsItAndOnlyOnce) {
  const std::int32_t index = Slot("StoneForm");
  Cast(index);
  Wait(3.0);
  // An ASSERT, because the later counts mean something only if the form's end has left exactly one
  // effect by now.
  ASSERT_EQ(ActiveCopies(1, "StoneFormEndFx"), 1);
  // The spell taken out of its slot after its form ended: nobody ends it again.
  testing_support::LogLines log;
  Slot("Charge");
  // Leaves time for a second end call to cross the link, had one been sent.
  Wait(0.5);
  EXPECT_EQ(ActiveCopies(1, "StoneFormEndFx"), 1);
  EXPECT_EQ(ActiveCopies(0, "StoneFormEndFx"), 1);
  // Equal counts alone would not reveal a call that was sent and turned down, so the log is
  // searched for a refusal too.
  EXPECT_FALSE(log.Has("refused \"EndStoneFormRPC\""));
}

}  // namespace
}  // namespace player_tests
