#include "src/run/GameManager.h"

#include <algorithm>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "realtime/RealtimeClient.h"

namespace run {

GameManager& GameManager::Get() { return engine::ClientStatic<GameManager>(); }

engine::GameObject* GameManager::CreatePlayer(const std::string& templateName, const std::string& modelName,
                                              float health, float damage, const std::string& heroName) {
  engine::GameObject* hero = realtime::RealtimeClient::Get().Instantiate(
      templateName, engine::Vector3(0), engine::Quaternion(1, 0, 0, 0),
      engine::ValueArray{engine::Value(modelName), engine::Value(health), engine::Value(damage), engine::Value(heroName)});
  player = engine::Ref<engine::GameObject>(hero);
  return hero;
}

void GameManager::AddHero(engine::GameObject& hero) {
  std::erase_if(heroes_, [](const engine::Ref<engine::GameObject>& h) { return !h; });
  if (std::find(heroes_.begin(), heroes_.end(), &hero) == heroes_.end()) heroes_.emplace_back(&hero);
}

void GameManager::RemoveHero(engine::GameObject& hero) {
  std::erase_if(heroes_, [&](const engine::Ref<engine::GameObject>& h) { return !h || h.get() == &hero; });
}

std::vector<engine::GameObject*> GameManager::GetAllPlayersCloneList() const {
  std::vector<engine::GameObject*> list;
  for (const auto& h : heroes_) {
    if (h) list.push_back(h.get());
  }
  return list;
}

}  // namespace run
