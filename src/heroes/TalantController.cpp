#include "src/heroes/TalantController.h"

#include "engine/DeviceSettings.h"
#include "engine/Singleton.h"

namespace heroes {

int TalantController::GetTalantValue(std::string_view name) {
  return engine::DeviceSettings::GetInt(std::string(TALANTS_PREFIX) + std::string(name));
}

}  // namespace heroes
