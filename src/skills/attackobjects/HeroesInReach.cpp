#include "src/skills/attackobjects/HeroesInReach.h"

#include "engine/GameObject.h"
#include "engine/audio/AudioManager.h"
#include "realtime/RealtimeClient.h"
#include "src/bots/Bot.h"
#include "src/bots/BotsController.h"
#include "src/player/health/PlayerHealth.h"
#include "src/run/GameManager.h"

namespace skills {

namespace {
bool Within(const engine::GameObject& hero, engine::Vector3 center, float radius) {
  const engine::Vector3 d = hero.transform().position() - center;
  return glm::dot(d, d) <= radius * radius;
}
}  // namespace

player::PlayerHealth* HeroesInReach::LocalHero(engine::Vector3 center, float radius) {
  engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer();
  if (!hero || !Within(*hero, center, radius)) return nullptr;
  return hero->GetComponent<player::PlayerHealth>();
}

std::vector<player::PlayerHealth*> HeroesInReach::Bots(engine::Vector3 center, float radius) {
  std::vector<player::PlayerHealth*> found;
  if (!realtime::RealtimeClient::Get().isMasterClient()) return found;
  for (bots::Bot* bot : bots::BotsController::GetAllBots()) {
    if (!bot || !Within(bot->gameObject(), center, radius)) continue;
    auto* health = bot->GetComponent<player::PlayerHealth>();
    if (health && !health->isDead()) found.push_back(health);
  }
  return found;
}

void HeroesInReach::Damage(engine::Vector3 center, float radius, int damage, engine::GameObject* owner) {
  if (player::PlayerHealth* hero = LocalHero(center, radius)) {
    hero->Damage(damage, -1, owner, engine::Vector3(0), false, false, nullptr);
  }
  for (player::PlayerHealth* bot : Bots(center, radius)) {
    bot->Damage(damage, -1, owner, engine::Vector3(0), false, false, nullptr);
  }
}

void HeroesInReach::PlayNearHero(const char* sound, engine::Vector3 at) {
  const engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer();
  if (!hero || !engine::AudioManager::Exists()) return;
  if (glm::distance(hero->transform().position(), at) > kHearingDistance) return;
  engine::AudioManager::Get().PlayAt(sound, at);
}

}  // namespace skills
