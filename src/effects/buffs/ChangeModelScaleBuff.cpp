#include "src/effects/buffs/ChangeModelScaleBuff.h"

#include "engine/GameObject.h"
#include "realtime/NetworkView.h"
#include "src/player/hero/PlayerRenderController.h"

namespace effects {

void ChangeModelScaleBuff::OnStart() {
  BuffBase::OnStart();
  if (buffTag == BuffTag::potion) CountFightsDown();
  Scale(scalePercent);
}

void ChangeModelScaleBuff::OnEnd() {
  StopCountingFights();
  Scale(-scalePercent);
  BuffBase::OnEnd();
}

// The hero's owner alone starts the change, which its render controller plays on every client; a
// buff given on each client thus changes the hero once.
void ChangeModelScaleBuff::Scale(float fraction) const {
  engine::GameObject* hero = affectedObject();
  const auto* view = hero ? hero->GetComponent<realtime::NetworkView>() : nullptr;
  auto* render = hero ? hero->GetComponent<player::PlayerRenderController>() : nullptr;
  if (view && view->isMine() && render) render->ChangeScale(fraction);
}

}  // namespace effects
