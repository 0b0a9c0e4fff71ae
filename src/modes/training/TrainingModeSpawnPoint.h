#pragma once
#include <string>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "src/player/health/MobHealth.h"

namespace modes {

// One practice mob's place in the training level: its template, the marker it stands at and how long
// it stays dead.
struct TrainingModeSpawnPoint {
  std::string mob;
  engine::Ref<engine::GameObject> point;
  float respawnTime = 15.0f;
  // The mob that belongs to the point now; empty while it is on its way back.
  engine::Ref<player::MobHealth> mobHealth;
};

}  // namespace modes
