/*
 * Pays out gold by the current world and game mode. The amount goes to the target's HeroUI counter
 * and then, with the same number, to the subscribers of OnGetGoldEffectApplyEvent.
 */
#include "src/core/data/GetGoldEffect.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/hud/HeroUI.h"
#include "src/progression/WorldsData.h"
#include "src/run/GameModeController.h"
#include "src/shop/GoldEvents.h"

namespace effects {

void GetGoldEffect::Apply(engine::GameObject& affectedObject, engine::GameObject*, engine::GameObject*,
                          const std::any&) const {
  const run::GameModeType mode = run::GameModeController::gameMode();
  // Hard mode without a list of its own falls back to values.
  const std::vector<int>& list = mode == run::GameModeType::hard && !hardModeValues.empty() ? hardModeValues : values;
  // An empty list must leave here, or the upper bound of the clamp below would be -1.
  if (list.empty()) return;
  // A world past the list takes its last value.
  const int world = std::clamp(core::WorldsData::GetCurrentWorldNumber(), 0, static_cast<int>(list.size()) - 1);
  int gold = list[static_cast<std::size_t>(world)] + engine::Random::Range(-1, 1) * randomIncrement;
  // The halving comes after the random shift and cuts the fraction, so 15 becomes 7.
  if (mode == run::GameModeType::expedition) gold = static_cast<int>(static_cast<float>(gold) * 0.5f);
  auto* counter = affectedObject.GetComponent<hud::HeroUI>();
  // Without a counter the event is not sent either, so the two never disagree.
  if (!counter) {
    engine::Log::Error("GetGoldEffect: " + affectedObject.name() + " has no pick-up counter");
    return;
  }
  counter->AddGoldVal(gold);
  core::GlobalEventManager::Get().GetEvent<shop::OnGetGoldEffectApplyEvent>().Publish(gold);
}

}  // namespace effects
