/*
 * Gives a hero its buff through a coroutine that first waits until the hero is alive. Impact
 * decides whether this client does it, and GameManager runs the routine. The hero is held through
 * a Ref because it can disappear during the wait.
 */
#include "src/perks/AddBuffPerk.h"

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/effects/buffs/BuffAssets.h"
#include "src/effects/buffs/BuffBase.h"
#include "src/player/health/Health.h"
#include "src/run/GameManager.h"

namespace perks {
namespace {

// Runs on the scene's director, so it ends with the game scene.
engine::Routine GiveWhenAlive(engine::Ref<engine::GameObject> hero, const effects::BuffBase* buff) {
  while (hero) {
    const player::Health* health = player::Health::GetHealth(hero.get());
    if (!health) co_return;
    // Checked once per frame; a hero that is already alive gets the buff without waiting.
    if (!health->isDead()) break;
    co_await engine::NextFrame{};
  }
  // The loop also ends when the hero is gone, hence the second check.
  if (engine::GameObject* target = hero.get()) effects::BuffBase::AddBuff(*buff, *target, nullptr, target);
}

}  // namespace

const effects::BuffBase* AddBuffPerk::ReadBuff(const engine::DataReader& value) {
  return effects::BuffAssets::Get().Ref(value);
}

void AddBuffPerk::Impact(engine::GameObject& hero) const {
  const auto* view = hero.GetComponent<realtime::NetworkView>();
  const bool forMaster = isImpactForMaster && realtime::RealtimeClient::Get().isMasterClient();
  if (!buff || !(forMaster || (view && view->isMine()))) return;
  run::GameManager::Get().StartCoroutine(GiveWhenAlive(engine::Ref<engine::GameObject>(&hero), buff));
}

}  // namespace perks
