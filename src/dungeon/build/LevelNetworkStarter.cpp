/*
 * On start, the master alone instantiates the level's network template, and skips it when a
 * LevelBuildDirector already exists, so no second one is made.
 */
#include "src/dungeon/build/LevelNetworkStarter.h"

#include "engine/Singleton.h"
#include "realtime/RealtimeClient.h"
#include "src/dungeon/build/DungeonScene.h"
#include "src/dungeon/build/LevelBuildDirector.h"

namespace dungeon {

void LevelNetworkStarter::Start() {
  auto& client = realtime::RealtimeClient::Get();
  if (client.isMasterClient() && !engine::Singleton<LevelBuildDirector>::Get()) {
    client.InstantiateSceneObject(DungeonScene::kLevelNetworkTemplate, engine::Vector3(0), engine::Quaternion(1, 0, 0, 0));
  }
}

}  // namespace dungeon
