#include <gtest/gtest.h>

#include <memory>

#include "engine/GameObject.h"
#include "engine/render/MeshShape.h"
#include "src/effects/buffs/ChangeModelScaleBuff.h"
#include "src/effects/fx/ScaleController.h"
#include "src/player/hero/ChangeModelController.h"
#include "src/player/hero/PlayerRenderController.h"
#include "tests/player/HeroFixture.h"

namespace player_tests {
namespace {

using HeroScale = HeroFixture;

float ScaleX(engine::GameObject& go) { return go.transform().localScale().x; }

void ExpectScale(engine::GameObject& go, float expected, const char* what) {
  const engine::Vector3 scale = go.transform().localScale();
  EXPECT_FLOAT_EQ(scale.x, expected) << what;
  EXPECT_FLOAT_EQ(scale.y, expected) << what;
  EXPECT_FLOAT_EQ(scale.z, expected) << what;
}

// The potion is given on both clients, as the buff-giving effect does for a hero: the owner alone
// starts the change and both see it grow smoothly, end exactly and come back exactly.
TEST_F(HeroScale, APotionGrowsTheHeroOnBothClientsAndItsEndBringsItBack) {
  effects::ChangeModelScaleBuff potion;
  potion.name = "Giant";
  potion.duration = 3;
  potion.tickTime = 0;
  potion.scalePercent = 0.2f;
  for (int client : {0, 1}) {
    In(client, [&] { EXPECT_TRUE(effects::BuffBase::AddBuff(potion, Hero(client), nullptr, nullptr)); });
  }
  Wait(0.4);
  In(0, [&] {
    EXPECT_GT(ScaleX(Hero(0)), 1.05f) << "it grows over several frames";
    EXPECT_LT(ScaleX(Hero(0)), 1.15f);
  });
  Wait(1.5);
  for (int client : {0, 1}) {
    In(client, [&] {
      ExpectScale(Hero(client), 1.2f, client == 0 ? "owner" : "copy");
      EXPECT_FALSE(On<player::PlayerRenderController>(client).isScaling());
    });
  }
  Wait(3.0);
  for (int client : {0, 1}) {
    In(client, [&] { ExpectScale(Hero(client), 1.0f, client == 0 ? "owner" : "copy"); });
  }
}

// Changes asked for in one frame run one after the other, each from the size the last one left: on
// the hero (both clients) and on a scale controller (this client only).
TEST_F(HeroScale, ChangesInOneFrameRunInTurnFromWhereTheLastEnded) {
  In(0, [&] {
    On<player::PlayerRenderController>(0).ChangeScale(0.5f);
    On<player::PlayerRenderController>(0).ChangeScale(0.5f);
  });
  engine::GameObject* mob = In(1, [&] {
    engine::GameObject& go = engine::GameObject::Create("Mob");
    auto& scale = go.AddComponent<effects::ScaleController>();
    scale.ChangeScale(-0.25f);
    scale.ChangeScale(-0.25f);
    return &go;
  });
  Wait(1.0);
  In(0, [&] { EXPECT_GT(ScaleX(Hero(0)), 1.0f); });
  In(1, [&] { EXPECT_LT(ScaleX(*mob), 1.0f); });
  Wait(5.0);
  for (int client : {0, 1}) {
    In(client, [&] { ExpectScale(Hero(client), 2.0f, client == 0 ? "owner" : "copy"); });
  }
  In(1, [&] {
    ExpectScale(*mob, 0.5f, "not 0.75: the second target waits for the first");
  });
}

// Stone skin greyed the hero: a transformation gives the left model its own look back, and the
// look the controller restores from then on is the new model's.
TEST_F(HeroScale, AModelChangeRestoresTheLeftModelsLookAndTakesTheNewOne) {
  In(0, [&] {
    auto& render = On<player::PlayerRenderController>(0);
    engine::GameObject* main = render.playerModel();
    ASSERT_NE(main, nullptr);
    auto* body = main->GetComponentInChildren<engine::MeshShape>(true);
    const engine::Color own = body->color();
    body->set_color(engine::Color(0.5f, 0.5f, 0.5f, 1));
    On<player::ChangeModelController>(0).ChangeToModel("lizard_base");
    EXPECT_EQ(body->color(), own);
    ASSERT_NE(render.playerModel(), nullptr);
    EXPECT_EQ(render.playerModel()->name(), "lizard_base");
    EXPECT_EQ(render.GetDefaultMaterial(), render.playerModel()->GetComponentInChildren<engine::MeshShape>(true)->color());
  });
}

}  // namespace
}  // namespace player_tests
