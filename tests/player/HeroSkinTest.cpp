#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/animation/Animator.h"
#include "realtime/NetworkView.h"
#include "src/effects/buffs/BuffBase.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/hero/AnimatorIK.h"
#include "src/player/hero/ChangeModelController.h"
#include "src/player/hero/HeroMiningPick.h"
#include "src/player/hero/HeroModelData.h"
#include "src/player/hero/HeroSkin.h"
#include "src/player/hero/NetworkPlayer.h"
#include "src/player/hero/PlayerAnimator.h"
#include "src/player/hero/PlayerController.h"
#include "src/run/PlayerVisibilityController.h"
#include "tests/player/HeroFixture.h"
#include "tests/support/LogLines.h"
#include "tests/support/TestWorld.h"
#include "engine/Context.h"

namespace {

using player::HeroModelData;

struct SkinCase {
  const char* model;
  bool madeObject;  // a skin model object is made over the network
  const char* shown;  // the name of the model every client shows
};

class HeroSkins : public player_tests::HeroFixture, public ::testing::WithParamInterface<SkinCase> {
 protected:
  HeroSkins() : HeroFixture(GetParam().model) {}

  // Skin model objects on that client: networked objects carrying a model.
  int NetworkedModels(int client) {
    return In(client, [] {
      int count = 0;
      for (HeroModelData* data : engine::FindObjectsOfType<HeroModelData>(true)) {
        if (data->GetComponent<realtime::NetworkView>()) ++count;
      }
      return count;
    });
  }
  engine::GameObject* Shown(int client) {
    return In(client, [&] { return On<run::PlayerVisibilityController>(client).playerModel(); });
  }
};

// The owner makes the skin model once; both clients attach it under the hero and bind the hero's
// animator, head look and visibility to it. The built-in model's name, an unknown name and none keep
// the built-in model and make nothing.
TEST_P(HeroSkins, TheSkinModelIsMadeOnceAndBoundOnBothClients) {
  const SkinCase& c = GetParam();
  for (int client = 0; client < 2; ++client) {
    SCOPED_TRACE(client);
    EXPECT_EQ(NetworkedModels(client), c.madeObject ? 1 : 0);
    engine::GameObject* shown = Shown(client);
    ASSERT_NE(shown, nullptr);
    In(client, [&] {
      EXPECT_EQ(shown->name().rfind(c.shown, 0), 0u) << shown->name();
      EXPECT_TRUE(shown->activeInHierarchy());
      EXPECT_TRUE(shown->transform().IsChildOf(Hero(client).transform()));
      EXPECT_EQ(On<player::PlayerAnimator>(client).animator(), shown->GetComponent<engine::Animator>());
      EXPECT_EQ(On<player::ChangeModelController>(client).CurModel(), shown);
      EXPECT_EQ(Hero(client).transform().Find("MageModel")->gameObject().activeSelf(), !c.madeObject);
      if (client == 0) {
        EXPECT_EQ(On<player::PlayerController>(client).animatorIK(), shown->GetComponent<player::AnimatorIK>());
        if (c.madeObject) EXPECT_EQ(On<player::HeroSkin>(client).GetModel(), shown);
      }
    });
  }
}

// "ChangeModelRPC" shows an alternative on both clients and the main model again; a name of neither
// leaves no model shown.
TEST_P(HeroSkins, AModelChangeIsSeenOnBothClientsAndBack) {
  const std::string main = In(0, [&] { return Shown(0)->name(); });
  In(0, [&] { On<player::ChangeModelController>(0).ChangeToModel("lizard_base"); });
  Wait(0.5);
  for (int client = 0; client < 2; ++client) {
    SCOPED_TRACE(client);
    In(client, [&] {
      engine::GameObject* lizard = On<player::ChangeModelController>(client).CurModel();
      ASSERT_NE(lizard, nullptr);
      EXPECT_EQ(lizard->name(), "lizard_base");
      EXPECT_TRUE(lizard->activeSelf());
      EXPECT_EQ(On<run::PlayerVisibilityController>(client).playerModel(), lizard);
      EXPECT_EQ(On<player::PlayerAnimator>(client).animator(), lizard->GetComponent<engine::Animator>());
    });
  }
  In(0, [&] { On<player::ChangeModelController>(0).ChangeToMainModel(); });
  Wait(0.5);
  for (int client = 0; client < 2; ++client) {
    SCOPED_TRACE(client);
    In(client, [&] {
      engine::GameObject* model = On<player::ChangeModelController>(client).CurModel();
      ASSERT_NE(model, nullptr);
      EXPECT_EQ(model->name(), main);
      EXPECT_TRUE(model->activeSelf());
      EXPECT_FALSE(Hero(client).transform().Find("lizard_base")->gameObject().activeSelf());
    });
  }
  In(0, [&] { On<player::ChangeModelController>(0).ChangeToModel("NoSuchModel"); });
  Wait(0.5);
  In(1, [&] { EXPECT_EQ(On<player::ChangeModelController>(1).CurModel(), nullptr); });
}

// Whichever model the hero shows, the animator holds that model's pick: out for the ore and the
// mining clip on mining's start, put away and the ore forgotten on its end, on every client.
TEST_P(HeroSkins, TheShownModelsPickComesOutOnlyWhileMining) {
  for (int client = 0; client < 2; ++client) {
    SCOPED_TRACE(client);
    In(client, [&] {
      auto& animator = On<player::PlayerAnimator>(client);
      player::HeroMiningPick* pick = animator.miningPick();
      ASSERT_NE(pick, nullptr);
      EXPECT_EQ(pick->gameObject().name(), Shown(client)->name()) << "the shown model's own pick";
      ASSERT_NE(pick->pickObject(), nullptr);
      EXPECT_FALSE(pick->pickObject()->activeSelf());
      engine::GameObject& ore = engine::GameObject::Create("GoldOre");
      animator.MiningPickAnimationStart(&ore);
      EXPECT_TRUE(pick->pickObject()->activeInHierarchy());
      EXPECT_EQ(pick->goldOre(), &ore);
      EXPECT_TRUE(animator.animator()->GetBool("IsMining"));
      animator.MiningPickAnimationEnd();
      EXPECT_FALSE(pick->pickObject()->activeSelf());
      EXPECT_EQ(pick->goldOre(), nullptr);
      EXPECT_FALSE(animator.animator()->GetBool("IsMining"));
    });
  }
}

INSTANTIATE_TEST_SUITE_P(Models, HeroSkins,
                         ::testing::Values(SkinCase{"NinjaModelShadow", true, "NinjaModelShadow"},
                                           SkinCase{"MageModel", false, "MageModel"},
                                           SkinCase{"NoSuchModel", false, "MageModel"}, SkinCase{"", false, "MageModel"}),
                         [](const auto& info) { return std::string(*info.param.model ? info.param.model : "None"); });

// A character whose model holds no pick says so and changes nothing.
TEST(HeroMiningPickMissing, MiningWithoutAPickIsLoggedAndIgnored) {
  testing_support::TestWorld world{1};
  engine::ContextScope scope{world.client(0)};
  engine::GameObject& mob = engine::GameObject::Create("Mob");
  auto& animator = mob.AddComponent<player::PlayerAnimator>();
  testing_support::LogLines log;
  animator.MiningPickAnimationStart(&mob);
  EXPECT_TRUE(log.Has("Mining pick is null"));
}

// The end of a transformation while the hero is dead switches the model 2 seconds after it lives
// again, not before.
class HeroSkinsDead : public player_tests::HeroFixture {};

TEST_F(HeroSkinsDead, TheMainModelReturnsTwoSecondsAfterTheRespawn) {
  In(0, [&] { On<player::ChangeModelController>(0).ChangeToModel("lizard_base"); });
  Wait(0.5);
  In(0, [&] { Hero(0).GetComponent<realtime::NetworkView>()->RPC<&player::PlayerHealth::Die>(realtime::RpcTarget::All, -1); });
  Wait(0.5);
  const auto shownOnCopy = [&] { return In(1, [&] { return On<player::ChangeModelController>(1).CurModel()->name(); }); };
  In(0, [&] { On<player::ChangeModelController>(0).ChangeToMainModel(); });
  Wait(3.0);
  EXPECT_EQ(shownOnCopy(), "lizard_base") << "no change while dead";
  In(0, [&] { On<player::PlayerHealth>(0).RespawnHero(); });
  Wait(1.5);
  EXPECT_EQ(shownOnCopy(), "lizard_base");
  Wait(1.5);
  EXPECT_EQ(shownOnCopy(), "MageModel");
}

}  // namespace

namespace player_tests {
namespace {

// A transformation that comes while another runs ends the first; the main model's return ends none.
TEST_F(HeroSkinsDead, ASecondTransformationEndsTheFirst) {
  std::shared_ptr<effects::BuffBase> first;
  std::shared_ptr<effects::BuffBase> second;
  In(0, [&] {
    for (auto [name, buff] : {std::pair{"FirstForm", &first}, std::pair{"SecondForm", &second}}) {
      effects::BuffBase form;
      form.name = name;
      form.infinityDuration = true;
      *buff = effects::BuffBase::AddBuff(form, Hero(0), nullptr, nullptr);
    }
    auto& models = On<player::ChangeModelController>(0);
    models.ChangeToModel("lizard_base", first);
    EXPECT_TRUE(first->isRun());
    models.ChangeToModel("lizard_base", second);
    EXPECT_FALSE(first->isRun());
    EXPECT_TRUE(second->isRun());
    models.ChangeToMainModel();
    EXPECT_TRUE(second->isRun()) << "the buff's own end brings the main model back";
  });
}

}  // namespace
}  // namespace player_tests
