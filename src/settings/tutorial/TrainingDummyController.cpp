/*
 * Measures the damage taken between a first hit and a long enough pause. OnDamaged starts a count
 * and adds to it, while the CountSeconds coroutine advances the shown time and ends the count.
 * isRun_ ties the two together: only the coroutine clears it, as it leaves, so a new count cannot
 * start beside an old one.
 */
#include "src/settings/tutorial/TrainingDummyController.h"

#include <any>

#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/Time.h"
#include "src/mobs/RoomMobsManager.h"
#include "src/player/health/MobHealth.h"
#include "src/settings/tutorial/TrainigDummyUI.h"

namespace settings {

void TrainingDummyController::Setup(TrainigDummyUI* ui, float timeToReset) {
  trainigDummyUI_ = ui;
  timeToReset_ = timeToReset;
}

void TrainingDummyController::Awake() {
  health_ = GetComponent<player::MobHealth>();
  if (player::MobHealth* health = health_.get()) {
    damageListener_ = health->onGetDamaged.Subscribe([this](int value, engine::GameObject*, const std::any*) { OnDamaged(value); });
    mobs::RoomMobsManager::Get().AddMob(*health, false);
  }
}

void TrainingDummyController::Start() { ShowZero(); }

void TrainingDummyController::OnDestroy() {
  if (player::MobHealth* health = health_.get()) health->onGetDamaged.Unsubscribe(damageListener_);
}

void TrainingDummyController::OnDamaged(int value) {
  const float now = engine::Time::time();
  lastDmgTime_ = now;
  if (!isRun_) {
    startTime_ = now;
    isRun_ = true;
    totalDmg_ = 0;
    curTime_ = 0;
    // isRun_ and lastDmgTime_ must be set before this, as the coroutine tests both.
    StartCoroutine(CountSeconds());
  }
  totalDmg_ += value;
  const float elapsed = now - startTime_;
  // At the first hit elapsed is 0 and 1 is used instead, so 40 damage reads 40. Another 20 two
  // seconds later gives 60 / 2 = 30.
  const float dps = static_cast<float>(totalDmg_) / (elapsed == 0.0f ? 1.0f : elapsed);
  if (TrainigDummyUI* ui = trainigDummyUI_.get()) {
    ui->UpdateDamageUI(totalDmg_);
    ui->UpdateDPSUI(static_cast<float>(engine::Mathf::RoundToInt(dps)));
  }
}

engine::Routine TrainingDummyController::CountSeconds() {
  while (isRun_) {
    // Tested about once a second, so the count can end up to a second after the pause has run out.
    if (engine::Time::time() > lastDmgTime_ + timeToReset_) {
      isRun_ = false;
      totalDmg_ = 0;
      curTime_ = 0;
      ShowZero();
      co_return;
    }
    co_await engine::WaitForSeconds{1.0f};
    curTime_ += 1.0f;
    if (TrainigDummyUI* ui = trainigDummyUI_.get()) ui->UpdateTimeUI(curTime_);
  }
}

void TrainingDummyController::ShowZero() {
  TrainigDummyUI* ui = trainigDummyUI_.get();
  if (!ui) return;
  ui->UpdateDamageUI(0);
  ui->UpdateTimeUI(0);
  ui->UpdateDPSUI(0);
}

}  // namespace settings
