#include "src/run/LevelProgressSave.h"

#include "engine/DeviceSettings.h"

namespace run {

void LevelProgressSave::SaveHealth(int health, int maxHealth) {
  engine::DeviceSettings::SetInt("SavedHealth", health);
  engine::DeviceSettings::SetInt("SavedMaxHealth", maxHealth);
}

int LevelProgressSave::LoadHealth() { return engine::DeviceSettings::GetInt("SavedHealth", -1); }

bool LevelProgressSave::IsLetalHealed() { return engine::DeviceSettings::GetInt("IsLetalHealed") == 1; }

void LevelProgressSave::SetLetalHealed() { engine::DeviceSettings::SetInt("IsLetalHealed", 1); }

void LevelProgressSave::Reset() {
  engine::DeviceSettings::DeleteKey("SavedHealth");
  engine::DeviceSettings::DeleteKey("SavedMaxHealth");
  engine::DeviceSettings::DeleteKey("IsLetalHealed");
}

}  // namespace run
