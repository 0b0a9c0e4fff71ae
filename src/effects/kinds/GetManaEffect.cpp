/*
 * Restores mana to the owner of a hit, not to the object struck.
 */
#include "src/core/data/GetManaEffect.h"

#include "engine/GameObject.h"
#include "realtime/NetworkView.h"
#include "src/mobs/MobController.h"
#include "src/player/hero/SecondRes.h"

namespace effects {

void GetManaEffect::Apply(engine::GameObject& affectedObject, engine::GameObject*, engine::GameObject* owner,
                          const std::any&) const {
  // Only a struck object with a MobController pays mana, so hits on anything else give nothing; an
  // effect without an owner has nobody to pay.
  if (!owner || !affectedObject.GetComponent<mobs::MobController>()) return;
  auto* mana = owner->GetComponent<player::SecondRes>();
  // Mana changes on its owner's client only, which tells the others.
  const auto* view = owner->GetComponent<realtime::NetworkView>();
  if (!mana || !view || !view->isMine()) return;
  SpawnFx(*owner);
  mana->RestoreMana(static_cast<float>(manaVal));
}

}  // namespace effects
