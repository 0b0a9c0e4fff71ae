#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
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
#include "server/ServerDatabase.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/backend/store/NetworkPrefsState.h"
#include "src/bots/Bot.h"
#include "src/bots/BotsController.h"
#include "src/dungeon/build/LevelBuildDirector.h"
#include "src/dungeon/objects/EndGamePortal.h"
#include "src/dungeon/objects/LevelEndPointController.h"
#include "src/dungeon/rooms/RoomDoor.h"
#include "src/dungeon/rooms/RoomPlacer.h"
#include "src/dungeon/rooms/RoomsController.h"
#include "src/core/data/LevelDefinition.h"
#include "src/mobs/RoomMobsManager.h"
#include "src/backend/services/PickUpEvent.h"
#include "src/core/data/GameEffect.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/devtools/cheats/CheatEvents.h"
#include "src/shop/Tokens.h"
#include "engine/ui/Text.h"
#include "src/hud/PlayerHealthBar.h"
#include "src/player/health/MobHealth.h"
#include "src/player/health/PlayerHealth.h"
#include "src/perks/GameEffectsMap.h"
#include "src/perks/LevelupPanelController.h"
#include "src/player/hero/Experience.h"
#include "src/player/hero/PlayerColisions.h"
#include "src/net/rooms/CitadelPortals.h"
#include "src/progression/LevelRewardsController.h"
#include "src/progression/WorldsData.h"
#include "src/progression/progresspass/LevelRewardData.h"
#include "src/progression/progresspass/LevelRewardsData.h"
#include "src/run/GameManager.h"
#include "src/run/hub/ObeliskController.h"
#include "src/run/hub/PortalToLevel.h"
#include "src/scenes/LocalServers.h"
#include "tests/support/LaunchedClient.h"
#include "tests/support/PartyInvite.h"
#include "tests/support/PlayerHands.h"
#include "tests/support/RunPilot.h"
#include "tests/support/TestWorld.h"

namespace {

using dungeon::RoomPlacer;

// From the menu into the run, or from the hub into the next level, in game time.
constexpr double kRoadLimitSeconds = 120.0;
constexpr double kTravelSeconds = 30.0;
// Longer than a message's way over a jittery link.
constexpr double kSettleSeconds = 2.0;
constexpr const char* kStatisticsProceed = "HUD/Statistic/StatisticPanel/frame/proceedButton";
constexpr const char* kGuildOk = "HUD/Statistic/StatisticInfoPanel/frame/okButton";
constexpr const char* kEndPanelProceed = "HUD/Statistic/EndGamePanel/content/proceedButton";
constexpr const char* kWorldUnlockExit = "HUD/Statistic/ProgressUnlockPanel/content/exitButton";
constexpr const char* kCitadel = "\xD0\xA1itadel";
// A party playing by hand clears the rooms on its way to a level's end room.
constexpr double kLevelByHandSeconds = 240.0;
// The hub's walled square, 40 units a side about its centre.
constexpr float kHubHalfWidth = 20.0f;
// A hero seated on a level's spawn point stands in its start room.
constexpr float kStartRoomReach = 16.0f;
constexpr const char* kReviveForCrystals = "HUD/SafeArea/RevivePanel/frame/buttons/crystalsButton";
constexpr const char* kReviveGiveUp = "HUD/SafeArea/RevivePanel/frame/closeButton";

// What one client holds of the shared run; equal on every client of one room.
struct RunState {
  std::string scene;
  std::string level;
  std::int32_t seed = 0;
  std::vector<std::string> rooms;  // "view type open spawned finished", by view id
  std::vector<std::int32_t> heroes;
  std::vector<std::int32_t> bots;  // the bot heroes among them
  std::vector<std::int32_t> aliveMobs;
  std::vector<std::int32_t> deadMobs;
  std::string boss;  // the end room's boss and its fight
  std::vector<std::string> heroLevels;  // "view:level" as the hero's health bar shows it, by view id
  std::string outcome;                  // "playing", "win" or "defeat"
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
  for (const std::string& d : {field("scene", a.scene, b.scene), field("level", a.level, b.level), field("seed", a.seed, b.seed),
                               field("rooms", a.rooms, b.rooms), field("heroes", a.heroes, b.heroes),
                               field("bots", a.bots, b.bots),
                               field("alive mobs", a.aliveMobs, b.aliveMobs), field("dead mobs", a.deadMobs, b.deadMobs),
                               field("boss", a.boss, b.boss), field("hero levels", a.heroLevels, b.heroLevels),
                               field("outcome", a.outcome, b.outcome)}) {
    if (!d.empty()) return d;
  }
  return {};
}

struct Link {
  const char* name;
  int clients;
  realtime::LoopbackSettings settings;
  // The party forms by invitation in the menu and its leader's play button takes it into the run.
  bool byInvite = false;
  // The road's levels the party plays by hand, the first to the last: the quick road takes it to
  // the first and on from the last.
  int firstByHand = 1;
  int lastByHand = 1;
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
// one joins it so; or the first invites the others into its party and its play button takes them in.
class CoopRun : public ::testing::TestWithParam<Link> {
 protected:
  // 30 frames a second keep the road short; the game's steps follow the frame time.
  CoopRun() : network(GetParam().settings), world(GetParam().clients, 1.0f / 30.0f) {}

  void SetUp() override {
    world.AddStepper([this](float dt) { network.Advance(dt); });
    world.AddStepper([this](float) { WatchMobs(); });
    world.AddStepper([this](float) { WatchBots(); });
    mobs.resize(static_cast<std::size_t>(clients()));
    mobsSeed.resize(static_cast<std::size_t>(clients()));
    // Every player starts the game at once and waits in its menu; each goes on to the run once the
    // one before stands in it.
    for (int i = 0; i < clients(); ++i) {
      party.push_back(i);
      Launch(i);
      hands.push_back(std::make_unique<testing_support::PlayerHands>(world, i));
      pilots.push_back(std::make_unique<testing_support::RunPilot>(world, i, *hands.back()));
    }
    if (GetParam().byInvite) {
      FormByInvite();
    } else {
      JoinOneByOne();
    }
    if (HasFatalFailure()) return;
    ASSERT_TRUE(world.RunUntil([&] { return AllSee(clients()) && StartRoomOpen(); }, 20.0));
  }

  void FormByInvite() {
    testing_support::PartyInvite invite(world, hands);
    invite.WaitInTheMenus();
    if (HasFatalFailure()) return;
    roads.clear();  // the players go on by themselves
    invite.Form();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(ClickWhenShown(0, testing_support::PartyInvite::kPlayButton));
    for (int i = 0; i < clients(); ++i) {
      ASSERT_TRUE(world.RunUntil([&] { return InRun(i); }, kRoadLimitSeconds)) << "client " << i << " is stuck in " << Scene(i);
    }
  }

  void JoinOneByOne() {
    for (int i = 0; i < clients(); ++i) {
      if (!withBots) {
        // As the bots test's other variant has it, in the menu before the run.
        ASSERT_TRUE(world.RunUntil([&] { return roads[i]->arrived(); }, kRoadLimitSeconds)) << "client " << i << " in " << Scene(i);
        world.In(i, [] { bots::BotsController::SetBotsEnable(false); });
      }
      roads[i] = std::make_unique<SceneRoad>(ctx(i), "Generated");
      ASSERT_TRUE(world.RunUntil([&] { return InRun(i); }, kRoadLimitSeconds))
          << "client " << i << " is stuck in " << Scene(i) << " with " << world.In(i, [] { return backend::NetworkPrefs::pendingWrites(); })
          << " writes pending" << (roads[i]->error().empty() ? "" : ": " + roads[i]->error());
    }
  }

  int clients() const { return GetParam().clients; }
  engine::Context& ctx(int i) { return world.client(i); }
  template <class F>
  auto In(int i, F&& call) {
    return world.In(i, std::forward<F>(call));
  }

  void Launch(int i) {
    // The room traffic goes over this test's link.
    engine::Context& c = testing_support::LaunchedClient(world, i).Launch(servers, [this] {
      realtime::RealtimeClient::Get().SetTransportFactory([this](const realtime::ConnectSettings&) { return network.Connect(); });
    });
    roads.push_back(std::make_unique<SceneRoad>(c, "MainMenu"));
  }

  std::string Scene(int i) {
    return In(i, [] { return engine::SceneManager::Get().GetActiveScene().name; });
  }
  bool InRun(int i) {
    return In(i, [] { return engine::SceneManager::Get().GetActiveScene().name == "Generated" && run::GameManager::Get().GetCurrentPlayer(); });
  }
  // Every player's client holds the heroes of the first count players.
  bool AllSee(int count) {
    for (int i : party) {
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
  // Every client's load report of the level was answered and it holds the start room open. (A master
  // that took over after another answered the reports holds only those it got.)
  bool StartRoomOpen() {
    for (int i : party) {
      const bool open = In(i, [] {
        const auto* director = engine::Singleton<dungeon::LevelBuildDirector>::Get();
        if (!director || !director->HasReportedBuilt() || director->isReportingLoadedState()) return false;
        for (RoomPlacer* room : engine::FindObjectsOfType<RoomPlacer>()) {
          if (room->CurRoomType() == RoomPlacer::RoomType::start) return room->isOpen();
        }
        return false;
      });
      if (!open) return false;
    }
    const int master = Master();
    return master >= 0 && In(master, [] {
      return engine::Singleton<dungeon::LevelBuildDirector>::Get()->isStartRoomOpened() && dungeon::RoomDoor::doorKeysCount() == 1;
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
        // A new level's mobs may take the old one's view ids.
        const auto* director = engine::Singleton<dungeon::LevelBuildDirector>::Get();
        const std::int32_t seed = director ? director->levelSeed() : 0;
        if (seed != mobsSeed[static_cast<std::size_t>(i)]) seen.clear();
        mobsSeed[static_cast<std::size_t>(i)] = seed;
        for (auto& [id, alive] : seen) alive = false;
        for (player::MobHealth* mob : engine::FindObjectsOfType<player::MobHealth>()) {
          const auto* view = mob->GetComponent<realtime::NetworkView>();
          if (view && view->viewID() != 0) seen[view->viewID()] = !mob->isDead();
        }
      });
    }
  }

  // Each frame: whether a bot hero has fallen, as the first client sees it. A bot that used its
  // respawn leaves the run when it falls again.
  void WatchBots() {
    In(0, [&] {
      for (const bots::Bot* bot : bots::BotsController::GetAllBots()) {
        const auto* health = bot->GetComponent<player::PlayerHealth>();
        if (health && health->isDead()) botFell = true;
      }
    });
  }

  RunState State(int i) {
    return In(i, [&] {
      RunState s;
      s.scene = engine::SceneManager::Get().GetActiveScene().name;
      const auto* director = engine::Singleton<dungeon::LevelBuildDirector>::Get();
      s.seed = director ? director->levelSeed() : 0;
      const core::LevelDefinition* level = director ? director->GetCurrentLevelDefinition() : nullptr;
      s.level = level ? level->levelName : "";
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
      for (const bots::Bot* bot : bots::BotsController::GetAllBots()) {
        if (const auto* view = bot->GetComponent<realtime::NetworkView>()) s.bots.push_back(view->viewID());
      }
      std::sort(s.bots.begin(), s.bots.end());
      // Other clients learn a hero's level for its health bar only: the bars are compared.
      std::map<std::int32_t, std::string> levels;
      for (player::PlayerHealth* health : engine::FindObjectsOfType<player::PlayerHealth>()) {
        const auto* view = health->GetComponent<realtime::NetworkView>();
        const hud::PlayerHealthBar* bar = health->GetHPBar();
        if (view && bar && bar->level()) levels[view->viewID()] = bar->level()->text();
      }
      for (const auto& [id, lvl] : levels) s.heroLevels.push_back(std::to_string(id) + ":" + lvl);
      const run::GameManager& game = run::GameManager::Get();
      s.outcome = !game.IsEndGame() ? "playing" : game.IsWin() ? "win" : "defeat";
      for (const auto& [id, alive] : mobs[static_cast<std::size_t>(i)]) (alive ? s.aliveMobs : s.deadMobs).push_back(id);
      return s;
    });
  }

  // Every client's state against the first's; the first difference found fails the check.
  void ExpectSameState(const std::string& when) {
    ExpectSameState(when, party);
  }
  // A mob spawned in the last frame reaches the others a message later: they get a moment to agree.
  void ExpectSameState(const std::string& when, const std::vector<int>& among) {
    std::string difference;
    int differing = among.front();
    world.RunUntil([&] {
      const RunState first = State(among.front());
      difference.clear();
      for (int i : among) {
        difference = FirstDifference(first, State(i));
        differing = i;
        if (!difference.empty()) return false;
      }
      return true;
    }, kSettleSeconds);
    EXPECT_TRUE(difference.empty()) << when << ": client " << differing << " differs from client " << among.front() << " in "
                                    << difference;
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

  // The master's first fight room, by its view and centre (view 0 when there is none).
  struct Fight {
    std::int32_t view = 0;
    engine::Vector3 center{0};
  };
  Fight FirstFight() {
    const int master = Master();
    RoomPlacer* room = master >= 0 ? FightRoom(master) : nullptr;
    if (!room) return {};
    return In(master, [&] { return Fight{room->GetComponent<realtime::NetworkView>()->viewID(), room->GetCenterOfRoom()}; });
  }

  // Where client i's hero stands in a room: side by side, apart.
  static engine::Vector3 Spot(engine::Vector3 center, int i) { return center + engine::Vector3(2.0f * static_cast<float>(i), 0, 0); }
  // Whether client i's own hero stands on the floor at that spot.
  bool StandsAt(int i, engine::Vector3 spot) {
    const engine::Vector3 stands = In(i, [&] { return OwnHero(i)->transform().position(); });
    return glm::length(engine::Vector3(stands.x - spot.x, 0, stands.z - spot.z)) < 0.5f;
  }

  // Client i's runtime of the room with that view.
  RoomPlacer* Room(int i, std::int32_t viewId) {
    return In(i, [&] {
      realtime::NetworkView* view = realtime::RealtimeClient::Get().FindView(viewId);
      return view ? view->GetComponent<RoomPlacer>() : nullptr;
    });
  }

  // Every hero walks into the room and its fight is won.
  void FightRoomOut(std::int32_t roomView, engine::Vector3 center) {
    WalkInto(roomView, center);
    if (HasFatalFailure()) return;
    KillRoomOut(roomView);
  }

  // Whoever is master moves the bot heroes into the room, as they follow the party.
  void BotsFollowInto(engine::Vector3 center) {
    In(std::max(Master(), 0), [&] {
      for (bots::Bot* bot : bots::BotsController::GetAllBots()) bot->transform().set_position(center + engine::Vector3(0, 0, 1.5f));
    });
  }

  // Every hero walks into the room until its fight starts.
  void WalkInto(std::int32_t roomView, engine::Vector3 center) {
    // Each player goes in until the fight starts (the level's start may still seat a hero on its
    // spawn); the master's bot heroes come along, as they follow the party. The master may change
    // on the way: whoever is master moves them and starts the fight.
    int master = Master();
    const auto walkIn = [&] {
      for (int i : party) MoveHero(i, Spot(center, i));
      master = std::max(Master(), 0);
      BotsFollowInto(center);
    };
    ASSERT_TRUE(world.RunUntil([&] {
      walkIn();
      return Room(master, roomView)->isSpawned();
    }, 10.0)) << "the fight did not start";
  }

  // The room's fight is won and its doors free on every client of the party.
  bool RoomWon(std::int32_t roomView) {
    for (int i : party) {
      RoomPlacer* room = Room(i, roomView);
      if (!room || !In(i, [&] { return room->IsFinish() && !dungeon::RoomDoor::isDoorsBlocked(); })) return false;
    }
    return true;
  }

  // Whoever is master kills each mob of the room it holds until the room is won.
  void KillRoomOut(std::int32_t roomView) {
    ASSERT_TRUE(world.RunUntil([&] {
      const int now = Master();
      if (now < 0) return false;
      In(now, [&] {
        for (engine::GameObject* mob : Room(now, roomView)->GetAllMobs()) {
          auto* health = mob->GetComponent<player::MobHealth>();
          if (health && !health->isDead()) health->KillMob(engine::Vector3(0));
        }
      });
      return RoomWon(roomView);
    }, 60.0)) << "the fight was not won";
    world.RunFor(1.0);  // the last deaths and door states travel
  }

  // Client i's way out of the level once it stands: the exit portal, or the run's end point.
  std::optional<engine::Vector3> WayOut(int i) {
    return In(i, [] { return testing_support::RunPilot::WayOut(); });
  }
  bool AllSeeTheWayOut() {
    for (int i : party) {
      if (!WayOut(i)) return false;
    }
    return true;
  }
  bool RunEnded() {
    return In(party.front(), [] { return engine::FindObjectOfType<dungeon::EndGamePortal>() != nullptr; });
  }

  // Every hero steps onto the point and its player presses the interact key once; then the party
  // waits until done holds.
  bool HoldTogether(engine::Vector3 at, const std::function<bool()>& done, double limitSeconds) {
    for (int i : party) MoveHero(i, at + engine::Vector3(0.6f * static_cast<float>(i - 1), 0, 0));
    world.RunFor(0.5);
    for (int i : party) hands[static_cast<std::size_t>(i)]->Tap(engine::KeyCode::E);
    return world.RunUntil(done, limitSeconds);
  }

  // Every client of the party ended the run.
  bool AllEnded() {
    for (int i : party) {
      if (!In(i, [] { return run::GameManager::Get().IsEndGame(); })) return false;
    }
    return true;
  }

  bool AllIn(const std::string& scene) {
    for (int i : party) {
      if (Scene(i) != scene || !OwnHero(i)) return false;
    }
    return AllSee(static_cast<int>(party.size()));
  }
  // Where each client stands, for a failure's message.
  std::string Where() {
    std::string where;
    for (int i : party) {
      where += "; client " + std::to_string(i) + " in " + Scene(i) + In(i, [] {
        return ", " + testing_support::RunPilot::Whereabouts() + ", holding " + std::to_string(run::GameManager::Get().GetPlayersCount());
      });
    }
    return where;
  }
  // Every client is in a level whose start room the master opened, and holds it open.
  bool InNextLevel() { return AllIn("Generated") && StartRoomOpen(); }

  // The master's end room: every hero goes in and the room is fought out.
  void FightEndRoom() {
    const int master = Master();
    ASSERT_GE(master, 0);
    RoomPlacer* end = In(master, [] {
      for (const auto& [id, room] : engine::Singleton<dungeon::RoomsController>::Get()->rooms()) {
        if (room && room->isEndRoom()) return room.get();
      }
      return static_cast<RoomPlacer*>(nullptr);
    });
    ASSERT_TRUE(end);
    FightRoomOut(In(master, [&] { return end->GetComponent<realtime::NetworkView>()->viewID(); }),
                 In(master, [&] { return end->GetCenterOfRoom(); }));
  }

  // In the hub: the obelisk the party wakes at its first visit, and the lowest portal open.
  std::optional<engine::Vector3> Obelisk(int i) {
    return In(i, []() -> std::optional<engine::Vector3> {
      if (run::ObeliskController::isObeliskActive()) return std::nullopt;
      const auto* obelisk = engine::FindObjectOfType<run::ObeliskController>();
      return obelisk ? std::optional(obelisk->transform().position()) : std::nullopt;
    });
  }
  std::optional<engine::Vector3> OpenPortal(int i) {
    return In(i, []() -> std::optional<engine::Vector3> {
      const run::PortalToLevel* lowest = nullptr;
      for (const run::PortalToLevel* portal : engine::FindObjectsOfType<run::PortalToLevel>()) {
        if (!lowest || portal->levelNum() < lowest->levelNum()) lowest = portal;
      }
      return lowest ? std::optional(lowest->transform().position()) : std::nullopt;
    });
  }

  // Presses the widget on client i once it shows.
  bool ClickWhenShown(int i, const char* path) {
    return world.RunUntil([&] { return hands[static_cast<std::size_t>(i)]->Click(path); }, kTravelSeconds);
  }

  // Once every client's writes are confirmed, the server's store (read from its SQLite file) holds
  // each key as the client shows it.
  void ExpectStoredAsShown() {
    ASSERT_TRUE(world.RunUntil([&] {
      for (int i : party) {
        if (In(i, [] { return backend::NetworkPrefs::pendingWrites(); }) != 0) return false;
      }
      return true;
    }, kTravelSeconds)) << "writes stay unconfirmed";
    // The first client started the in-process game server, which keeps its store beside that
    // client's device settings.
    server::ServerDatabase stored((world.clientFolder(0) / "local-game-server.db").string());
    for (int i : party) {
      In(i, [&] {
        const auto& shown = engine::ClientStatic<backend::NetworkPrefsState>();
        const engine::Json kept = stored.GetProps(shown.accountID);
        for (const auto& [key, value] : shown.prefs.items()) {
          // The server keeps the friends list itself (an accepted request adds to both accounts);
          // the client reads it at load and asks the server for it after.
          if (key == "FriendsList") continue;
          const auto at = kept.find(key);
          ASSERT_NE(at, kept.end()) << "client " << i << "'s " << key << " is not stored";
          EXPECT_EQ(*at, value) << "client " << i << "'s " << key;
        }
        EXPECT_GE(backend::NetworkPrefs::GetInt("GameRunsCount"), 1);
      });
    }
  }

  // The perks client i's player took in this run.
  std::size_t PerksTaken(int i) {
    return In(i, [] { return perks::LevelupPanelController::applyedEffects().size(); });
  }

  // Every player of the party thinks in turn and the world steps, until done holds or the limit
  // passes; then each lets go. True when done held.
  // A player for whom waits holds is still: it lets go of the controls.
  bool PlayByHand(const std::function<bool()>& done, double limitSeconds, bool armed = true,
                  const std::function<bool(int)>& waits = {}) {
    bool reached = done();
    for (double played = 0; !reached && played < limitSeconds; played += testing_support::RunPilot::kThinkSeconds) {
      for (int i : party) {
        testing_support::RunPilot& pilot = *pilots[static_cast<std::size_t>(i)];
        if (waits && waits(i)) {
          pilot.LetGo();
        } else {
          pilot.Think(armed);
        }
      }
      world.RunFor(testing_support::RunPilot::kThinkSeconds);
      reached = done();
    }
    for (int i : party) pilots[static_cast<std::size_t>(i)]->LetGo();
    return reached;
  }

  // What client i holds of the first world's pass: the furthest world opened, whether the second
  // world's level-up perks are still locked, and whether the first world's last reward waits on the
  // progress track to be collected.
  struct WorldPass {
    int opened = 0;
    bool perksLocked = false;
    bool lastRewardWaits = false;
  };
  WorldPass Pass(int i) {
    return In(i, [] {
      WorldPass pass;
      pass.opened = core::WorldsData::GetWorldNumber();
      for (const core::LevelUpEffect& perk : core::WorldsData::Get().worlds.at(1).perks) {
        if (perk.stats && core::GameEffectsMap::IsEffectLock(perk.stats->effectName)) pass.perksLocked = true;
      }
      const progression::LevelRewardsController* track = progression::LevelRewardsController::Get();
      if (track && !track->GetRewards().empty() && !track->GetRewards().front().rewardsData.empty()) {
        const progression::LevelRewardState last = track->GetRewards().front().rewardsData.back().state;
        pass.lastRewardWaits = last == progression::LevelRewardState::current || last == progression::LevelRewardState::canGet;
      }
      return pass;
    });
  }

  // The party plays the level it stands in by hand until its way out stands on every client: the
  // rooms on the way cleared, the end room's boss beaten. Every client holds the same run then.
  void PlayTheLevelByHand(const std::string& name) {
    ASSERT_TRUE(PlayByHand([&] { return AllSeeTheWayOut(); }, kLevelByHandSeconds)) << name << "'s way out never stood on every client" << Where();
    world.RunFor(1.0);  // the last deaths travel
    const RunState end = State(party.front());
    EXPECT_NE(end.boss.find("beaten"), std::string::npos) << name << ": " << end.boss;
    EXPECT_FALSE(end.deadMobs.empty()) << name;
    ExpectSameState(name + " end");
  }

  // In the hub before the run's end, no client passed the world yet.
  void ExpectTheWorldNotYetPassed(const std::string& after) {
    for (int i : party) {
      const WorldPass pass = Pass(i);
      EXPECT_EQ(pass.opened, 0) << "client " << i << " passed the world before the run's end, after " << after;
      EXPECT_TRUE(pass.perksLocked) << "client " << i << " after " << after;
      EXPECT_FALSE(pass.lastRewardWaits) << "client " << i << " after " << after;
    }
  }

  // From a level's held exit portal through the hub to the next level's start, by hand: each hero
  // stands on the hub's square and starts the next level in its start room, and every client holds
  // the same run in the hub.
  void GoThroughTheHubByHand(const std::string& after) {
    // The first level's end room finishes as its first hero comes in and its way out stands then:
    // the others still come in through its shut door, which opens only to a hero's use, before all
    // hold it.
    ASSERT_TRUE(PlayByHand([&] { return AllIn(kCitadel); }, kRoadLimitSeconds)) << "after " << after << Where();
    world.RunFor(1.0);
    ExpectSameState("the hub after " + after);
    ExpectTheWorldNotYetPassed(after);
    // A hero stands on the hub's own square, not where it left the level.
    for (int i : party) {
      const engine::Vector3 at = In(i, [&] { return OwnHero(i)->transform().position(); });
      EXPECT_LT(glm::length(engine::Vector3(at.x, 0, at.z)), kHubHalfWidth) << "client " << i << "'s hero in the hub" << Where();
    }
    // The players wait at the start for the whole party: a hero that walked on as soon as its own
    // client opened the start room could use the level's key, or start the next room's fight, before
    // a far client saw it open.
    ASSERT_TRUE(PlayByHand([&] { return AllIn("Generated"); }, kRoadLimitSeconds, true,
                           [&](int i) { return Scene(i) == "Generated"; }))
        << "the hub after " << after << " did not lead on" << Where();
    ASSERT_TRUE(world.RunUntil([&] { return InNextLevel(); }, kTravelSeconds)) << "the level after " << after << " never opened"
                                                                              << Where();
    const int master = Master();
    ASSERT_GE(master, 0);
    const engine::Vector3 start = In(master, [] {
      for (RoomPlacer* room : engine::FindObjectsOfType<RoomPlacer>()) {
        if (room->CurRoomType() == RoomPlacer::RoomType::start) return room->GetCenterOfRoom();
      }
      return engine::Vector3(1e6f);
    });
    for (int i : party) {
      const engine::Vector3 at = In(i, [&] { return OwnHero(i)->transform().position(); });
      EXPECT_LT(glm::length(engine::Vector3(at.x - start.x, 0, at.z - start.z)), kStartRoomReach)
          << "client " << i << "'s hero starts the level after " << after << " away from its start room" << Where();
    }
  }

  // At a level's start every client holds the same run, with the party's bot unless it fell.
  void ExpectLevelStart(const std::string& name, bool botInEveryLevel) {
    ExpectSameState(name + " start");
    if (botInEveryLevel && !botFell) {
      EXPECT_FALSE(State(party.front()).bots.empty()) << name << " starts without the party's bot";
    }
  }

  // The party's quick road through the level it stands in (the world's level number first): its
  // players set their heroes into the end room, whose fight is won for them, and onto its way out:
  // the run's end point, which ends the run, or the exit portal, the obelisk and the portal on to
  // the next level. Compared at the level's start and end and in the hub after it; with
  // botInEveryLevel the party's bot, unless it fell, stands in the level.
  void HurryThrough(int level, bool botInEveryLevel) {
    const std::string name = "level " + std::to_string(level);
    ExpectLevelStart(name, botInEveryLevel);
    FightEndRoom();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(world.RunUntil([&] { return AllSeeTheWayOut(); }, kTravelSeconds)) << name << "'s way out never stood on every client";
    // Mobs of rooms a party passed by hand may stand on; the boss fell.
    const RunState end = State(party.front());
    EXPECT_NE(end.boss.find("beaten"), std::string::npos) << name << ": " << end.boss;
    ExpectSameState(name + " end");
    const engine::Vector3 out = *WayOut(Master());
    if (RunEnded()) {
      ASSERT_TRUE(HoldTogether(out, [&] { return AllEnded(); }, kTravelSeconds)) << "the run's end point did not end the run";
      return;
    }
    ASSERT_TRUE(HoldTogether(out, [&] { return AllIn(kCitadel); }, kTravelSeconds)) << "after " << name << Where();
    world.RunFor(1.0);
    ExpectSameState("the hub after " + name);
    ExpectTheWorldNotYetPassed(name);
    if (const auto obelisk = Obelisk(Master())) {
      ASSERT_TRUE(HoldTogether(*obelisk, [&] { return OpenPortal(Master()).has_value(); }, kTravelSeconds))
          << "the obelisk did not wake";
      world.RunFor(3.0);  // the portals open one by one
    }
    ASSERT_TRUE(world.RunUntil([&] { return OpenPortal(Master()).has_value(); }, kTravelSeconds)) << "no portal opens";
    ASSERT_TRUE(HoldTogether(*OpenPortal(Master()), [&] { return InNextLevel(); }, kTravelSeconds))
        << "the portal after " << name << " did not lead on" << Where();
  }

  // The quick road from the level the party stands in through the world's levels to the run's win.
  void HurryOnToTheWin(int first, bool botInEveryLevel) {
    for (int level = first;; ++level) {
      HurryThrough(level, botInEveryLevel);
      if (HasFatalFailure()) return;
      if (AllEnded()) break;
    }
    WinTheRun();
  }

  // The quick road from the first level into the start of that level.
  void HurryOnTo(int level, bool botInEveryLevel) {
    for (int on = 1; on < level; ++on) {
      HurryThrough(on, botInEveryLevel);
      if (HasFatalFailure()) return;
      ASSERT_FALSE(AllEnded()) << "the run ended in level " << on;
    }
  }

  // Every client ended the run at its end point: all hold the same win, and the end panels lead
  // back to the menu.
  void WinTheRun() {
    world.RunFor(1.0);
    EXPECT_EQ(State(party.front()).outcome, "win");
    ExpectSameState("the run's end");
    for (int i : party) {
      EXPECT_FALSE(In(i, [] { return net::CitadelPortals::GetCurrentPortalLevel(); }))
          << "client " << i << "'s next run starts past the first level";
    }
    // The run's last boss passed the first world: the second opens, and the track holds the reward.
    for (int i : party) {
      const WorldPass pass = Pass(i);
      EXPECT_EQ(pass.opened, 1) << "client " << i << "'s run did not pass the world";
      EXPECT_TRUE(pass.lastRewardWaits) << "client " << i;
    }
    // Each player goes through the run's statistics and the page of what the world opened, which
    // unlocks its perks, back to the menu.
    for (int i : party) {
      ASSERT_TRUE(ClickWhenShown(i, kStatisticsProceed)) << "client " << i;
      ASSERT_TRUE(ClickWhenShown(i, kGuildOk)) << "client " << i;
      ASSERT_TRUE(ClickWhenShown(i, kWorldUnlockExit)) << "client " << i << " was not shown what the world opened";
      EXPECT_FALSE(Pass(i).perksLocked) << "client " << i;
    }
    ASSERT_TRUE(world.RunUntil([&] {
      for (int i : party) {
        if (Scene(i) != "MainMenu") return false;
      }
      return true;
    }, kTravelSeconds)) << Where();
    ExpectStoredAsShown();
  }

  // The party holds the run's end point by hand: every client ends the run, and wins it.
  void EndTheRunByHand() {
    ASSERT_TRUE(PlayByHand([&] { return AllEnded(); }, kTravelSeconds)) << "the run's end point did not end the run" << Where();
    WinTheRun();
  }

  // From the level the party stands in (the world's level number first): by hand through the row's
  // levels up to its last by hand and the hub after each, then the quick road to the win.
  void PlayOnToTheWin(int first, bool botInEveryLevel) {
    int level = first;
    for (; level <= GetParam().lastByHand; ++level) {
      const std::string name = "level " + std::to_string(level);
      ExpectLevelStart(name, botInEveryLevel);
      PlayTheLevelByHand(name);
      if (HasFatalFailure()) return;
      if (RunEnded()) {
        EndTheRunByHand();
        return;
      }
      GoThroughTheHubByHand(name);
      if (HasFatalFailure()) return;
    }
    HurryOnToTheWin(level, botInEveryLevel);
  }

  // The players in the run: every client until one leaves it.
  std::vector<int> party;
  // A bot hero fell in a fight played by hand: it may have left the run.
  bool botFell = false;
  // A party with no bot heroes; set by a fixture's constructor.
  bool withBots = true;
  // Declared before the world: the servers and the link outlive every context of it.
  scenes::LocalServers servers;
  realtime::LoopbackNetwork network;
  testing_support::TestWorld world;
  std::vector<std::unique_ptr<SceneRoad>> roads;
  std::vector<std::unique_ptr<testing_support::PlayerHands>> hands;
  std::vector<std::unique_ptr<testing_support::RunPilot>> pilots;  // each over its client's hands
  std::vector<std::map<std::int32_t, bool>> mobs;  // per client: view id -> alive
  std::vector<std::int32_t> mobsSeed;              // per client: the level those mobs are of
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
  const Fight fight = FirstFight();
  ASSERT_NE(fight.view, 0);
  const std::int32_t roomView = fight.view;
  const engine::Vector3 center = fight.center;
  for (int i = 0; i < clients(); ++i) MoveHero(i, Spot(center, i));
  world.RunFor(1.0);
  for (int j = 0; j < clients(); ++j) {
    const std::int32_t hero = OwnHeroView(j);
    const engine::Vector3 stands = In(j, [&] { return OwnHero(j)->transform().position(); });
    EXPECT_TRUE(StandsAt(j, Spot(center, j))) << "client " << j << "'s hero did not stay where it went";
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

// The party's road through the world's levels to the run's end.
class CoopRoad : public CoopRun {
 protected:
  // The players take the first level with their hands only; one of them, whose hero came in an orb
  // short of its next level, takes a perk from the level-up window its first orb opens, and every
  // client shows that hero a level up. Then they go through the hub by hand.
  void PlayTheFirstLevelByHandRisingAHero() {
    ExpectSameState("level 1 start");
    const int riser = clients() - 1;
    const std::size_t perksBefore = PerksTaken(riser);
    // The first level's kills alone raise no hero a level.
    In(riser, [] {
      auto* experience = run::GameManager::Get().GetCurrentPlayer()->GetComponent<player::Experience>();
      experience->AddExperience(experience->GetHighBorderOfCurLvl() - experience->GetCurrentExperience() - 1);
    });
    PlayTheLevelByHand("level 1");
    if (HasFatalFailure()) return;
    EXPECT_GT(PerksTaken(riser), perksBefore) << "client " << riser << " took no perk from the level-up window";
    const std::string risen = std::to_string(OwnHeroView(riser)) + ":2";
    for (int i : party) {
      const std::vector<std::string> levels = State(i).heroLevels;
      EXPECT_NE(std::find(levels.begin(), levels.end(), risen), levels.end()) << "client " << i << " holds " << Text(levels);
    }
    GoThroughTheHubByHand("level 1");
  }
};

// The party takes the quick road to its row's first level by hand. From there the players play with
// their hands only: they clear their way through each level's rooms to the end room, beat its boss
// and hold its exit portal; in the first level one of them rises a level and takes a perk. In the
// hub they wake the obelisk and hold the lowest portal into the next level, each starting on that
// scene's own ground. They play on by hand through the row's levels and the hub after each (a
// player whose hero falls revives it for an advertisement, once); a row played by hand to the last
// level holds its end point by hand, else the party takes the quick road through the world to the
// run's end point, which wins the run. At every level's start and end, in the hub between and at
// the run's end, every client holds the same run, the party's bot in every level a party of two has
// room for it. The end panels lead back to the menu, and the server stores what each client shows.
TEST_P(CoopRoad, EveryClientHoldsTheSameRunAtEveryLevelsStartAndEndInTheHubAndAtTheWin) {
  roads.clear();  // the road led into the run; the party goes on by itself
  for (auto& pilot : pilots) pilot->RevivesForAnAd();
  // The lucky first bot comes one time in two: the master's cheat brings one when it did not.
  In(0, [] {
    if (bots::BotsController::GetAllBots().empty()) core::GlobalEventManager::Get().GetEvent<devtools::OnCreateBotCheatEvent>().Publish();
  });
  ASSERT_TRUE(world.RunUntil(
      [&] {
        for (int i = 0; i < clients(); ++i) {
          if (State(i).bots.empty()) return false;
        }
        return true;
      },
      10.0))
      << "the party's bot did not reach every client";
  // A party of three has no room for a bot in the levels after the first.
  const bool botInEveryLevel = clients() < 3;
  int first = GetParam().firstByHand;
  HurryOnTo(first, botInEveryLevel);
  if (HasFatalFailure()) return;
  if (first == 1) {
    PlayTheFirstLevelByHandRisingAHero();
    if (HasFatalFailure()) return;
    ++first;
  }
  PlayOnToTheWin(first, botInEveryLevel);
}

// Each level of the world is played by hand in a road of its own, so that no road is long. Over the
// lossy link a pilot still stops at a doorway now and then in the later levels: that row takes the
// quick road from the second level.
INSTANTIATE_TEST_SUITE_P(Links, CoopRoad,
                         ::testing::Values(Link{"TwoClean", 2, {}, false, 1, 1}, Link{"TwoCleanSecondLevelByHand", 2, {}, false, 2, 2},
                                           Link{"TwoCleanThirdLevelByHand", 2, {}, false, 3, 3},
                                           Link{"ThreeJitteryByInvite", 3, Jittery(), true}),
                         [](const ::testing::TestParamInfo<Link>& info) { return std::string(info.param.name); });

// A party of three whose master hands the mastership on while the party walks into a fight.
class CoopHandOver : public CoopRun {
 protected:
  std::int32_t Actor(int i) {
    return In(i, [] { return realtime::RealtimeClient::Get().localActorNumber(); });
  }
};

// Two heroes stand in the fight room behind its shut doors; the third steps in as the master hands
// over to its player, before the old master saw it come: the new master counts the whole party in
// and starts the fight, and every hero stays where its player took it.
TEST_P(CoopHandOver, TheLastHeroStepsInAsTheMastershipMovesAndTheFightStarts) {
  roads.clear();  // the road led into the run; the party goes on by itself
  const int master = Master();
  ASSERT_GE(master, 0);
  const Fight fight = FirstFight();
  ASSERT_NE(fight.view, 0);
  const int next = master == clients() - 1 ? 0 : clients() - 1;
  world.AddStepper([this, fight](float) { BotsFollowInto(fight.center); });
  for (int i = 0; i < clients(); ++i) {
    if (i != next) MoveHero(i, Spot(fight.center, i));
  }
  world.RunFor(2.0);
  ASSERT_FALSE(Room(master, fight.view)->isSpawned()) << "the fight started without the whole party";
  MoveHero(next, Spot(fight.center, next));
  ASSERT_TRUE(In(master, [&] { return realtime::RealtimeClient::Get().SetMasterClient(Actor(next)); }));
  ASSERT_TRUE(world.RunUntil([&] { return Master() == next; }, 5.0));
  ASSERT_TRUE(world.RunUntil([&] { return Room(next, fight.view)->isSpawned(); }, 10.0)) << "the fight did not start";
  world.RunFor(1.0);
  for (int i = 0; i < clients(); ++i) {
    EXPECT_TRUE(StandsAt(i, Spot(fight.center, i))) << "client " << i << "'s hero did not stay where it went";
  }
}

INSTANTIATE_TEST_SUITE_P(Links, CoopHandOver, ::testing::Values(Link{"ThreeClean", 3, {}}),
                         [](const ::testing::TestParamInfo<Link>& info) { return std::string(info.param.name); });

// A party of three whose master leaves in the middle of a room fight.
class CoopMasterLeaves : public CoopRun {
 protected:
  // The room whose fight is on as client i holds it, by view; 0 when none is.
  std::int32_t FightOn(int i) {
    return In(i, [] {
      for (RoomPlacer* room : engine::FindObjectsOfType<RoomPlacer>()) {
        const auto* view = room->GetComponent<realtime::NetworkView>();
        if (view && room->isSpawned() && !room->IsFinish()) return view->viewID();
      }
      return 0;
    });
  }
};

// The party plays by hand into the first room fight; once a mob of it has fallen, the master leaves.
// The new master goes on with the fight, the two others win it, the mobs killed before stay dead, the
// leaver's hero is gone, and the two play the level out by hand and go through the hub by hand; the
// quick road takes them through the world's other levels to the win, holding the same run at every
// stop.
TEST_P(CoopMasterLeaves, TheNewMasterFinishesTheRoomFightAndTheOthersPlayOnToTheWin) {
  roads.clear();  // the road led into the run; the party goes on by itself
  for (auto& pilot : pilots) pilot->RevivesForAnAd();
  std::int32_t roomView = 0;
  int master = -1;
  RunState before;
  ASSERT_TRUE(PlayByHand([&] {
    master = Master();
    if (master < 0) return false;
    roomView = FightOn(master);
    if (!roomView) return false;
    before = State(master);
    return !before.deadMobs.empty() && !before.aliveMobs.empty();
  }, kLevelByHandSeconds)) << "no mob fell in a room fight" << Where();
  const std::int32_t leaverHero = OwnHeroView(master);
  // Gone for good: a dropped connection would keep its slot, and its hero, for a rejoin.
  In(master, [] { realtime::RealtimeClient::Get().LeaveRoom(); });
  std::vector<int> stayers;
  for (int i = 0; i < clients(); ++i) {
    if (i != master) stayers.push_back(i);
  }
  party = stayers;
  ASSERT_TRUE(world.RunUntil([&] { return Master() >= 0 && Master() != master; }, 20.0)) << "no one took the mastership over";
  ASSERT_TRUE(PlayByHand([&] { return RoomWon(roomView); }, kLevelByHandSeconds)) << "the fight the old master left was not won" << Where();
  world.RunFor(1.0);  // the last deaths and door states travel
  const RunState after = State(Master());
  for (std::int32_t dead : before.deadMobs) {
    EXPECT_NE(std::find(after.deadMobs.begin(), after.deadMobs.end(), dead), after.deadMobs.end())
        << "mob " << dead << " killed before the old master left came back";
  }
  EXPECT_EQ(std::find(after.heroes.begin(), after.heroes.end(), leaverHero), after.heroes.end()) << "the leaver's hero stayed";
  ExpectSameState("after the fight the old master left");
  PlayOnToTheWin(1, false);
}

INSTANTIATE_TEST_SUITE_P(Links, CoopMasterLeaves, ::testing::Values(Link{"ThreeClean", 3, {}}, Link{"ThreeJittery", 3, Jittery()}),
                         [](const ::testing::TestParamInfo<Link>& info) { return std::string(info.param.name); });

// A party with no bot to fight for it.
class CoopDefeat : public CoopRun {
 protected:
  CoopDefeat() { withBots = false; }

  // A hero held in an NPC's or a level chest's panel counts as dead to the mobs, but has not fallen.
  bool Fallen(int i) {
    return In(i, [&] { return OwnHero(i) && testing_support::RunPilot::Fallen(*OwnHero(i)); });
  }
};

// The players walk their heroes by hand into the level's fights and stand in them unarmed until each
// has fallen: every client holds the same run then; the last player gives up, every client loses the
// run, its player goes through the statistics and the defeat panel back to the menu, and the server
// stores what each client shows.
TEST_P(CoopDefeat, WhenEveryHeroFallsEveryClientLosesTheRunAndItsPanelsLeadBackToTheMenu) {
  roads.clear();  // the road led into the run; the party goes on by itself
  // The pack strikes one hero at a time, and a fallen hero's window gives the run up within seconds:
  // each player whose hero falls while another still stands holds the window with the revive for
  // crystals it cannot pay (its countdown waits while the shop's notice is up); the last to fall
  // gives up, and the party's run is lost.
  std::vector<bool> holding(static_cast<std::size_t>(clients()), false);
  ASSERT_TRUE(PlayByHand([&] {
    int fallen = 0;
    for (int i = 0; i < clients(); ++i) fallen += Fallen(i) ? 1 : 0;
    for (int i = 0; i < clients(); ++i) {
      const auto at = static_cast<std::size_t>(i);
      if (Fallen(i) && !holding[at] && fallen < clients()) holding[at] = hands[at]->Click(kReviveForCrystals);
    }
    return fallen == clients();
  }, kLevelByHandSeconds, false)) << "not every hero fell" << Where();
  world.RunFor(0.5);  // the last blows and deaths travel
  ExpectSameState("every hero fallen");
  for (int i = 0; i < clients(); ++i) {
    if (!holding[static_cast<std::size_t>(i)]) {
      ASSERT_TRUE(ClickWhenShown(i, kReviveGiveUp)) << "client " << i;
    }
  }
  ASSERT_TRUE(world.RunUntil([&] { return AllEnded(); }, kTravelSeconds)) << "the run did not end" << Where();
  for (int i = 0; i < clients(); ++i) EXPECT_EQ(State(i).outcome, "defeat") << "client " << i;
  for (int i = 0; i < clients(); ++i) {
    ASSERT_TRUE(ClickWhenShown(i, kStatisticsProceed)) << "client " << i;
    ASSERT_TRUE(ClickWhenShown(i, kGuildOk)) << "client " << i;
    ASSERT_TRUE(ClickWhenShown(i, kEndPanelProceed)) << "client " << i;
    ASSERT_TRUE(hands[static_cast<std::size_t>(i)]->ExitTheEndPanel(kTravelSeconds)) << "client " << i;
  }
  ASSERT_TRUE(world.RunUntil([&] {
    for (int i = 0; i < clients(); ++i) {
      if (Scene(i) != "MainMenu") return false;
    }
    return true;
  }, kTravelSeconds)) << Where();
  ExpectStoredAsShown();
}

INSTANTIATE_TEST_SUITE_P(Links, CoopDefeat, ::testing::Values(Link{"TwoClean", 2, {}}, Link{"ThreeClean", 3, {}}),
                         [](const ::testing::TestParamInfo<Link>& info) { return std::string(info.param.name); });

// A party of two, no bot with it, whose players use only their hands.
class CoopByHand : public CoopRun {
 protected:
  CoopByHand() { withBots = false; }

  // Client i's own hero's experience.
  int Experience(int i) {
    return In(i, [&] { return OwnHero(i)->GetComponent<player::Experience>()->GetCurrentExperience(); });
  }
  static constexpr int kKillsByHand = 4;
  // What client i's player has taken, by the pickup's effect.
  struct Taken {
    std::map<std::string, int> effects;
    int Of(const std::string& effect) const {
      const auto at = effects.find(effect);
      return at == effects.end() ? 0 : at->second;
    }
  };
};

// Both players walk their heroes into the level's fights with the stick, shoot the packs with the
// fire button and walk over the loot their kills drop. Each client drops its own player's loot; its
// hero takes it and gains just what it carried (two experience an orb, the run's tokens counted),
// and both clients hold the same run: the same mobs dead, rooms, heroes and levels.
TEST_P(CoopByHand, TheHeroesKillWithTheStickAndFireButtonAndEachTakesTheLootItsKillsDrop) {
  roads.clear();  // the road led into the run; the party goes on by itself
  std::vector<Taken> taken(static_cast<std::size_t>(clients()));
  std::vector<int> experience;
  std::vector<backend::PickUpEvent::Handler> heard;
  for (int i = 0; i < clients(); ++i) {
    experience.push_back(Experience(i));
    Taken* record = &taken[static_cast<std::size_t>(i)];
    heard.push_back(backend::PickUpEvent::Handler::Bind(record, [record](backend::PickUpEventArgs* args) {
      ++record->effects[args->gameEffect->name];
    }));
    In(i, [&] { core::GlobalEventManager::Get().GetEvent<backend::PickUpEvent>().Subscribe(heard.back()); });
  }
  int kills = 0;
  const std::uint64_t killsHeard = In(0, [&] {
    return mobs::RoomMobsManager::onMobDie().Subscribe([&](player::MobHealth*, std::int32_t) { ++kills; });
  });
  // Until the party's kills have dropped each player some experience and the heroes took it.
  const auto tookLoot = [&] {
    if (kills < kKillsByHand) return false;
    for (const Taken& mine : taken) {
      if (mine.Of("PickUpExperience") == 0) return false;
    }
    return true;
  };
  bool done = false;
  for (double played = 0; !done && played < 120.0; played += testing_support::RunPilot::kThinkSeconds) {
    for (auto& pilot : pilots) pilot->Think();
    world.RunFor(testing_support::RunPilot::kThinkSeconds);
    done = tookLoot();
  }
  for (auto& pilot : pilots) pilot->LetGo();
  In(0, [&] { mobs::RoomMobsManager::onMobDie().Unsubscribe(killsHeard); });
  for (int i = 0; i < clients(); ++i) {
    In(i, [&] { core::GlobalEventManager::Get().GetEvent<backend::PickUpEvent>().Unsubscribe(heard[static_cast<std::size_t>(i)]); });
    EXPECT_FALSE(pilots[static_cast<std::size_t>(i)]->fireButtonMissing()) << "client " << i;
  }
  ASSERT_TRUE(done) << kills << " kills; the heroes took " << taken[0].Of("PickUpExperience") << " and "
                    << taken[1].Of("PickUpExperience") << " experience" << Where();
  // Each client's hero gained exactly what its own pickups carried.
  for (int i = 0; i < clients(); ++i) {
    const Taken& mine = taken[static_cast<std::size_t>(i)];
    EXPECT_EQ(Experience(i) - experience[static_cast<std::size_t>(i)], 2 * mine.Of("PickUpExperience")) << "client " << i;
    EXPECT_EQ(In(i, [] { return shop::Tokens::GetCurrentSimpleTokens(); }), mine.Of("PickUpToken")) << "client " << i;
  }
  world.RunFor(1.0);
  ExpectSameState("after the kills by hand");
}

INSTANTIATE_TEST_SUITE_P(Links, CoopByHand, ::testing::Values(Link{"TwoClean", 2, {}}),
                         [](const ::testing::TestParamInfo<Link>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Links, CoopRun,
                         ::testing::Values(Link{"TwoClean", 2, {}}, Link{"TwoJittery", 2, Jittery()}, Link{"ThreeClean", 3, {}}, Link{"ThreeJittery", 3, Jittery()}),
                         [](const ::testing::TestParamInfo<Link>& info) { return std::string(info.param.name); });

}  // namespace
