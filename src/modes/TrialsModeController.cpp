#include "src/modes/TrialsModeController.h"

#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "engine/loc/Localization.h"
#include "src/core/data/GameModeLooks.h"

namespace modes {
namespace {
const char* TrialsDifficultWord(MapDifficult d) {
  switch (d) {
    case MapDifficult::normal: return "normal";
    case MapDifficult::hard: return "hard";
    default: return "easy";
  }
}
}  // namespace

const std::string& TrialsModeController::eventIcon() { return core::GameModeLooks::Get().trials.icon; }

std::string TrialsModeController::GetEventName() {
  return engine::Localization::Translate(core::GameModeLooks::Get().trials.name);
}

void TrialsModeController::Awake() { engine::Singleton<TrialsModeController>::KeepFirst(*this); }

void TrialsModeController::SetHardDamageCoefs(float mobCoef, float bossCoef) {
  hardMobDamageCoef_ = mobCoef;
  hardBossDamageCoef_ = bossCoef;
}

int TrialsModeController::GetMobDamage() const {
  const float coef = currentMapDifficult_ == MapDifficult::hard     ? hardMobDamageCoef_
                     : currentMapDifficult_ == MapDifficult::normal ? normalMobDamageCoef_
                                                                   : easyMobDamageCoef_;
  const int result = static_cast<int>(static_cast<float>(playerHealth_) * coef);
  engine::Log::Info(engine::Format("Mob damage {0}: {1}*{2}= {3}", TrialsDifficultWord(currentMapDifficult_),
                                    playerHealth_, coef, result));
  return result;
}

int TrialsModeController::GetBossDamage() const {
  const float coef = currentMapDifficult_ == MapDifficult::hard     ? hardBossDamageCoef_
                     : currentMapDifficult_ == MapDifficult::normal ? normalBossDamageCoef_
                                                                   : easyBossDamageCoef_;
  return static_cast<int>(static_cast<float>(playerHealth_) * coef);
}

void TrialsModeController::SetHealthCoefs(float bossHpCoef, float mobHpCoef, float mobAddHpCoef, float mobAddDamageCoef) {
  bossHpCoef_ = bossHpCoef;
  mobHpCoef_ = mobHpCoef;
  mobAddHpCoef_ = mobAddHpCoef;
  mobAddDamageCoef_ = mobAddDamageCoef;
}

int TrialsModeController::GetBossHealth() const { return static_cast<int>(damagePerSecond_ * bossHpCoef_); }

int TrialsModeController::GetMobHealth() const { return static_cast<int>(damagePerSecond_ * mobHpCoef_); }

int TrialsModeController::GetMobAddHealth() const {
  const int result = static_cast<int>(damagePerSecond_ * mobAddHpCoef_);
  engine::Log::Info(engine::Format("Mob add health: {0}*{1}= {2}", damagePerSecond_, mobAddHpCoef_, result));
  return result;
}

int TrialsModeController::GetMobAddDamage() const {
  const int result = static_cast<int>(static_cast<float>(playerHealth_) * mobAddDamageCoef_);
  engine::Log::Info(engine::Format("Mob add damage: {0}*{1}= {2}", playerHealth_, mobAddDamageCoef_, result));
  return result;
}

}  // namespace modes
