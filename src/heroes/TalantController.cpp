#include "src/heroes/TalantController.h"

#include "engine/DeviceSettings.h"
#include "engine/Singleton.h"

namespace heroes {

TalantController* TalantController::Get() { return engine::Singleton<TalantController>::Get(); }

int TalantController::GetTalantValue(std::string_view name) {
  return engine::DeviceSettings::GetInt(std::string(TALANTS_PREFIX) + std::string(name));
}

}  // namespace heroes
