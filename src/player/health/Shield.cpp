#include "src/player/health/Shield.h"

#include <algorithm>

#include "realtime/NetworkStream.h"
#include "src/player/stats/PlayerParams.h"

namespace player {

void Shield::SetHealth(int value) { shieldHealth = std::max(0, value); }

void Shield::AddHealth(int value) {
  const PlayerParams* params = GetComponent<PlayerParams>();
  const int max = params ? static_cast<int>(params->maxHp.GetValue()) : 0;
  shieldHealth = std::min(max, shieldHealth + value);
}

int Shield::Absorb(int damage) {
  const int old = shieldHealth;
  SetHealth(shieldHealth - damage);
  return std::max(0, damage - old);
}

void Shield::OnPhotonSerializeView(realtime::NetworkStream& stream, const realtime::MessageInfo&) {
  if (stream.isWriting()) {
    stream.SendNext(static_cast<std::int32_t>(shieldHealth));
  } else {
    const engine::Value received = stream.ReceiveNext();
    if (const auto* v = received.as<std::int32_t>()) SetHealth(*v);
  }
}

}  // namespace player
