/*
 * Builds the shared level that the dungeon tests run in and tells them when it can be used. Open
 * registers templates and a scene on each client, gathers the clients in a run and only then loads
 * the scene. The caller steps the world until Ready returns true, after which FightRoom can pick a
 * room.
 */
#include "tests/dungeon/SeededLevel.h"

#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Singleton.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "engine/grid/Dungeon.h"
#include "engine/physics/PhysicsLayers.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/data/LevelMap.h"
#include "src/dungeon/build/DungeonScene.h"
#include "src/dungeon/build/LevelBuildDirector.h"
#include "src/dungeon/hostages/HostagesController.h"
#include "src/dungeon/rooms/RoomDoor.h"
#include "src/dungeon/rooms/RoomsController.h"
#include "src/hud/HUDManager.h"
#include "src/mobs/PoolBridge.h"
#include "src/run/GameManager.h"
#include "src/scenes/RunTemplates.h"
#include "tests/support/PanelLayouts.h"

namespace dungeon_tests {

void SeededLevel::Open() {
  for (int i = 0; i < clients_; ++i) {
    // Captures i by value, because the scene builder nested inside is stored and runs only when
    // the scene loads, after this loop has ended. It also keeps this, so the SeededLevel must
    // outlive the scene load.
    f.In(i, [&, i] {
      engine::PhysicsLayers::Register();
      backend::NetworkPrefs::SetInt("TutorialPassed", 1);
      scenes::RegisterRunTemplates();
      dungeon::DungeonScene::RegisterTemplates();
      engine::TemplateRegistry::Get().Register(dungeon::DungeonScene::kLevelNetworkTemplate, [](engine::GameObject& go) {
        auto& director = go.AddComponent<dungeon::LevelBuildDirector>();
        director.set_levelMap(engine::DataAssets::Load<core::LevelMap>("levels/LevelMap0.json"));
        // A fixed seed on each client, so that the tests meet the same level on every run.
        director.set_levelSeed(12345);
        go.AddComponent<dungeon::RoomsController>();
        go.AddComponent<dungeon::HostagesController>();
      });
      engine::SceneManager::Get().AddToBuild("Generated", [this, i](engine::Scene&) {
        engine::GameObject::Create("GameManager").AddComponent<run::GameManager>();
        engine::GameObject::Create("PoolBridge").AddComponent<mobs::PoolBridge>();
        auto& hud = testing_support::InstantiatePanel<hud::HUDManager>("HudScreen");
        buttons_[static_cast<std::size_t>(i)] = &testing_support::InstantiatePanel<hud::FireButton>("FireButton", &hud.transform());
        dungeon::DungeonScene::Build();
      });
    });
  }
  // Must follow the loop above, so that no client joins without its templates, and come before the
  // scenes load, so that they build with the clients already gathered.
  f.GatherInRun(clients_);
  for (int i = 0; i < clients_; ++i) f.In(i, [] { engine::SceneManager::Get().LoadScene("Generated"); });
}

bool SeededLevel::Ready() {
  for (int i = 0; i < clients_; ++i) {
    const bool ready = f.In(i, [&] {
      const auto* director = engine::Singleton<dungeon::LevelBuildDirector>::Get();
      const auto* dungeon = engine::FindObjectOfType<engine::grid::Dungeon>();
      // The order of the tests matters: director and dungeon are checked for null before they are
      // used. The player list must also match the client count, so one client's own hero is not
      // enough.
      return director && director->builds() >= 1 && dungeon && dungeon->model() && run::GameManager::Get().GetCurrentPlayer() &&
             static_cast<int>(run::GameManager::Get().GetAllPlayersCloneList().size()) == clients_;
    });
    if (!ready) return false;
  }
  // Reached only once each client has passed, and asked of client 0 alone.
  return f.In(0, [] { return dungeon::RoomDoor::doorKeysCount() == 1; });
}

// Gives the first match in search order, or null when no room fits. The pointer is client 0's
// object, so use it in that client's context.
dungeon::RoomPlacer* SeededLevel::FightRoom() {
  return f.In(0, [] {
    for (dungeon::RoomPlacer* room : engine::FindObjectsOfType<dungeon::RoomPlacer>()) {
      if (room->CurRoomType() == dungeon::RoomPlacer::RoomType::fight && !room->isEndRoom() && room->mobPacks()) return room;
    }
    // The cast gives both returns the same type; a bare nullptr would break the deduction of the
    // lambda's return type.
    return static_cast<dungeon::RoomPlacer*>(nullptr);
  });
}

}  // namespace dungeon_tests
