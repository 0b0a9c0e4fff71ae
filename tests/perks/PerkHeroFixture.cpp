/*
 * Builds a fresh two-client room for each test and supplies the helpers that put mobs and a hero
 * in it. The constructor prepares both clients' templates and run objects before it gathers them
 * in the level. Spawning then happens on client 0 and the room runs until client 1 has the object
 * too, so callers can read either client straight away.
 */
#include "tests/perks/PerkHeroFixture.h"

#include "engine/DeviceSettings.h"
#include "engine/Template.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsLayers.h"
#include "src/heroes/HeroesControl.h"
#include "src/heroes/HeroesController.h"
#include "src/hud/HUDManager.h"
#include "src/mobs/MobController.h"
#include "src/mobs/RoomMobsManager.h"
#include "src/player/health/MobHealth.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/player/health/PlayerHealth.h"
#include "src/run/GameManager.h"
#include "src/run/LevelProgressSave.h"
#include "src/run/PlayersCombatState.h"
#include "src/scenes/RunTemplates.h"
#include "tests/perks/RecordingMobHealth.h"
#include "tests/support/PanelLayouts.h"

namespace perks_tests {

PerkHeroFixture::PerkHeroFixture() : room(2, realtime::LoopbackSettings{0.05}) {
  for (int i = 0; i < 2; ++i) {
    // Each pass sets up client i within its own context. The templates are needed on both sides,
    // since an object that client 0 instantiates over the network is also built on client 1.
    engine::ContextScope scope(room.ctx(i));
    scenes::RegisterRunTemplates();
    // The HUD comes first because the joystick panel is placed under its transform.
    auto& hud = testing_support::InstantiatePanel<hud::HUDManager>("HudScreen");
    testing_support::InstantiatePanel<heroes::HeroesControl>("Joystick", &hud.transform());
    engine::GameObject::Create("Roster").AddComponent<heroes::HeroesController>();
    engine::GameObject::Create("RoomMobsManager").AddComponent<mobs::RoomMobsManager>();
    engine::TemplateRegistry::Get().Register("PerkTestMob", [](engine::GameObject& go) {
      go.AddComponent<player::PlayerParams>();
      go.AddComponent<player::PlayerPerks>();
      go.AddComponent<mobs::MobController>();
      go.AddComponent<player::MobHealth>();
    });
    engine::TemplateRegistry::Get().Register("PerkTestMobBody", [](engine::GameObject& go) {
      go.set_layer(engine::PhysicsLayers::Mob);
      go.AddComponent<engine::CapsuleCollider>();
      go.AddComponent<player::PlayerParams>();
      go.AddComponent<player::PlayerPerks>();
      go.AddComponent<mobs::MobController>();
      go.AddComponent<RecordingMobHealth>();
    });
    run::LevelProgressSave::Reset();
    run::LevelProgressSave::StartSaving();
  }
  room.Gather("level_0", {}, 2);
  // The run scene's combat answer, in the scene the room plays.
  for (int i = 0; i < 2; ++i) In(i, [] { engine::GameObject::Create("PlayersCombatState").AddComponent<run::PlayersCombatState>(); });
}

// Clears the flag that CreateHero may have set, so that a training hero's setting can't carry over
// to a later test.
PerkHeroFixture::~PerkHeroFixture() {
  In(0, [] { engine::DeviceSettings::DeleteKey("IsTraining"); });
}

// Yields 0 if nothing could be instantiated. The wait uses EXPECT because ASSERT can't be used in
// a function that returns a value, so after a timeout the test goes on with the id it got.
std::int32_t PerkHeroFixture::SpawnMob(engine::Vector3 position, const std::string& templateName) {
  const std::int32_t id = In(0, [&] {
    // Spawn area 0, level 1, and the config {damage, damage per level, health, health per level}.
    engine::ValueArray data{engine::Value(std::int32_t{0}), engine::Value(std::uint8_t{1}),
                            engine::Value(std::vector<std::int32_t>{10, 0, 1000, 0})};
    // With both per-level amounts at 0, the mob has 1000 health and deals 10 whatever its level;
    // tests compute from that, such as 960 left after a shot of 40.
    engine::GameObject* go = realtime::RealtimeClient::Get().InstantiateSceneObject(
        templateName, position, engine::Quaternion(1, 0, 0, 0), std::move(data));
    return go ? go->GetComponent<realtime::NetworkView>()->viewID() : 0;
  });
  EXPECT_TRUE(room.RunUntil([&] { return In(1, [&] { return room.client(1).FindView(id) != nullptr; }); }));
  return id;
}

// The mob must exist on that client; the lookup is dereferenced unchecked.
int PerkHeroFixture::MobHealthOn(int client, std::int32_t mobId) {
  return In(client, [&] { return room.client(client).FindView(mobId)->GetComponent<player::MobHealth>()->health(); });
}

// Sets heroId, on which Hero and On depend, so it comes before either is used. A failed wait ends
// only this helper, not the calling test.
void PerkHeroFixture::CreateHero(const std::string& heroName, bool training, const std::string& modelName) {
  In(0, [&] {
    // Set before the player is created, so that the flag is already there when the hero is made.
    if (training) engine::DeviceSettings::SetInt("IsTraining", 1);
    engine::GameObject* hero = run::GameManager::Get().CreatePlayer("Hero", modelName, 1000, 10, heroName);
    heroId = hero->GetComponent<realtime::NetworkView>()->viewID();
  });
  ASSERT_TRUE(room.RunUntil([&] {
    // One client without the view, without its health component or with a dead hero is enough to
    // keep the room running.
    for (int i = 0; i < 2; ++i) {
      const realtime::NetworkView* view = room.client(i).FindView(heroId);
      const auto* health = view ? view->GetComponent<player::PlayerHealth>() : nullptr;
      // A perk of the hero may raise its health past the 1000 it is made with.
      if (!health || health->isDead() || health->health() < 1000) return false;
    }
    return true;
  }));
  Wait(1.0);
}

}  // namespace perks_tests
