/*
 * Types console commands in a two-client run and checks what they do in each client's world as
 * well as what the console writes. SetUp registers scenes and templates on both clients, gathers
 * them, loads the level and waits until it is playable. f.In(i, ...) runs code in client i's
 * context, so the same Get() call reaches that client's own object. Tests send lines through Type,
 * then let the world run so that calls between the clients can arrive before the result is read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/Component.h"
#include "engine/Context.h"
#include "engine/DataAssets.h"
#include "engine/Json.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Singleton.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "engine/bt/BehaviourTree.h"
#include "engine/bt/TreeAsset.h"
#include "engine/bt/Variables.h"
#include "engine/camera/Camera.h"
#include "engine/input/InputState.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/ui/Screen.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/backend/store/NetworkPrefsState.h"
#include "src/devtools/DeveloperSetting.h"
#include "src/devtools/console/ConsolePanelController.h"
#include "src/core/data/LevelMap.h"
#include "src/dungeon/build/LevelBuildDirector.h"
#include "src/dungeon/rooms/RoomDoor.h"
#include "src/dungeon/rooms/RoomPlacer.h"
#include "src/dungeon/rooms/RoomsController.h"
#include "src/mobs/MobController.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/hero/NetworkPlayer.h"
#include "src/player/hero/PlayerController.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/run/GameManager.h"
#include "src/scenes/Panels.h"
#include "src/scenes/RunScenes.h"
#include "src/shop/GoldController.h"
#include "tests/support/NetFixture.h"

namespace {

using devtools::ConsolePanelController;
using dungeon::RoomPlacer;
using run::GameManager;

// Counts the "Agro" events its object's tree hears.
class AgroCounter final : public engine::Component {
 public:
  // Without a tree on the object nothing is registered and heard stays 0. The mob template adds
  // the tree before this counter.
  void Awake() override {
    if (auto* tree = GetComponent<engine::bt::BehaviourTree>()) tree->RegisterEvent("Agro", [this] { ++heard; });
  }
  int heard = 0;
};

// Serves as the template's name, as the word typed in commands and as the prefix by which spawned
// objects are found.
constexpr const char* kTestMob = "ConsoleTestMob";

// A tree that waits, holding a main target until told otherwise.
const engine::bt::TreeAsset& WaitingTree() {
  // Built once and kept for the whole process, so the returned reference stays valid for the trees
  // of both clients. The long wait keeps the tree busy, and haveMainTarget starts true so that a
  // change to false can be noticed.
  static const engine::bt::TreeAsset asset =
      engine::DataReader(engine::Json::parse(R"({"variables": [{"name": "haveMainTarget", "type": "Bool", "value": true}],
          "restartWhenComplete": true, "root": {"task": "Wait", "waitTime": 100}})"),
                         "waiting.json")
          .As<engine::bt::TreeAsset>();
  return asset;
}

// Two players in the generated first level, each HUD with its console; client 0 is the master.
class ConsoleRun : public ::testing::Test {
 protected:
  void SetUp() override {
    // Layouts, scenes and templates have to be registered on both clients before the run and the
    // level load make use of them.
    for (int i = 0; i < 2; ++i) Prepare(i);
    f.GatherInRun(2);
    for (int i = 0; i < 2; ++i) f.In(i, [&] { f.client(i).SetNickName(i == 0 ? "Leader" : "Member"); });
    // The tests use index 0 as the master throughout, so any other outcome ends the setup.
    ASSERT_EQ(f.masterIndex(), 0);
    for (int i = 0; i < 2; ++i) f.In(i, [] { engine::SceneManager::Get().LoadScene("Generated"); });
    // Each client must count two heroes, its own and its copy of the other's, before a test may
    // look one up through the other client.
    ASSERT_TRUE(f.RunUntil([&] { return HeroReady(0) && HeroReady(1) && Heroes(0) == 2 && Heroes(1) == 2; }, 20.0));
    ASSERT_TRUE(f.RunUntil([&] { return StartRoomOpen(); }, 20.0));
    for (int i = 0; i < 2; ++i) ASSERT_NE(Console(i), nullptr) << "client " << i << "'s HUD carries the console";
  }
  void Prepare(int i) {
    f.In(i, [] {
      devtools::DeveloperSetting::SetOn(true);
      engine::PhysicsLayers::Register();
      // The prefs state is marked ready by hand before the value is written, as no store is loaded
      // here.
      engine::ClientStatic<backend::NetworkPrefsState>().isReady = true;
      backend::NetworkPrefs::SetInt("TutorialPassed", 1);
      auto& sm = engine::SceneManager::Get();
      scenes::RegisterLayouts();
      scenes::RegisterRunScenes(sm);
      engine::TemplateRegistry::Get().Register("Hero", [](engine::GameObject& go) {
        go.set_tag("Player");
        // The hero has to outlive a scene load, which would otherwise take it away with the old
        // scene.
        engine::DontDestroyOnLoad(go);
        go.AddComponent<player::PlayerParams>();
        go.AddComponent<player::PlayerPerks>();
        go.AddComponent<player::PlayerHealth>();
        go.set_layer(engine::PhysicsLayers::Player);
        go.AddComponent<engine::CharacterController>();
        go.AddComponent<shop::GoldController>();
        go.AddComponent<player::PlayerController>();
        go.AddComponent<player::NetworkPlayer>();
      });
      // Registered on both clients, since each of them has to show its own copy of a networked
      // mob.
      engine::TemplateRegistry::Get().Register(kTestMob, [](engine::GameObject& go) {
        go.AddComponent<player::PlayerParams>();
        go.AddComponent<mobs::MobController>();
        go.AddComponent<engine::bt::BehaviourTree>().SetAsset(WaitingTree());
        go.AddComponent<AgroCounter>();
      });
    });
  }
  bool HeroReady(int i) {
    // The scene name is checked too, so a hero present before the level is loaded does not count.
    return f.In(i, [] { return engine::SceneManager::Get().GetActiveScene().name == "Generated" && GameManager::Get().GetCurrentPlayer(); });
  }
  int Heroes(int i) { return f.In(i, [] { return GameManager::Get().GetPlayersCount(); }); }
  bool StartRoomOpen() {
    return f.In(0, [] {
      const auto* director = engine::Singleton<dungeon::LevelBuildDirector>::Get();
      // Polled while the level is still being built, so the director and its player list are
      // tested for null before the size is read.
      return director && director->LoadedPlayers() && director->LoadedPlayers()->size() == 2 &&
             dungeon::RoomDoor::doorKeysCount() == 1;
    });
  }
  ConsolePanelController* Console(int i) { return f.In(i, [] { return ConsolePanelController::Get(); }); }
  // What the line wrote on client i.
  std::string Type(int i, const std::string& line) {
    return f.In(i, [&] {
      ConsolePanelController* console = ConsolePanelController::Get();
      // Only text past this point is returned, so a command that writes nothing gives an empty
      // string and earlier lines never show up. This relies on the console appending to its
      // output.
      const std::size_t before = console->output().size();
      console->set_consolInput(line);
      console->FindTheCommand();
      return console->output().substr(before);
    });
  }
  void Settings(bool master, bool member) {
    f.In(0, [&] { devtools::DeveloperSetting::SetOn(master); });
    f.In(1, [&] { devtools::DeveloperSetting::SetOn(member); });
  }
  // Client 1's hero as client i sees it.
  engine::Vector3 MemberHeroOn(int i) {
    // Both clients know the hero by the same view ID, so the ID is read on the owner and looked up
    // on client i.
    const std::int32_t id = f.In(1, [] { return GameManager::Get().GetCurrentPlayerView()->viewID(); });
    return f.In(i, [&] { return f.client(i).FindView(id)->gameObject().transform().position(); });
  }
  engine::grid::Rectangle EndRoomCell() {
    return f.In(0, [] { return engine::FindObjectOfType<dungeon::RoomsController>()->endRoom()->bounds; });
  }

  testing_support::NetFixture f;
};

TEST_F(ConsoleRun, SpawnmobPutsTheMobAtItsLevelWhereTheCursorRayMeetsTheAimLayerAndSendsItsTreeAgro) {
  // Client 1 aims at the middle of its screen: an aim plane on layer 28 one unit over the floor,
  // and a box on the default layer halfway along the ray, which the cursor must look through.
  const float planeY = 1.0f;
  f.world.RunFor(2.0);  // the camera settles over the standing hero
  const engine::Vector3 expected = f.In(1, [&] {
    const engine::Vector2 centre(static_cast<float>(engine::Screen::width()) / 2, static_cast<float>(engine::Screen::height()) / 2);
    engine::InputState::Get().SetMousePosition(centre);
    const engine::Ray ray = engine::Camera::main()->ScreenPointToRay(engine::Vector3(centre, 0));
    // Solves the ray for the plane's height. With an origin at y = 11 and a direction y of -0.5,
    // the distance is (1 - 11) / -0.5 = 20 along the ray.
    const engine::Vector3 onPlane = ray.GetPoint((planeY - ray.origin.y) / ray.direction.y);
    engine::GameObject& plane = engine::GameObject::Create("AimPlane");
    plane.set_layer(ConsolePanelController::kCursorLayer);
    plane.transform().set_position(engine::Vector3(onPlane.x, planeY, onPlane.z));
    // The box has no height, so its surface lies at planeY and the hit agrees with the computed
    // point.
    plane.AddComponent<engine::BoxCollider>().set_size(engine::Vector3(200, 0.0f, 200));
    engine::GameObject& blocker = engine::GameObject::Create("Blocker");
    // Placed halfway along the ray, so a cursor that did not look through other layers would put
    // the mob here instead.
    blocker.transform().set_position((ray.origin + onPlane) * 0.5f);
    blocker.AddComponent<engine::BoxCollider>().set_size(engine::Vector3(2, 2, 2));
    return onPlane;
  });
  f.world.RunFor(0.1);

  // A level that is no number is refused. That no mob came of it is shown further down, where
  // exactly one is found.
  EXPECT_EQ(Type(1, "SpawnMob " + std::string(kTestMob) + " x"), "Wrong parametr <x>\n");
  // The echo puts the command in lower case but keeps the letters of the mob's name as typed.
  EXPECT_EQ(Type(1, "SpawnMob " + std::string(kTestMob) + " 3"), "spawnmob " + std::string(kTestMob) + " 3\n");
  f.world.RunFor(0.3);
  for (int i = 0; i < 2; ++i) {
    f.In(i, [&] {
      std::vector<mobs::MobController*> mobs = engine::FindObjectsOfType<mobs::MobController>();
      // The level may hold mobs of its own, so only those named after the test template are kept.
      std::erase_if(mobs, [](const mobs::MobController* mob) { return !mob->gameObject().name().starts_with(kTestMob); });
      ASSERT_EQ(mobs.size(), 1u) << "client " << i << " has the one networked mob";
      const engine::Vector3 at = mobs[0]->transform().position();
      // Height is left out of the comparison; only the place on the ground has to match.
      EXPECT_NEAR(at.x, expected.x, 0.01f);
      EXPECT_NEAR(at.z, expected.z, 0.01f);
    });
  }
  f.In(1, [&] {
    auto* mob = engine::FindObjectsOfType<AgroCounter>().front();
    EXPECT_EQ(mob->GetComponent<mobs::MobController>()->currlevel(), 3);
    auto* tree = mob->GetComponent<engine::bt::BehaviourTree>();
    EXPECT_TRUE(tree->isTreeEnabled());
    // Exactly one event: a second "Agro" for the same spawn would fail here.
    EXPECT_EQ(mob->heard, 1);
    // GetValue gives a pointer, null if the variable is not there. The asset started it as true,
    // so false must come from the spawn.
    const bool* haveMainTarget = tree->variables().GetValue<bool>("haveMainTarget");
    ASSERT_NE(haveMainTarget, nullptr);
    EXPECT_FALSE(*haveMainTarget);
  });

  // Aimed at nothing, nothing is made and nothing written.
  f.In(1, [] { engine::InputState::Get().SetMousePosition(engine::Vector2(-100000, -100000)); });
  f.world.RunFor(0.1);
  // The same line as before, yet even the echo is missing: it is written only when the cursor ray
  // hits the aim layer.
  EXPECT_EQ(Type(1, "spawnmob " + std::string(kTestMob) + " 3"), "");
}

TEST_F(ConsoleRun, GotobossMovesTheMembersHeroIntoTheEndRoomOnBothClientsThroughTheMaster) {
  const engine::grid::Rectangle cell = EndRoomCell();
  // Room bounds are in grid cells of 4 world units. A room at X 5 with width 3 spans x from 20 to
  // 32.
  const auto inEndRoom = [&](engine::Vector3 p) {
    return p.x >= static_cast<float>(cell.X() * 4) && p.x <= static_cast<float>((cell.X() + cell.width()) * 4) &&
           p.z >= static_cast<float>(cell.Z() * 4) && p.z <= static_cast<float>((cell.Z() + cell.length()) * 4);
  };
  // The hero must start outside, or the checks after the command would prove nothing.
  ASSERT_FALSE(inEndRoom(MemberHeroOn(1)));

  // The master's setting off: its console takes no call.
  Settings(false, true);
  // The member's console echoes the command even though the master will refuse it, so the text
  // alone does not tell whether it worked.
  EXPECT_EQ(Type(1, "gotoboss"), "gotoboss\n");
  f.world.RunFor(0.5);
  EXPECT_FALSE(inEndRoom(MemberHeroOn(1)));

  Settings(true, true);
  EXPECT_EQ(Type(1, "gotoboss"), "gotoboss\n");
  // The hero's own client is checked first; the master's copy is given further time to follow.
  ASSERT_TRUE(f.RunUntil([&] { return inEndRoom(MemberHeroOn(1)); }, 2.0));
  // The hero has to land near the floor, between -0.15 and 0.85, and not merely within the room's
  // outline.
  EXPECT_NEAR(MemberHeroOn(1).y, 0.35f, 0.5f);
  ASSERT_TRUE(f.RunUntil([&] { return inEndRoom(MemberHeroOn(0)); }, 2.0)) << "the master sees the member's hero there";
  EXPECT_FALSE(inEndRoom(f.In(0, [] { return GameManager::Get().GetCurrentPlayer()->transform().position(); })))
      << "only the hero of the sender's view moves";
}

TEST_F(ConsoleRun, AMembersFinishroomEndsTheMastersCurrentRoomOnlyWithBothSettingsOn) {
  struct Row {
    bool master, member, finished;
  };
  // A fight runs in one of the master's fight rooms.
  RoomPlacer* room = f.In(0, [] {
    for (RoomPlacer* placer : engine::FindObjectsOfType<RoomPlacer>()) {
      // The start and end rooms are passed over, so the command is tried on an ordinary fight.
      if (placer->CurRoomType() == RoomPlacer::RoomType::fight && !placer->isStartRoom() && !placer->isEndRoom()) {
        placer->StartSpawn();
        return placer;
      }
    }
    // The cast gives both returns the same type, which the lambda's deduced return type requires.
    return static_cast<RoomPlacer*>(nullptr);
  });
  ASSERT_NE(room, nullptr);
  // StartSpawn has made this the current room, the one finishroom acts on.
  ASSERT_EQ(f.In(0, [] { return RoomPlacer::currentRoomPlacer(); }), room);
  // The rows share one room, so the row that finishes it has to come last; after it the others
  // could no longer show an unfinished room.
  for (const Row row : {Row{false, true, false}, Row{true, false, false}, Row{true, true, true}}) {
    Settings(row.master, row.member);
    EXPECT_EQ(Type(1, "finishroom"), "finishroom\n");
    // Refused rows wait as long as the accepted one, so a late finish would be noticed.
    f.world.RunFor(3.0);
    EXPECT_EQ(f.In(0, [&] { return room->IsFinish(); }), row.finished) << "master " << row.master << ", member " << row.member;
  }
}

// A few lines of the table on the master's console, word for word.
TEST_F(ConsoleRun, EdgeLinesOfTheCommandTable) {
  struct Row {
    const char* line;
    const char* written;
  };
  // Two spaces in a row count as an extra argument, so "getmana  5" fails on the number of
  // parameters, while "five" fails on its value. An empty expected text means that the line adds
  // nothing at all, not even an echo.
  const Row rows[] = {
      {"GETMANA 5", "getmana 5\n"},
      {"getmana  5", "Wrong number of parametrs\n"},
      {"getmana five", "Wrong parametr <five>\n"},
      {"getscroll x", ""},
      {"getscroll", "Wrong number of parametrs\n"},
      {"getprefab", "Wrong number of parametrs\n"},
      {"getprefab Thing x", "Wrong parametr <x>\n"},
      {"spawnroom NoSuchRoom 2", "Room NoSuchRoom is not finded\n"},
      {"setwrongurl", ""},
      {"setrighturl", ""},
      {"photonviewprefabs", ""},
  };
  // All rows use the same console in turn; Type cuts out what each one added.
  for (const Row& row : rows) EXPECT_EQ(Type(0, row.line), row.written) << row.line;

  // A room of the level map, found whatever its letters' case, is echoed as typed.
  std::string room = f.In(0, [] {
    return engine::Singleton<dungeon::LevelBuildDirector>::Get()->levelMap()->levelDefinitions.front().roomDefinitions.front().definition;
  });
  // The cast to unsigned char is needed because toupper is undefined for negative char values.
  for (char& c : room) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // The echo names the room but leaves out the 2 that was typed after it.
  EXPECT_EQ(Type(0, "spawnroom " + room + " 2"), "spawnroom " + room + "\n");
  const std::string uid = Type(0, "getdungeonuid");
  // The expected number is read from the master's director, so the test holds for whatever seed
  // the level was built with.
  const std::int32_t seed = f.In(0, [] { return engine::Singleton<dungeon::LevelBuildDirector>::Get()->levelSeed(); });
  EXPECT_EQ(uid, "getdungeonuid\nThe dungeon uid: " + std::to_string(seed) + "\n");
}

TEST_F(ConsoleRun, GetprefabAsksTheMasterForEachCopyAtOffsetsOneToCount) {
  f.world.RunFor(2.0);  // the camera settles over the standing hero
  f.In(1, [] {
    engine::InputState::Get().SetMousePosition(
        engine::Vector2(static_cast<float>(engine::Screen::width()) / 2, static_cast<float>(engine::Screen::height()) / 2));
    engine::GameObject& plane = engine::GameObject::Create("AimPlane");
    plane.set_layer(ConsolePanelController::kCursorLayer);
    // The plane is made large enough that the exact aim does not matter; the hit point is worked
    // out later from the first copy.
    plane.AddComponent<engine::BoxCollider>().set_size(engine::Vector3(4000, 0.0f, 4000));
  });
  f.world.RunFor(0.1);
  // Reads the copies on the master and sorts them by x, so the checks do not depend on the order
  // in which objects are found.
  const auto made = [&] {
    return f.In(0, [] {
      std::vector<engine::Vector3> at;
      for (const AgroCounter* mob : engine::FindObjectsOfType<AgroCounter>()) at.push_back(mob->transform().position());
      std::sort(at.begin(), at.end(), [](engine::Vector3 a, engine::Vector3 b) { return a.x < b.x; });
      return at;
    });
  };
  // With no count typed, one copy is made and the echo fills in the 1.
  EXPECT_EQ(Type(1, std::string("getprefab ") + kTestMob), std::string("getprefab ") + kTestMob + " 1\n");
  ASSERT_TRUE(f.RunUntil([&] { return made().size() == 1; }, 2.0));
  // The first copy stands one unit off in x and z, so taking that away gives the cursor's hit
  // point. A copy at x = 11 means a hit at x = 10.
  const engine::Vector3 hit = made()[0] - engine::Vector3(1, 0, 1);
  EXPECT_EQ(Type(1, std::string("getprefab ") + kTestMob + " 3"), std::string("getprefab ") + kTestMob + " 3\n");
  // The earlier copy is still there, so three more make four.
  ASSERT_TRUE(f.RunUntil([&] { return made().size() == 4; }, 2.0));
  // Sorted along x: the first copy at offset 1, then the three at 1, 2 and 3.
  const std::vector<engine::Vector3> all = made();
  // Offsets start again at 1 with each command, hence the two ones. For a hit at x = 10 the sorted
  // positions are 11, 11, 12 and 13.
  const float offsets[] = {1, 1, 2, 3};
  for (std::size_t i = 0; i < all.size(); ++i) {
    EXPECT_NEAR(all[i].x, hit.x + offsets[i], 0.01f) << i;
    EXPECT_NEAR(all[i].z, hit.z + offsets[i], 0.01f) << i;
  }
  // The master wakes each copy it makes: level 1 and "Agro".
  f.In(0, [] {
    for (const AgroCounter* mob : engine::FindObjectsOfType<AgroCounter>()) {
      // Only views owned by the master are checked here.
      if (!mob->GetComponent<realtime::NetworkView>()->isMine()) continue;
      EXPECT_EQ(mob->heard, 1);
      EXPECT_EQ(mob->GetComponent<mobs::MobController>()->currlevel(), 1);
    }
  });
  // A name that is no template makes nothing: the master's console says so.
  const std::size_t before = f.In(0, [] { return ConsolePanelController::Get()->output().size(); });
  // The return value is dropped on purpose, since the message appears on the master's console and
  // not on the member's.
  Type(1, "getprefab NoSuchThing");
  f.world.RunFor(0.5);
  EXPECT_EQ(f.In(0, [&] { return ConsolePanelController::Get()->output().substr(before); }), "Wrong number of parametrs\n");
}

TEST_F(ConsoleRun, FollowTogglesAndANameNobodyHasFollowsNobody) {
  const std::string masterName = f.In(0, [] {
    return GameManager::Get().GetCurrentPlayer()->GetComponent<player::NetworkPlayer>()->playerName();
  });
  // The hero carries the nickname given in SetUp, and that is the name follow searches for.
  ASSERT_EQ(masterName, "Leader");
  struct Row {
    std::string name;
    const char* written;
    bool following;
  };
  // The rows are one sequence, each starting from the state the last one left. An unknown name
  // writes the enable text but leaves following off, so the fourth row switches it on again
  // instead of off. The test then goes on with following enabled.
  const Row rows[] = {
      {masterName, "Follow is enable\n", true},
      {masterName, "Follow is disable\n", false},
      {"Nobody", "Follow is enable\n", false},
      {masterName, "Follow is enable\n", true},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(Type(1, "follow " + row.name), row.written) << row.name;
    EXPECT_EQ(f.In(1, [] { return ConsolePanelController::Get()->followEnable(); }), row.following) << row.name;
  }
  // Following, the member's hero walks up to the master's and stops within two units.
  f.In(1, [] {
    if (auto* params = player::PlayerParams::GetPlayerParams(GameManager::Get().GetCurrentPlayer())) {
      params->speed.baseValue = 6;
      // Changing the base value is followed by a recalculation, so that the full value takes the
      // new speed in.
      params->speed.UpdateFullVal();
    }
  });
  const std::int32_t masterView = f.In(0, [] { return GameManager::Get().GetCurrentPlayerView()->viewID(); });
  // Both positions are read on client 1, the one doing the following, so delay between the clients
  // does not enter the distance.
  const auto gap = [&] {
    const engine::Vector3 target = f.In(1, [&] { return f.client(1).FindView(masterView)->gameObject().transform().position(); });
    return glm::length(MemberHeroOn(1) - target);
  };
  f.In(1, [&] {
    const engine::Vector3 leader = f.client(1).FindView(masterView)->gameObject().transform().position();
    // Six units is well beyond the follow distance, so the hero has to walk to pass the next
    // check.
    GameManager::Get().GetCurrentPlayer()->transform().set_position(leader + engine::Vector3(6, 0, 0));
  });
  ASSERT_TRUE(f.RunUntil([&] { return gap() <= ConsolePanelController::kFollowDistance + 0.2f; }, 5.0));
  f.world.RunFor(0.5);
  // After half a second more the hero must not have closed in further, which shows that it stops
  // instead of walking into the leader.
  EXPECT_GT(gap(), ConsolePanelController::kFollowDistance - 0.3f);
}

}  // namespace
