#include "src/modes/ExpeditionController.h"

#include "engine/Singleton.h"
#include "engine/loc/Localization.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/data/GameModeLooks.h"

namespace modes {

bool ExpeditionController::isUnlock() { return backend::NetworkPrefs::GetInt("IsExpeditionUnlock", 0) == 1; }

int ExpeditionController::GetExpeditionNumber() { return backend::NetworkPrefs::GetInt("ExpeditionNumber", 0); }

int ExpeditionController::GetDungeonNumber() { return backend::NetworkPrefs::GetInt("ExpeditionDungeonNumber", 0); }

const std::string& ExpeditionController::GetModeIcon() { return core::GameModeLooks::Get().expedition.icon; }

std::string ExpeditionController::GetModeName() {
  return engine::Localization::Translate(core::GameModeLooks::Get().expedition.name);
}

void ExpeditionController::Awake() { engine::Singleton<ExpeditionController>::KeepFirst(*this); }

void ExpeditionController::SetMobHealthNumbers(int mobHealth, int mobAddHealth, int mobAddDamage, int bossHealth) {
  mobHealth_ = mobHealth;
  mobAddHealth_ = mobAddHealth;
  mobAddDamage_ = mobAddDamage;
  bossHealth_ = bossHealth;
}

void ExpeditionController::SetHealthCoefs(float mobsHealthCoef, float bossHpDifficultCoef) {
  mobsHealthCoef_ = mobsHealthCoef;
  bossHpDifficultCoef_ = bossHpDifficultCoef;
}

}  // namespace modes
