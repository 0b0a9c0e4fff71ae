/*
 * Sets up the two-client room that the combat tests share and the helpers that spawn into it. The
 * constructor registers the object templates in each client's context and then gathers both
 * clients in one room, since a spawn on one client has to be built from a template on the other as
 * well. The spawn helpers create an object on one client, step the world until the other has it,
 * and return the view id by which a test finds each client's own copy.
 */
#include "tests/player/CombatFixture.h"

#include "engine/World.h"

#include "src/mobs/MobController.h"
#include "src/player/health/MobHealth.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/health/Shield.h"
#include "src/player/health/ShildHealth.h"
#include "src/player/health/StructureHealth.h"
#include "src/player/hero/PlayerStatistic.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/run/GameManager.h"
#include "src/run/LevelProgressSave.h"
#include "src/shop/GoldController.h"

namespace player_tests {

CombatFixture::CombatFixture() : room(2) {
  for (int i = 0; i < 2; ++i) {
    engine::ContextScope scope(room.ctx(i));
    auto& reg = engine::TemplateRegistry::Get();
    reg.Register("Mob", [](engine::GameObject& go) {
      auto& params = go.AddComponent<player::PlayerParams>();
      // The tests' numbers rest on these two values: a hit of 100 on this mob leaves 434.
      params.maxHp.baseValue = 500;
      params.resist.baseValue = 50;
      go.AddComponent<player::PlayerPerks>();
      go.AddComponent<mobs::MobController>();
      go.AddComponent<player::MobHealth>();
    });
    reg.Register("Hero", [](engine::GameObject& go) {
      go.set_tag("Player");
      go.AddComponent<player::PlayerStatistic>();
      go.AddComponent<shop::GoldController>();
      go.AddComponent<player::PlayerParams>();
      go.AddComponent<player::PlayerPerks>();
      go.AddComponent<player::Shield>();
      go.AddComponent<player::PlayerHealth>();
    });
    reg.Register("MobShield", [](engine::GameObject& go) { go.AddComponent<player::ShildHealth>(); });
    reg.Register("Structure", [](engine::GameObject& go) {
      auto& structure = go.AddComponent<player::StructureHealth>();
      structure.SetMaxHp(1000);
      structure.SetDestroyDelay(1);
    });
    run::LevelProgressSave::Reset();
  }
  room.Gather("level_0", {}, 2);
}

// Creates the hero in its owner's context, then waits until both clients show it alive at full
// health. The checks use EXPECT because ASSERT cannot be used in a function that returns a value,
// so after a timeout the id is still returned.
std::int32_t CombatFixture::SpawnHero(int client, float hp, const std::string& templateName, const std::string& heroName) {
  std::int32_t id = 0;
  In(client, [&] {
    engine::GameObject* go = run::GameManager::Get().CreatePlayer(templateName, "model", hp, 10, heroName);
    id = go->GetComponent<realtime::NetworkView>()->viewID();
  });
  // Health is a whole number, so a fractional hp is cut before the comparison: 99.5 waits for 99.
  const int full = static_cast<int>(hp);
  EXPECT_TRUE(room.RunUntil([&] {
    for (int i = 0; i < 2; ++i) {
      const auto* h = On<player::PlayerHealth>(i, id);
      if (!h || h->isDead() || h->health() != full) return false;
    }
    return true;
  }));
  // The others show the hero alive as soon as "Spawn" arrives; their activation ends a second later.
  Wait(1.0);
  return id;
}

void CombatFixture::RegisterMarker(const std::string& name) {
  for (int i = 0; i < 2; ++i) {
    engine::ContextScope scope(room.ctx(i));
    // The name is captured by copy because the registry runs the function long after this call. It
    // is also what ActiveNamed searches for.
    engine::TemplateRegistry::Get().Register(name, [name](engine::GameObject& go) { go.set_name(name); });
  }
}

// The pointers belong to that client's world and hold only while the objects live, so read them
// before stepping on. An object under an inactive parent is left out.
std::vector<engine::GameObject*> CombatFixture::ActiveNamed(int client, const std::string& name) {
  std::vector<engine::GameObject*> found;
  In(client, [&] {
    engine::Current().world().ForEachObject([&](engine::GameObject& go) {
      if (go.activeInHierarchy() && go.name() == name) found.push_back(&go);
    });
  });
  return found;
}

std::int32_t CombatFixture::SpawnSceneObject(const std::string& templateName) {
  std::int32_t id = 0;
  In(0, [&] {
    id = room.client(0)
             .InstantiateSceneObject(templateName, engine::Vector3(0), engine::Quaternion(1, 0, 0, 0))
             ->GetComponent<realtime::NetworkView>()
             ->viewID();
  });
  // Later calls to On for client 1 give null until the view has arrived there.
  EXPECT_TRUE(room.RunUntil([&] { return room.client(1).FindView(id) != nullptr; }));
  return id;
}

}  // namespace player_tests
