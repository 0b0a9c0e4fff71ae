#pragma once
#include <string>
#include <vector>

#include "engine/Ref.h"

namespace engine {
class GameObject;
}

namespace run {

// The run director of a game scene: the local hero and the room's heroes.
class GameManager {
 public:
  static GameManager& Get();

  engine::Ref<engine::GameObject> player;
  bool isEndGame = false;

  // Creates the local hero over the network with creation data [model, health, damage, name].
  engine::GameObject* CreatePlayer(const std::string& templateName, const std::string& modelName, float health,
                                   float damage, const std::string& heroName);
  // Heroes join when their networked object is created and leave when it goes.
  void AddHero(engine::GameObject& hero);
  void RemoveHero(engine::GameObject& hero);
  std::vector<engine::GameObject*> GetAllPlayersCloneList() const;

 private:
  std::vector<engine::Ref<engine::GameObject>> heroes_;
};

}  // namespace run
