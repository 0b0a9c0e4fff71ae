/*
 * Builds the shared scene for networked mob fights and puts a hero in it that clients look up by
 * view id. Gather records the mob templates and hero height and runs AddWorld inside each gathered
 * client; JoinLate replays the same recipe for a client that comes afterwards, so Gather has to
 * run first. SpawnHero returns the id that Hero and HeroHealth resolve to a client's own copy.
 */
#include "tests/mobai/MobFightNet.h"

#include "engine/Quat.h"
#include "engine/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsLayers.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/mobai/MobTasks.h"
#include "src/mobs/RoomMobsManager.h"
#include "src/net/rooms/Difficult.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/run/GameManager.h"

namespace mobai_tests {

void MobFightNet::Gather(const std::function<void(engine::TemplateRegistry&)>& registerMobs, float heroHeight, int clients) {
  // Kept for JoinLate, which builds the same scene after this call has returned.
  registerMobs_ = registerMobs;
  heroHeight_ = heroHeight;
  mobai::MobTasks::Register();
  f.GatherInRun(clients);
  for (int i = 0; i < clients; ++i) f.In(i, [&] { AddWorld(registerMobs, heroHeight); });
  f.world.Step();
}

void MobFightNet::JoinLate(int i) {
  // Read before the join, so the wait below can tell the newcomer from players already counted:
  // with two gathered it waits for three.
  const int before = f.client(0).playerCount();
  f.In(i, [&] { AddWorld(registerMobs_, heroHeight_); });
  f.WaitForOpenListing(i);
  f.JoinRoom(i, "level_3");
  EXPECT_TRUE(f.RunUntil([&] { return f.client(i).inRoom() && f.client(0).playerCount() == before + 1; }));
}

void MobFightNet::AddWorld(const std::function<void(engine::TemplateRegistry&)>& registerMobs, float heroHeight) {
  engine::PhysicsLayers::Register();
  auto& templates = engine::TemplateRegistry::Get();
  registerMobs(templates);
  templates.Register("TestHero", [heroHeight](engine::GameObject& go) {
    go.set_tag("Player");
    go.set_layer(engine::PhysicsLayers::Player);
    go.AddComponent<player::PlayerParams>().maxHp.baseValue = 500;
    go.AddComponent<player::PlayerPerks>();
    go.AddComponent<player::PlayerHealth>();
    go.AddComponent<engine::BoxCollider>().set_size(engine::Vector3(1, heroHeight, 1));
  });
  auto& difficult = engine::GameObject::Create("Difficult").AddComponent<net::Difficult>();
  difficult.set_difficultMap({core::DifficultData{1, 1, 1, 1, 1}});
  engine::GameObject::Create("RoomMobsManager").AddComponent<mobs::RoomMobsManager>();
}

std::int32_t MobFightNet::SpawnHero(engine::Vector3 position) {
  const std::int32_t id = f.In(1, [&] {
    engine::GameObject* hero = realtime::RealtimeClient::Get().Instantiate("TestHero", position, engine::Quaternion(1, 0, 0, 0), {});
    return hero ? hero->GetComponent<realtime::NetworkView>()->viewID() : 0;
  });
  // Only client 0 has to be waited for; client 1 made the object itself.
  EXPECT_TRUE(f.RunUntil([&] { return Hero(0, id) != nullptr; }));
  for (int i = 0; i < 2; ++i) f.In(i, [&] { run::GameManager::Get().TryAddPlayerToList(*Hero(i, id)); });
  return id;
}

// Null while client i has no view with this id, which lets callers poll it in RunUntil.
engine::GameObject* MobFightNet::Hero(int i, std::int32_t id) {
  return f.In(i, [id] {
    realtime::NetworkView* view = realtime::RealtimeClient::Get().FindView(id);
    return view ? &view->gameObject() : nullptr;
  });
}

// The hero must already exist on client i.
int MobFightNet::HeroHealth(int i, std::int32_t id) {
  return f.In(i, [&] { return Hero(i, id)->GetComponent<player::PlayerHealth>()->health(); });
}

}  // namespace mobai_tests
