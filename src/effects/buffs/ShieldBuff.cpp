#include "src/effects/buffs/ShieldBuff.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "src/player/health/Shield.h"
#include "src/player/stats/PlayerParams.h"
#include "src/run/GameManager.h"

namespace effects {
namespace {
// The one decay of each shield, whichever shield buff started it last.
struct ShieldDecays {
  std::vector<std::pair<engine::Ref<player::Shield>, engine::Coroutine>> running;
};
}  // namespace

void ShieldBuff::OnStart() {
  BuffBase::OnStart();
  engine::GameObject* target = affectedObject();
  player::Shield* shield = target ? target->GetComponent<player::Shield>() : nullptr;
  const player::PlayerParams* params = player::PlayerParams::GetPlayerParams(target);
  if (!shield || !params) return;
  const int start = static_cast<int>(params->maxHp.GetValue() * shieldValuePercent);
  shield->SetHealth(start);
  // A later shield buff on the same shield takes the place of the running decay.
  run::GameManager& director = run::GameManager::Get();
  auto& decays = engine::ClientStatic<ShieldDecays>().running;
  std::erase_if(decays, [](const auto& decay) { return !decay.first; });
  auto it = std::find_if(decays.begin(), decays.end(), [&](const auto& decay) { return decay.first.get() == shield; });
  if (it == decays.end()) {
    it = decays.emplace(decays.end(), shield, engine::Coroutine{});
  } else {
    director.StopCoroutine(it->second);
  }
  it->second = director.StartCoroutine(Decay(shield, reduceTickTime, static_cast<int>(reduceShieldPercent * start)));
}

engine::Routine ShieldBuff::Decay(engine::Ref<player::Shield> shield, float tickTime, int step) {
  // A step below 1 would never empty the shield: it then stays until damage takes it.
  if (step < 1) co_return;
  while (shield && shield->GetHealth() >= 1) {
    co_await engine::WaitForSeconds{tickTime};
    if (player::Shield* current = shield.get()) current->SetHealth(current->GetHealth() - step);
  }
}

}  // namespace effects
