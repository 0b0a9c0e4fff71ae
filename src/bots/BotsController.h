#pragma once
#include <vector>

namespace engine {
class GameObject;
}

namespace bots {

class Bot;

// The live bot heroes of this client.
class BotsController {
 public:
  // Bot heroes join runs only while set; false until set.
  static bool isBotsEnable();
  static void SetBotsEnable(bool enable);
  static const std::vector<Bot*>& GetAllBots();
  static bool IsBot(const engine::GameObject* go);
  static Bot* GetBot(const engine::GameObject* go);
  // A bot hero joins the list while it exists.
  static void Register(Bot* bot);
  static void Unregister(Bot* bot);
};

}  // namespace bots
