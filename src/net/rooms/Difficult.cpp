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

void Difficult::BindMethods(engine::MethodTable& t) { t.Method("SetDifficult", &Difficult::SetDifficultRPC); }

void Difficult::Awake() {
  realtime::NetworkView* view = GetComponent<realtime::NetworkView>();
  if (!view) view = &gameObject().AddComponent<realtime::NetworkView>();
  realtime::RealtimeClient::Get().RegisterSceneView(*view, sceneViewId_);
  photonView_ = view;
  SetDifficult(engine::DeviceSettings::GetInt(difficultKey, 0));
}

void Difficult::SetDifficult(int index) {
  engine::Log::Info("SetDifficult: " + std::to_string(index));
  curDifficultInex_ = index;
  engine::DeviceSettings::SetInt(difficultKey, index);
}

void Difficult::SetDifficultRPC(std::int32_t index) {
  const realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  if (client.messageInfo().senderActor != client.masterActorNumber()) {
    engine::Log::Error("SetDifficult from a player who is not the master ignored");
    return;
  }
  if (index < 0 || index >= static_cast<std::int32_t>(difficultMap_.size())) {
    engine::Log::Error("SetDifficult: no difficulty row " + std::to_string(index));
    return;
  }
  SetDifficult(index);
}

void Difficult::SetDifficultOthers() {
  if (photonView_) photonView_->RPC<&Difficult::SetDifficultRPC>(realtime::RpcTarget::Others, static_cast<std::int32_t>(curDifficultInex_));
}

bool Difficult::IsDifficultSaved() { return engine::DeviceSettings::HasKey(difficultKey); }

float Difficult::Rate(float DifficultData::*field) const {
  if (curDifficultInex_ < 0 || curDifficultInex_ >= static_cast<int>(difficultMap_.size())) {
    engine::Log::Error("No difficulty row " + std::to_string(curDifficultInex_));
    return 1;
  }
  return difficultMap_[static_cast<std::size_t>(curDifficultInex_)].*field;
}

float Difficult::GetMobHpRate() const { return Rate(&DifficultData::mobHpCoef); }
float Difficult::GetMobDamageRate() const { return Rate(&DifficultData::mobDamageCoef); }
float Difficult::GetBossHpRate() const { return Rate(&DifficultData::bossHpCoef); }
float Difficult::GetBossDamageRate() const { return Rate(&DifficultData::bossDamageCoef); }
float Difficult::GetHealRuneRate() const { return Rate(&DifficultData::healRuneDropCoef); }

}  // namespace net
