#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <glm/geometric.hpp>

#include "apps/game/SceneRoad.h"
#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Singleton.h"
#include "engine/World.h"
#include "engine/render/MeshShape.h"
#include "realtime/LoopbackNetwork.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/bots/Bot.h"
#include "src/bots/BotsController.h"
#include "src/dungeon/build/LevelBuildDirector.h"
#include "src/dungeon/rooms/RoomDoor.h"
#include "src/dungeon/rooms/RoomPlacer.h"
#include "src/dungeon/rooms/RoomsController.h"
#include "src/player/health/MobHealth.h"
#include "src/player/hero/PlayerColisions.h"
#include "src/run/GameManager.h"
#include "src/scenes/GameScenes.h"
#include "src/scenes/LocalServers.h"
#include "tests/support/TestWorld.h"

namespace {

using dungeon::RoomPlacer;

constexpr double kRoadLimitSeconds = 60.0;

// What one client holds of the shared run; equal on every client of one room.
struct RunState {
  std::int32_t seed = 0;
  std::vector<std::string> rooms;  // "view type open spawned finished", by view id
  std::vector<std::int32_t> heroes;
  std::vector<std::int32_t> aliveMobs;
  std::vector<std::int32_t> deadMobs;
  std::string boss;  // the end room's boss and its fight
};

template <class T>
std::string Text(const T& value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

template <class T>
std::string Text(const std::vector<T>& values) {
  std::string text = "[";
  for (const T& v : values) text += (text.size() > 1 ? ", " : "") + Text(v);
  return text + "]";
}

// The first field in which b differs from a, with both values; empty when they agree.
std::string FirstDifference(const RunState& a, const RunState& b) {
  const auto field = [](const char* name, const auto& x, const auto& y) -> std::string {
    return x == y ? std::string() : std::string(name) + ": " + Text(x) + " against " + Text(y);
  };
  for (const std::string& d : {field("seed", a.seed, b.seed), field("rooms", a.rooms, b.rooms), field("heroes", a.heroes, b.heroes),
                               field("alive mobs", a.aliveMobs, b.aliveMobs), field("dead mobs", a.deadMobs, b.deadMobs),
                               field("boss", a.boss, b.boss)}) {
    if (!d.empty()) return d;
  }
  return {};
}

struct Link {
  const char* name;
  int clients;
  realtime::LoopbackSettings settings;
};

// 10 % of the unreliable traffic lost, up to 100 ms jitter on every link.
realtime::LoopbackSettings Jittery() {
  realtime::LoopbackSettings s;
  s.delay = 0.02;
  s.jitter = 0.1;
  s.unreliableLoss = 0.1f;
  s.seed = 5;
  return s;
}

void PrintTo(const Link& link, std::ostream* os) { *os << link.name; }

// Players of one account each, on the game's own scenes and servers, who take the road from launch
// into a run as a player does: the first opens the run's room from its menu's play button, each next
// one joins it so.
class CoopRun : public ::testing::TestWithParam<Link> {
 protected:
  // 30 frames a second keep the road short; the game's steps follow the frame time.
  CoopRun() : network(GetParam().settings), world(GetParam().clients, 1.0f / 30.0f) {}

  void SetUp() override {
    // The game server answers on its own threads in real time: each frame gives it a moment.
    world.AddStepper([](float) { std::this_thread::sleep_for(std::chrono::milliseconds(1)); });
    world.AddStepper([this](float dt) { network.Advance(dt); });
    world.AddStepper([this](float) { WatchMobs(); });
    mobs.resize(static_cast<std::size_t>(clients()));
    // Every player starts the game at once and waits in its menu; each goes on to the run once the
    // one before stands in it.
    for (int i = 0; i < clients(); ++i) Launch(i);
    for (int i = 0; i < clients(); ++i) {
      roads[i] = std::make_unique<SceneRoad>(ctx(i), "Generated");
      ASSERT_TRUE(world.RunUntil([&] { return InRun(i); }, kRoadLimitSeconds))
          << "client " << i << " is stuck in " << Scene(i) << (roads[i]->error().empty() ? "" : ": " + roads[i]->error());
    }
    ASSERT_TRUE(world.RunUntil([&] { return AllSee(clients()) && StartRoomOpen(); }, 20.0));
  }

  int clients() const { return GetParam().clients; }
  engine::Context& ctx(int i) { return world.client(i); }
  template <class F>
  auto In(int i, F&& call) {
    return world.In(i, std::forward<F>(call));
  }

  void Launch(int i) {
    engine::Context& c = ctx(i);
    scenes::RegisterScenes(c);
    servers.Connect(c, {});
    engine::ContextScope scope(c);
    // The room traffic goes over this test's link.
    realtime::RealtimeClient::Get().SetTransportFactory([this](const realtime::ConnectSettings&) { return network.Connect(); });
    c.scenes().LoadScene(0);
    roads.push_back(std::make_unique<SceneRoad>(c, "MainMenu"));
  }

  std::string Scene(int i) {
    return In(i, [] { return engine::SceneManager::Get().GetActiveScene().name; });
  }
  bool InRun(int i) {
    return In(i, [&] { return roads[i]->arrived() && run::GameManager::Get().GetCurrentPlayer(); });
  }
  // Every client holds the heroes of the first count players.
  bool AllSee(int count) {
    for (int i = 0; i < clients(); ++i) {
      if (In(i, [] { return run::GameManager::Get().GetPlayersCount(); }) < count) return false;
    }
    return true;
  }
  int Master() {
    for (int i = 0; i < clients(); ++i) {
      if (In(i, [] { return realtime::RealtimeClient::Get().isMasterClient(); })) return i;
    }
    return -1;
  }
  bool StartRoomOpen() {
    const int master = Master();
    return master >= 0 && In(master, [&] {
      const auto* director = engine::Singleton<dungeon::LevelBuildDirector>::Get();
      return director && director->LoadedPlayers() && static_cast<int>(director->LoadedPlayers()->size()) == clients() &&
             dungeon::RoomDoor::doorKeysCount() == 1;
    });
  }

  engine::GameObject* OwnHero(int i) {
    return In(i, [] { return run::GameManager::Get().GetCurrentPlayer(); });
  }
  std::int32_t OwnHeroView(int i) {
    return In(i, [&] { return OwnHero(i)->GetComponent<realtime::NetworkView>()->viewID(); });
  }
  // Client i takes its own hero there as a teleport does: its wall pass would take the jump for a
  // step through a wall and set it back.
  void MoveHero(int i, engine::Vector3 to) {
    In(i, [&] {
      engine::GameObject* hero = OwnHero(i);
      auto* collisions = hero->GetComponent<player::PlayerColisions>();
      const bool on = collisions && collisions->enabled();
      if (on) collisions->set_enabled(false);
      hero->transform().set_position(to);
      if (on) collisions->set_enabled(true);
    });
  }

  // Each frame: which mobs every client holds, alive or dead, by view id.
  void WatchMobs() {
    for (int i = 0; i < static_cast<int>(mobs.size()); ++i) {
      In(i, [&] {
        std::map<std::int32_t, bool>& seen = mobs[static_cast<std::size_t>(i)];
        for (auto& [id, alive] : seen) alive = false;
        for (player::MobHealth* mob : engine::FindObjectsOfType<player::MobHealth>()) {
          const auto* view = mob->GetComponent<realtime::NetworkView>();
          if (view && view->viewID() != 0) seen[view->viewID()] = !mob->isDead();
        }
      });
    }
  }

  RunState State(int i) {
    return In(i, [&] {
      RunState s;
      const auto* director = engine::Singleton<dungeon::LevelBuildDirector>::Get();
      s.seed = director ? director->levelSeed() : 0;
      // Only the master keeps the room registry; every client holds the rooms' networked runtimes.
      std::map<std::int32_t, std::string> rooms;
      for (RoomPlacer* room : engine::FindObjectsOfType<RoomPlacer>()) {
        const auto* view = room->GetComponent<realtime::NetworkView>();
        if (!view) continue;
        rooms[view->viewID()] = std::to_string(view->viewID()) + " " + std::to_string(static_cast<int>(room->CurRoomType())) +
                                (room->isOpen() ? " open" : "") + (room->isSpawned() ? " spawned" : "") +
                                (room->IsFinish() ? " finished" : "");
        if (room->isEndRoom()) s.boss = room->bossName() + (room->isSpawned() ? " fought" : "") + (room->IsFinish() ? " beaten" : "");
      }
      for (const auto& [id, room] : rooms) s.rooms.push_back(room);
      for (engine::GameObject* hero : run::GameManager::Get().GetAllPlayersCloneList()) {
        if (const auto* view = hero->GetComponent<realtime::NetworkView>()) s.heroes.push_back(view->viewID());
      }
      std::sort(s.heroes.begin(), s.heroes.end());
      for (const auto& [id, alive] : mobs[static_cast<std::size_t>(i)]) (alive ? s.aliveMobs : s.deadMobs).push_back(id);
      return s;
    });
  }

  // Every client's state against the first's; the first difference found fails the check.
  void ExpectSameState(const char* when) {
    const RunState first = State(0);
    for (int i = 1; i < clients(); ++i) {
      const std::string difference = FirstDifference(first, State(i));
      EXPECT_TRUE(difference.empty()) << when << ": client " << i << " differs from client 0 in " << difference;
    }
  }

  // The master's first fight room with mobs to fight, away from the start.
  RoomPlacer* FightRoom(int master) {
    return In(master, [] {
      for (const auto& [id, room] : engine::Singleton<dungeon::RoomsController>::Get()->rooms()) {
        if (room && room->CurRoomType() == RoomPlacer::RoomType::fight && !room->isStartRoom() && !room->isEndRoom() &&
            room->mobPacks() && !room->mobPacks()->empty()) {
          return room.get();
        }
      }
      return static_cast<RoomPlacer*>(nullptr);
    });
  }

  // Where client i's hero stands in a room: side by side, apart.
  static engine::Vector3 Spot(engine::Vector3 center, int i) { return center + engine::Vector3(2.0f * static_cast<float>(i), 0, 0); }

  // Client i's runtime of the room with that view.
  RoomPlacer* Room(int i, std::int32_t viewId) {
    return In(i, [&] {
      realtime::NetworkView* view = realtime::RealtimeClient::Get().FindView(viewId);
      return view ? view->GetComponent<RoomPlacer>() : nullptr;
    });
  }

  // Every hero walks into the room; whoever is master kills each mob it holds until the room is
  // finished on every client.
  void FightRoomOut(std::int32_t roomView, engine::Vector3 center) {
    const int master = Master();
    // Each player goes in until the fight starts (the level's start may still seat a hero on its
    // spawn); the master's bot heroes come along, as they follow the party.
    const auto walkIn = [&] {
      for (int i = 0; i < clients(); ++i) MoveHero(i, Spot(center, i));
      In(master, [&] {
        for (bots::Bot* bot : bots::BotsController::GetAllBots()) bot->transform().set_position(center + engine::Vector3(0, 0, 1.5f));
      });
    };
    ASSERT_TRUE(world.RunUntil([&] {
      walkIn();
      return Room(master, roomView)->isSpawned();
    }, 10.0));
    ASSERT_TRUE(world.RunUntil([&] {
      const int now = Master();
      if (now < 0) return false;
      In(now, [&] {
        for (engine::GameObject* mob : Room(now, roomView)->GetAllMobs()) {
          auto* health = mob->GetComponent<player::MobHealth>();
          if (health && !health->isDead()) health->KillMob(engine::Vector3(0));
        }
      });
      for (int i = 0; i < clients(); ++i) {
        RoomPlacer* room = Room(i, roomView);
        if (!room || !In(i, [&] { return room->IsFinish() && !dungeon::RoomDoor::isDoorsBlocked(); })) return false;
      }
      return true;
    }, 60.0));
    world.RunFor(1.0);  // the last deaths and door states travel
  }

  // Declared before the world: the servers and the link outlive every context of it.
  scenes::LocalServers servers;
  realtime::LoopbackNetwork network;
  testing_support::TestWorld world;
  std::vector<std::unique_ptr<SceneRoad>> roads;
  std::vector<std::map<std::int32_t, bool>> mobs;  // per client: view id -> alive
};

// At the level's start every client holds the same level; each player's hero is then drawn on every
// other client where its owner took it; after the first room fight all hold the same mobs dead.
TEST_P(CoopRun, EveryClientHoldsTheSameLevelTheOtherHeroesAndTheFirstRoomFight) {
  const RunState start = State(0);
  EXPECT_NE(start.seed, 0);
  EXPECT_FALSE(start.rooms.empty());
  EXPECT_GE(static_cast<int>(start.heroes.size()), clients());
  ExpectSameState("level start");

  const int master = Master();
  ASSERT_GE(master, 0);
  RoomPlacer* fight = FightRoom(master);
  ASSERT_TRUE(fight);
  const std::int32_t roomView = In(master, [&] { return fight->GetComponent<realtime::NetworkView>()->viewID(); });
  const engine::Vector3 center = In(master, [&] { return fight->GetCenterOfRoom(); });
  for (int i = 0; i < clients(); ++i) MoveHero(i, Spot(center, i));
  world.RunFor(1.0);
  for (int j = 0; j < clients(); ++j) {
    const std::int32_t hero = OwnHeroView(j);
    const engine::Vector3 stands = In(j, [&] { return OwnHero(j)->transform().position(); });
    EXPECT_LT(glm::length(engine::Vector3(stands.x, 0, stands.z) - engine::Vector3(Spot(center, j).x, 0, Spot(center, j).z)), 0.5f)
        << "client " << j << "'s hero did not stay where it went";
    for (int i = 0; i < clients(); ++i) {
      if (i == j) continue;
      In(i, [&] {
        realtime::NetworkView* view = realtime::RealtimeClient::Get().FindView(hero);
        ASSERT_TRUE(view) << "client " << i << " has no hero of client " << j;
        const engine::GameObject& go = view->gameObject();
        EXPECT_TRUE(go.activeInHierarchy());
        EXPECT_LT(glm::length(go.transform().position() - stands), 0.5f) << "client " << i << " places client " << j << "'s hero apart";
        const auto* shape = go.GetComponentInChildren<engine::MeshShape>();
        EXPECT_TRUE(shape && shape->enabled()) << "client " << i << " draws no model of client " << j << "'s hero";
      });
    }
  }

  FightRoomOut(roomView, center);
  const RunState after = State(0);
  EXPECT_FALSE(after.deadMobs.empty());
  EXPECT_TRUE(after.aliveMobs.empty());
  ExpectSameState("after the first room fight");
}

INSTANTIATE_TEST_SUITE_P(Links, CoopRun,
                         ::testing::Values(Link{"TwoClean", 2, {}}, Link{"TwoJittery", 2, Jittery()}, Link{"ThreeClean", 3, {}}),
                         [](const ::testing::TestParamInfo<Link>& info) { return std::string(info.param.name); });

}  // namespace
