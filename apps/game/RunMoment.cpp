#include "apps/game/RunMoment.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "src/hud/RevivePanel.h"
#include "src/player/health/PlayerHealth.h"
#include "src/progression/StatisticPanel.h"
#include "src/run/GameManager.h"
#include "src/run/SceneChanger.h"

bool RunMoment::Known(std::string_view moment) {
  return std::find(kMoments.begin(), kMoments.end(), moment) != kMoments.end();
}

void RunMoment::Start(const std::string& moment) {
  engine::GameObject::Create("RunMoment").AddComponent<RunMoment>().moment_ = moment;
}

bool RunMoment::Pending() { return engine::FindObjectOfType<RunMoment>() != nullptr; }

void RunMoment::Update() {
  if (played_) {
    // The fallen hero's moment lasts until the revive window is up, however fast the frames go.
    const hud::RevivePanel* revive = engine::FindObjectOfType<hud::RevivePanel>();
    if (!revive || revive->isShown()) engine::Destroy(gameObject());
    return;
  }
  player::PlayerHealth* hero = player::PlayerHealth::GetCurrentPlayerHealth();
  // The level shows once the loading screen has faded out.
  if (run::SceneChanger::IsFading()) {
    loadingFaded_ = true;
    return;
  }
  if (!hero || hero->isDead() || !loadingFaded_) return;
  engine::Log::Info("moment: " + moment_);
  played_ = true;
  if (moment_ == "hero-dies") {
    hero->PureDamage(1000000, -1, nullptr, engine::Vector3(0), false);
    return;
  }
  run::GameManager::Get().GameOver(false);
  // The player reads the statistics and goes on.
  if (auto* statistics = engine::FindObjectOfType<progression::StatisticPanel>()) statistics->Proceed();
  engine::Destroy(gameObject());
}
