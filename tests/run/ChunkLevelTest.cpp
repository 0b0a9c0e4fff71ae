/*
 * Runs whole chunk levels on test clients and checks the dungeon they build. SetUp prepares each
 * client, Load gathers clients in a room and starts a scene in a chosen mode, and HeroReady and
 * Chunks read the state of one client. The tests put the mode's controller and data on an object
 * kept over scene loads before they call Load, then run until the heroes are there before they
 * look at the level. The two-client test compares seeds, chunks, spawners and rubble between
 * clients; the other checks which map a lone client built.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/Context.h"
#include "engine/DataAssets.h"
#include "engine/DateTime.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/SceneManager.h"
#include "engine/Singleton.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "engine/input/InputActions.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsLayers.h"
#include "realtime/NetworkView.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/backend/store/NetworkPrefsState.h"
#include "src/core/time/TimeManager.h"
#include "src/dungeon/build/DungeonChunk.h"
#include "src/dungeon/build/DungeonGenerator.h"
#include "src/modes/expedition/ExpeditionController.h"
#include "src/modes/expedition/ExpeditionsData.h"
#include "src/modes/trials/TrialsModeController.h"
#include "src/modes/trials/TrialsModeDifficultCalculator.h"
#include "src/player/PlayerInteractController.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/run/GameManager.h"
#include "src/run/GameModeController.h"
#include "src/run/PlayerResurectController.h"
#include "src/scenes/RunScenes.h"
#include "src/shop/GoldController.h"
#include "tests/support/NetFixture.h"
#include "tests/support/PanelLayouts.h"

namespace {

using run::GameManager;

// Two players of one expedition room who load its chunk level.
class ChunkLevel : public ::testing::Test {
 protected:
  // The setup is done inside f.In for each client in turn, as layers, prefs, scenes and templates
  // are needed on both. Client 1 is prepared even for the test that loads client 0 alone.
  void SetUp() override {
    for (int i = 0; i < 2; ++i) {
      f.In(i, [i] {
        engine::PhysicsLayers::Register();
        engine::ClientStatic<backend::NetworkPrefsState>().isReady = true;
        backend::NetworkPrefs::SetInt("TutorialPassed", 1);
        backend::NetworkPrefs::SetString("PlayerName", "player " + std::to_string(i));
        engine::InputActions::Get().AddAction(player::PlayerInteractController::kInteractAction, engine::KeyCode::E);
        scenes::RegisterLayouts();
        scenes::RegisterRunScenes(engine::SceneManager::Get());
        // Registering creates no hero; the lambda fits out the object it is handed when the
        // template is used. DontDestroyOnLoad keeps that hero over a change of scene.
        engine::TemplateRegistry::Get().Register("Hero", [](engine::GameObject& go) {
          go.set_tag("Player");
          engine::DontDestroyOnLoad(go);
          go.AddComponent<player::PlayerParams>();
          go.AddComponent<player::PlayerPerks>();
          go.AddComponent<player::PlayerHealth>();
          go.set_layer(engine::PhysicsLayers::Player);
          go.AddComponent<engine::CharacterController>();
          go.AddComponent<player::PlayerInteractController>();
          go.AddComponent<shop::GoldController>();
          run::PlayerResurectController::AddTo(go);
        });
      });
    }
  }
  // The listed clients load that mode's scene in one room.
  void Load(int clients, const char* scene, void (*setMode)()) {
    // Clients 0 to clients - 1 are gathered before the first of them loads, so the scene starts
    // with the room complete.
    f.GatherInRun(clients);
    for (int i = 0; i < clients; ++i) {
      f.In(i, [scene, setMode] {
        // As the menu before it would have: the stored mode is read once, then the run's is set.
        engine::GameObject::Create("GameModeController").AddComponent<run::GameModeController>();
        setMode();
        engine::SceneManager::Get().LoadScene(scene);
      });
    }
  }
  // The scene's name is compared first, so GameManager is not asked for a player until the wanted
  // scene is active.
  bool HeroReady(int i, const char* scene = "Expedition") {
    return f.In(i, [scene] {
      return engine::SceneManager::Get().GetActiveScene().name == scene && GameManager::Get().GetCurrentPlayer();
    });
  }
  // The placed chunks as template, position and facing.
  std::vector<std::string> Chunks(int i) {
    // Text lets two clients' lists be compared with == and makes a mismatch readable. Without a
    // generator the list is empty, so callers also check that they got chunks at all.
    return f.In(i, [] {
      std::vector<std::string> lines;
      const auto* generator = engine::Singleton<dungeon::DungeonGenerator>::Get();
      if (!generator) return lines;
      for (const auto& chunk : generator->chunks()) {
        const engine::Transform& t = chunk->transform();
        // The chunk's forward axis after its rotation, rounded to whole numbers below to drop
        // float noise: facing +x is written "10" and facing -z "0-1". This tells quarter turns
        // apart, but not finer angles.
        const engine::Vector3 facing = t.rotation() * engine::Vector3(0, 0, 1);
        // The name has to stay at the front of the line, as the trials test checks how the first
        // line starts.
        lines.push_back(chunk->gameObject().name() + " " + std::to_string(t.position().x) + " " +
                        std::to_string(t.position().z) + " " + std::to_string(std::lround(facing.x)) +
                        std::to_string(std::lround(facing.z)));
      }
      return lines;
    });
  }
  testing_support::NetFixture f;
};

TEST_F(ChunkLevel, EveryClientBuildsTheMastersSeedAndStartsAtItsEntrance) {
  // The campaign the server's document holds, at its first stage.
  for (int i = 0; i < 2; ++i) {
    // Both clients get the document before Load, on an object that outlives the scene change, so
    // the controller is already there when the Expedition scene starts.
    f.In(i, [] {
      engine::GameObject& kept = engine::GameObject::Create("ExpeditionController");
      engine::DontDestroyOnLoad(kept);
      auto document = modes::ExpeditionsDocument::Parse(engine::DataAssets::LoadJson("server/expeditions.json"),
                                                        *modes::ExpeditionsData::Get());
      // Guards the dereference below. A failure here returns from this client's lambda, not from
      // the test body.
      ASSERT_TRUE(document.has_value());
      kept.AddComponent<modes::ExpeditionController>().SetDocument(std::move(*document));
    });
  }
  Load(2, "Expedition", &run::GameModeController::SetExpeditionMode);
  ASSERT_TRUE(f.RunUntil([&] { return HeroReady(0) && HeroReady(1); }, 30.0));
  const auto seed0 = f.In(0, [] { return GameManager::ChunkSeed(); });
  // Two clients without a seed would also compare equal, so the value must exist first. The
  // minimum of five chunks and the check for spawners do the same for the lists below.
  ASSERT_TRUE(seed0.has_value());
  EXPECT_EQ(seed0, f.In(1, [] { return GameManager::ChunkSeed(); }));
  const std::vector<std::string> chunks = Chunks(0);
  EXPECT_GE(chunks.size(), 5u);
  EXPECT_EQ(chunks, Chunks(1));
  const auto spawners = [&](int i) {
    return f.In(i, [] { return engine::Singleton<dungeon::DungeonGenerator>::Get()->spawners(); });
  };
  EXPECT_FALSE(spawners(0).empty());
  EXPECT_EQ(spawners(0), spawners(1));
  for (int i = 0; i < 2; ++i) {
    f.In(i, [] {
      const auto* generator = engine::Singleton<dungeon::DungeonGenerator>::Get();
      ASSERT_NE(generator->firstChunk(), nullptr);
      const engine::Vector3 start = generator->firstChunk()->playerSpawnPoint()->transform().position();
      const engine::Vector3 hero = GameManager::Get().GetCurrentPlayer()->transform().position();
      // Height is set to 0 on both points, so the limit is on ground distance: a hero 1 and 2 off
      // along x and z is about 2.24 away and passes.
      EXPECT_LT(glm::distance(engine::Vector3(start.x, 0, start.z), engine::Vector3(hero.x, 0, hero.z)), 3.0f);
      EXPECT_EQ(generator->bossList().bosses.size(), 1u);
    });
  }
  // Each fight chunk's rubble heap: the master's three shared stones, once on either client, and
  // no placeholder left.
  std::size_t fightChunks = 0;
  // A chunk counts unless its name has Boss or Side in it; the comparison adds 1 or 0. Five chunks
  // with one of each would leave 3, and so 9 shared stones to expect.
  for (const std::string& chunk : chunks) {
    fightChunks += chunk.find("Boss") == std::string::npos && chunk.find("Side") == std::string::npos;
  }
  // With no fight chunks the expected number of stones would be 0, and the checks below would pass
  // without any rubble.
  ASSERT_GT(fightChunks, 0u);
  // The shared stones carry their network view; a placeholder has none.
  const auto rubble = [&](int i, bool shared) {
    // An object counts when having a network view agrees with shared, so one lambda finds both the
    // shared stones and the placeholders.
    return f.In(i, [shared] {
      std::size_t n = 0;
      engine::Current().world().ForEachObject([&](engine::GameObject& go) {
        n += go.name() == "ChunkRubble" && (go.GetComponent<realtime::NetworkView>() != nullptr) == shared;
      });
      return n;
    });
  };
  // The stones need not be there as soon as the heroes are, hence the wait. The loop then asks for
  // the exact number on each client, so a stone present twice fails as well as a missing one.
  ASSERT_TRUE(f.RunUntil([&] { return rubble(1, true) == 3 * fightChunks; }, 5.0));
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(rubble(i, true), 3 * fightChunks) << i;
    EXPECT_EQ(rubble(i, false), 0u) << i;
  }
}

// Trials are played alone: the one client is master and builds from its own draw.
TEST_F(ChunkLevel, ATrialsRunPlaysTheFirstMapsChunkLevel) {
  // The day's maps as stored, the forest the easy one, and the easy map chosen.
  f.In(0, [] {
    backend::NetworkPrefs::SetInt("TrialsUnlocked", 1);
    // Far ahead of the present, so that the outcome does not depend on the day the test is run.
    const std::int64_t until = core::TimeManager::GetUnixTimeSeconds(engine::DateTime(2099, 1, 1, 1, 0, 0, engine::DateTimeKind::Utc));
    backend::NetworkPrefs::SetString(modes::TrialsModeController::TRIALS,
                                     engine::Json{{"date", until}, {"player_health", 1000}, {"player_dps", "50"},
                                                  {"easy", {{"map_number", 0}}}, {"normal", {{"map_number", 1}}},
                                                  {"hard", {{"map_number", 2}}}}
                                         .dump());
    engine::GameObject& kept = engine::GameObject::Create("Controllers");
    engine::DontDestroyOnLoad(kept);
    kept.AddComponent<modes::TrialsModeDifficultCalculator>();
    auto& trials = kept.AddComponent<modes::TrialsModeController>();
    // The order counts: the config first, then the stored day, then a choice among its maps. The
    // map number is checked here so that a bad load shows before a whole level is built.
    ASSERT_TRUE(trials.SetConfig(engine::DataAssets::LoadJson("server/expeditions.json").dump()));
    trials.CheckAndLoadModeData();
    trials.SelectMap(modes::MapDifficult::easy);
    ASSERT_EQ(trials.easyMap().mapNumber, 0);
  });
  Load(1, "Trials", &run::GameModeController::SetTrials);
  ASSERT_TRUE(f.RunUntil([&] { return HeroReady(0, "Trials"); }, 30.0));
  EXPECT_TRUE(f.In(0, [] { return GameManager::ChunkSeed(); }).has_value());
  const std::vector<std::string> chunks = Chunks(0);
  // Asserted, since front() on an empty vector is undefined.
  ASSERT_FALSE(chunks.empty());
  EXPECT_TRUE(chunks.front().starts_with("ChunkForest")) << "map 0 is the forest";
}

}  // namespace
