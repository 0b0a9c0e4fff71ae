/*
 * Keeps the selected difficulty index and turns it into multipliers. Changes pass through
 * SetDifficult, which also writes the index to the device settings, from where Awake restores it.
 * An index arriving from another player is checked against the table first, and Rate covers the
 * case of an index without a row.
 */
#include "src/net/rooms/Difficult.h"

#include <string>

#include "engine/DeviceSettings.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Singleton.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"

namespace net {

void Difficult::BindMethods(engine::MethodTable& t) {
  t.Rpc("SetDifficult", &Difficult::SetDifficultRPC, engine::Sender::Owner());
}

void Difficult::Awake() {
  realtime::NetworkView* view = GetComponent<realtime::NetworkView>();
  if (!view) view = &gameObject().AddComponent<realtime::NetworkView>();
  realtime::RealtimeClient::Get().RegisterSceneView(*view, sceneViewId_);
  photonView_ = view;
  difficultMap_ = core::DifficultMap::Get();
  // With nothing saved, index 0 is applied and stored.
  SetDifficult(engine::DeviceSettings::GetInt(difficultKey, 0));
}

void Difficult::SetDifficult(int index) {
  engine::Log::Info("SetDifficult: " + std::to_string(index));
  curDifficultInex_ = index;
  engine::DeviceSettings::SetInt(difficultKey, index);
}

void Difficult::SetDifficultRPC(std::int32_t index) {
  // Refused before SetDifficult, so a bad index neither replaces the current one nor reaches the
  // device settings.
  if (!difficultMap_.Item(index)) {
    engine::Log::Error("SetDifficult: no difficulty row " + std::to_string(index));
    return;
  }
  SetDifficult(index);
}

void Difficult::SetDifficultOthers() {
  // The sender is left out because its own index is already set.
  if (photonView_) photonView_->RPC<&Difficult::SetDifficultRPC>(realtime::RpcTarget::Others, static_cast<std::int32_t>(curDifficultInex_));
}

bool Difficult::IsDifficultSaved() { return engine::DeviceSettings::HasKey(difficultKey); }

// The member pointer lets the five getters share one lookup and one fallback. If the current row
// has mobHpCoef 1.5, GetMobHpRate returns 1.5; without a row the result is 1, which leaves a
// multiplied value unchanged.
float Difficult::Rate(float core::DifficultData::*field) const {
  const core::DifficultData* row = difficultMap_.Item(curDifficultInex_);
  if (!row) {
    engine::Log::Error("No difficulty row " + std::to_string(curDifficultInex_));
    return 1;
  }
  return row->*field;
}

float Difficult::GetMobHpRate() const { return Rate(&core::DifficultData::mobHpCoef); }
float Difficult::GetMobDamageRate() const { return Rate(&core::DifficultData::mobDamageCoef); }
float Difficult::GetBossHpRate() const { return Rate(&core::DifficultData::bossHpCoef); }
float Difficult::GetBossDamageRate() const { return Rate(&core::DifficultData::bossDamageCoef); }
float Difficult::GetHealRuneRate() const { return Rate(&core::DifficultData::healRuneDropCoef); }

}  // namespace net
