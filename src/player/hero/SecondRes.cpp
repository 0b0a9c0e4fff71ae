#include "src/player/hero/SecondRes.h"

#include <algorithm>

#include "engine/MethodTable.h"
#include "engine/Singleton.h"
#include "realtime/NetworkView.h"
#include "src/hud/HUDManager.h"

namespace player {

void SecondRes::BindMethods(engine::MethodTable& t) {
  t.Method("UpdatePlayersManaValsRPC", &SecondRes::UpdatePlayersManaValsRPC);
  t.Method("SetMaxMPRPC", &SecondRes::SetMaxMPRPC);
}

void SecondRes::SetValues(float maxValue, float startValue, engine::Color resColor) {
  maxValue_ = maxValue;
  startValue_ = startValue;
  resColor_ = resColor;
}

bool SecondRes::IsMine() const {
  const auto* view = GetComponent<realtime::NetworkView>();
  return view && view->isMine();
}

void SecondRes::OnPhotonInstantiate(const realtime::MessageInfo&) {
  set_curValue(startValue_);
  if (!IsMine()) return;
  if (hud::HUDManager* hud = engine::Singleton<hud::HUDManager>::Get()) hud->SetSecondResColor(resColor_);
}

void SecondRes::set_curValue(float value) {
  curValue_ = std::max(0.0f, std::min(value, maxValue_));
  UpdateUI();
}

void SecondRes::RestoreMana(float value) {
  curValue_ = std::min(curValue_ + value, maxValue_);
  UpdateUI();
}

void SecondRes::UpdateUI() {
  if (!IsMine()) return;
  hud::HUDManager* hud = engine::Singleton<hud::HUDManager>::Get();
  if (!hud) return;
  hud->SetSecondRes(curValue_, maxValue_);
  UpdatePlayersManaVals();
}

void SecondRes::UpdatePlayersManaVals() {
  auto* view = GetComponent<realtime::NetworkView>();
  if (!view) return;
  view->RPC<&SecondRes::UpdatePlayersManaValsRPC>(realtime::RpcTarget::All, curValue_, maxValue_, view->ownerActorNr());
}

void SecondRes::SetMaxMana(std::int32_t maximum) {
  if (auto* view = GetComponent<realtime::NetworkView>()) view->RPC<&SecondRes::SetMaxMPRPC>(realtime::RpcTarget::All, maximum);
}

void SecondRes::UpdatePlayersManaValsRPC(float current, float maximum, std::int32_t actor) {
  const auto* view = GetComponent<realtime::NetworkView>();
  if (!view || actor != view->ownerActorNr()) return;
  curValue_ = current;
  maxValue_ = maximum;
}

}  // namespace player
