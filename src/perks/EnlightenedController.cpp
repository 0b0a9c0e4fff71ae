/*
 * Passes a heal picked up by another hero on to this one. A matching pick-up event sends
 * StartHealRPC to all clients, and the copy that owns this hero applies the effect given to
 * SetEffect; until one is set, both steps do nothing.
 */
#include "src/perks/EnlightenedController.h"

#include <any>

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "realtime/NetworkView.h"
#include "src/backend/services/PickUpEvent.h"
#include "src/core/data/GameEffect.h"
#include "src/player/stats/PerkType.h"

namespace perks {

void EnlightenedController::BindMethods(engine::MethodTable& t) {
  // Sent by whichever player picked the heal up; it takes no arguments and only heals the owner.
  t.Rpc("StartHealRPC", &EnlightenedController::StartHealRPC, engine::Sender::Anyone());
}

void EnlightenedController::Awake() { subs_.Add<backend::PickUpEvent>(this, &EnlightenedController::OnPickUp); }

void EnlightenedController::OnPickUp(backend::PickUpEventArgs* const& args) {
  // The effect is matched by pointer, so a pick-up counts only when it carries the very object
  // given to SetEffect; the hero's own pick-up is ignored.
  if (!args || !healEffect_ || args->hero == &gameObject() || args->gameEffect != healEffect_) return;
  if (auto* view = GetComponent<realtime::NetworkView>()) {
    view->RPC<&EnlightenedController::StartHealRPC>(realtime::RpcTarget::All);
  }
}

void EnlightenedController::StartHealRPC() {
  const auto* view = GetComponent<realtime::NetworkView>();
  if (!healEffect_ || !view || !view->isMine()) return;
  healEffect_->Apply(gameObject(), nullptr, nullptr, std::any(player::PerkType::binding_healing));
}

}  // namespace perks
