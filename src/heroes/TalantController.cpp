#include "src/heroes/TalantController.h"

#include <string>

#include "engine/DeviceSettings.h"
#include "src/backend/store/NetworkPrefs.h"

namespace heroes {

namespace {
std::string TalantItemKey(std::string_view prefix, std::string_view name) {
  return std::string(prefix) + std::string(name);
}
}  // namespace

int TalantController::GetTalantValue(std::string_view name) {
  return engine::DeviceSettings::GetInt(std::string(TALANTS_PREFIX) + std::string(name));
}

void TalantController::UpdateNewSchemesCount() {
  const std::string key(kNewSchemesCountKey);
  engine::DeviceSettings::SetInt(key, engine::DeviceSettings::GetInt(key) + 1);
}

void TalantController::OpenScheme(std::string_view name) {
  UpdateNewSchemesCount();
  backend::NetworkPrefs::SetInt(TalantItemKey(openedSchemesPrefix, name), 1);
}

void TalantController::OpenTome(std::string_view name) {
  UpdateNewSchemesCount();
  backend::NetworkPrefs::SetInt(TalantItemKey(openedTomesPrefix, name), 1);
}

bool TalantController::IsItemOpen(std::string_view name, bool isSchemes) {
  const std::string key = TalantItemKey(isSchemes ? openedSchemesPrefix : openedTomesPrefix, name);
  return backend::NetworkPrefs::HasKey(key) && backend::NetworkPrefs::GetInt(key) == 1;
}

}  // namespace heroes
