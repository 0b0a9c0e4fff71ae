/*
 * Builds the two-client room that the boss tests share and drives it through helpers that enter
 * one client's context at a time. The constructor prepares templates, account, HUD and boss bar
 * for both clients before it joins them in one room. Tests then build an arena per client, place
 * heroes and read the outcome from views, room properties or the bar. Helpers that change
 * something networked act on the owner and run the room until the other client has seen it, so a
 * test can go on from a state both agree on.
 */
#include "tests/mobskills/BossRoomFixture.h"

#include <string_view>

#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "engine/Template.h"
#include "engine/bt/BehaviourTree.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsLayers.h"
#include "realtime/Properties.h"
#include "src/mobs/MobController.h"
#include "src/mobs/RoomMobsManager.h"
#include "src/mobskills/BossArena.h"
#include "src/mobskills/BossHpBarController.h"
#include "src/mobskills/BossSpawner.h"
#include "src/player/health/MobHealth.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/health/Shield.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/hud/HUDManager.h"
#include "src/run/GameManager.h"
#include "src/run/LevelProgressSave.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/PanelLayouts.h"

namespace mobskills_tests {

namespace {
// The generic bosses of List and one shipped boss, whose kind its authored template names.
constexpr const char* kBossTemplates[] = {"BossA", "BossB", "BossC", "BossD", "GrukBoss"};
}

BossRoomFixture::BossRoomFixture() : room(2) {
  for (int i = 0; i < 2; ++i) {
    // The registrations and panels below go to whichever client's context is current, so the scope
    // has to be open before the first of them.
    engine::ContextScope scope(room.ctx(i));
    engine::PhysicsLayers::Register();
    auto& reg = engine::TemplateRegistry::Get();
    for (const char* name : kBossTemplates) {
      reg.Register(name, [name](engine::GameObject& go) {
        // The game's pools name a copy after its template, which the boss lookups go by.
        go.set_name(name);
        // This boss alone gets a tree, which is where numbers from a boss configuration can be
        // looked up afterwards.
        if (std::string_view(name) == "GrukBoss") go.AddComponent<engine::bt::BehaviourTree>();
        auto& params = go.AddComponent<player::PlayerParams>();
        // A base value that a boss configuration can override. Bosses from List carry no
        // configuration, so for them this stays the starting point.
        params.maxHp.baseValue = 100;
        go.AddComponent<player::PlayerPerks>();
        go.AddComponent<mobs::MobController>();
        // Every boss template is flagged, so mobs added to a fight from these templates are found
        // by BossesOf as well as the summoned boss.
        go.AddComponent<player::MobHealth>().SetBoss(true);
      });
    }
    reg.Register("Hero", [](engine::GameObject& go) {
      go.set_tag("Player");
      go.set_layer(engine::PhysicsLayers::Player);
      // Raised by 1 because the hero's position is at its feet; the capsule's middle is above that
      // point.
      go.AddComponent<engine::CapsuleCollider>().set_center(engine::Vector3(0, 1, 0));
      go.AddComponent<player::PlayerParams>();
      go.AddComponent<player::PlayerPerks>();
      go.AddComponent<player::Shield>();
      go.AddComponent<player::PlayerHealth>();
    });
    run::LevelProgressSave::Reset();
    // Accounts past the tutorial, as the arenas' players are: the HUD's picture map reads the flag
    // as it starts, and it is read once.
    testing_support::LoadStore("account" + std::to_string(i), engine::Json{{"TutorialPassed", 1}});
    mobs::RoomMobsManager::Get();
    testing_support::InstantiatePanel<hud::HUDManager>("HudScreen");
    testing_support::InstantiatePanel<mobskills::BossHpBarController>("BossHpBar");
  }
  // Joined last, so that both clients already know the templates when the first networked object
  // reaches them.
  room.Gather("level_0", {}, 2);
}

// List(4, 2) gives BossA to BossD with A and B marked as newbie bosses. A newbie count at or above
// count marks the whole list, and the default 0 marks none. Keep count at 4 or below if the bosses
// are to be spawned, since the lettered templates end with BossD.
core::BossList BossRoomFixture::List(int count, int newbie) {
  core::BossList list;
  list.name = "TestBosses";
  for (int b = 0; b < count; ++b) {
    core::BossListItem item;
    item.bossPrefab = std::string("Boss") + static_cast<char>('A' + b);
    item.isNewbieBoss = b < newbie;
    list.bosses.push_back(item);
  }
  return list;
}

// The number, list and last-boss flag are set before InitSpawner, which registers the arena and
// can refuse it. A null result therefore means refused, and tests assert on it directly.
mobskills::BossSpawner* BossRoomFixture::Arena(int client, int number, const core::BossList& list, engine::Vector3 at,
                                               bool isLastBoss) {
  return In(client, [&]() -> mobskills::BossSpawner* {
    engine::GameObject& go = engine::GameObject::Create("Arena" + std::to_string(number));
    go.transform().set_position(at);
    mobskills::BossArena::Build(go);
    auto* spawner = go.GetComponent<mobskills::BossSpawner>();
    spawner->SetNumber(number);
    spawner->SetBossList(list);
    spawner->SetIsLastBoss(isLastBoss);
    return spawner->InitSpawner() ? spawner : nullptr;
  });
}

mobskills::BossSpawner* BossRoomFixture::ArenaOn(int client, int number) {
  return In(client, [&] { return mobskills::BossSpawner::GetBossSpawner(number); });
}

// Dereferences the singleton without a check; it relies on the constructor having made a bar for
// both clients.
mobskills::BossHpBarController& BossRoomFixture::Bar(int client) {
  return *In(client, [] { return engine::Singleton<mobskills::BossHpBarController>::Get(); });
}

// Returns after the hero is alive on both clients, has had a further second to settle and stands
// at the point on both. A test that measures time must start its clock after this call, which
// takes more than a second of room time.
std::int32_t BossRoomFixture::SpawnHero(int client, engine::Vector3 at) {
  const std::int32_t id = In(client, [&] {
    engine::GameObject* go = run::GameManager::Get().CreatePlayer("Hero", "model", 100, 10, "hero");
    return go->GetComponent<realtime::NetworkView>()->viewID();
  });
  EXPECT_TRUE(room.RunUntil([&] {
    for (int i = 0; i < 2; ++i) {
      realtime::NetworkView* view = room.client(i).FindView(id);
      // A view can be there before its hero counts as alive, so both are asked for; otherwise the
      // arena might still leave the hero out.
      const auto* h = view ? view->GetComponent<player::PlayerHealth>() : nullptr;
      if (!h || h->isDead()) return false;
    }
    return true;
  }));
  Wait(1.0);
  MoveHero(client, id, at);
  return id;
}

void BossRoomFixture::MoveHero(int client, std::int32_t hero, engine::Vector3 to) {
  In(client, [&] { room.client(client).FindView(hero)->transform().set_position(to); });
  // The others take the owner's position from its state stream.
  EXPECT_TRUE(room.RunUntil([&] {
    const int other = 1 - client;
    const engine::Vector3 p = In(other, [&] { return room.client(other).FindView(hero)->transform().position(); });
    return glm::distance(p, to) < 0.01f;
  }));
}

// Null while the key has not reached that client, which is what tests wait on. They fetch it again
// for each look and do not keep the pointer across steps.
const engine::Value* BossRoomFixture::RoomKey(int client, const std::string& key) {
  return realtime::Properties::Find(room.client(client).roomProperties(), engine::Value(key));
}

// Filters by three things: not dead, flagged as a boss, and carrying this arena's number. A dead
// boss drops out at once although its corpse may lie there much longer, so an empty result does
// not mean that the objects are gone.
std::vector<std::int32_t> BossRoomFixture::BossesOf(int client, int number) {
  return In(client, [&] {
    std::vector<std::int32_t> ids;
    for (player::MobHealth* mob : mobs::RoomMobsManager::Get().GetNotDeadMobsHealths()) {
      auto* controller = mob->GetMobController();
      if (mob->isBoss() && controller && controller->GetBossNumber() == number) {
        ids.push_back(mob->GetComponent<realtime::NetworkView>()->viewID());
      }
    }
    return ids;
  });
}

}  // namespace mobskills_tests
