#include "src/bots/BotsController.h"

#include <algorithm>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "src/bots/Bot.h"

namespace bots {

namespace {
struct BotsList {
  bool isBotsEnable = false;
  std::vector<Bot*> bots;
};
}  // namespace

bool BotsController::isBotsEnable() { return engine::ClientStatic<BotsList>().isBotsEnable; }

void BotsController::SetBotsEnable(bool enable) { engine::ClientStatic<BotsList>().isBotsEnable = enable; }

const std::vector<Bot*>& BotsController::GetAllBots() { return engine::ClientStatic<BotsList>().bots; }

void BotsController::Register(Bot* bot) { engine::ClientStatic<BotsList>().bots.push_back(bot); }

void BotsController::Unregister(Bot* bot) { std::erase(engine::ClientStatic<BotsList>().bots, bot); }

Bot* BotsController::GetBot(const engine::GameObject* go) {
  if (!go) return nullptr;
  for (Bot* bot : GetAllBots()) {
    if (&bot->gameObject() == go) return bot;
  }
  return nullptr;
}

bool BotsController::IsBot(const engine::GameObject* go) { return GetBot(go) != nullptr; }

}  // namespace bots
