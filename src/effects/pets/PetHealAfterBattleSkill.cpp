/*
 * Applies the configured effect to the pet when a fight ends. Initialise subscribes to one event
 * chosen by network role, both handlers lead to ApplyEffect, and CleanUp drops the subscription.
 */
#include "src/effects/pets/PetHealAfterBattleSkill.h"

#include <any>
#include <string>

#include "engine/Log.h"
#include "realtime/RealtimeClient.h"
#include "src/core/data/GameEffect.h"
#include "src/core/data/GameEffects.h"
#include "src/dungeon/rooms/RoomEvents.h"
#include "src/run/GameManagerEvents.h"

namespace effects {

void PetHealAfterBattleSkill::Initialise() {
  // One source per client keeps a single fight's end from applying the effect twice.
  if (realtime::RealtimeClient::Get().isMasterClient()) {
    subs_.Add<dungeon::FightEndEvent>(this, &PetHealAfterBattleSkill::OnFightEnd);
  } else {
    subs_.Add<core::ChangeBattleStateOtherPlayersEvent>(this, &PetHealAfterBattleSkill::OnBattleState);
  }
}

void PetHealAfterBattleSkill::CleanUp() { subs_.Clear(); }

void PetHealAfterBattleSkill::OnFightEnd(dungeon::FightStatusEventArgs*) { ApplyEffect(); }

void PetHealAfterBattleSkill::OnBattleState(bool inBattle) {
  // The event can also carry true, for a battle under way, which must not trigger the effect.
  if (!inBattle) ApplyEffect();
}

void PetHealAfterBattleSkill::ApplyEffect() {
  if (!IsOwned()) return;
  const GameEffect* effect = GameEffects::Get().Find(skillDescription_.effect);
  if (!effect) {
    engine::Log::Error("PetHealAfterBattleSkill: no game effect \"" + skillDescription_.effect + "\"");
    return;
  }
  effect->Apply(gameObject(), nullptr, nullptr, std::any{});
}

}  // namespace effects
