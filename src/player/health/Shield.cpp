/*
 * Keeps a hero's shield points, which soak up damage, and redraws the bars after each change.
 * Absorbing and network reads both go through SetHealth, which stops at 0. The writing client
 * streams its value and the readers overwrite theirs with it.
 */
#include "src/player/health/Shield.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "realtime/NetworkStream.h"
#include "src/hud/HUDManager.h"
#include "src/hud/PlayerHealthBar.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/stats/PlayerParams.h"

namespace player {

void Shield::SetHealth(int value) {
  shieldHealth = std::max(0, value);
  Refresh();
}

void Shield::AddHealth(int value) {
  // Capped at the hero's maximum hit points: with 100, a shield of 90 given 30 stops at 100.
  // SetHealth has no such cap.
  shieldHealth = std::min(MaxHp(), shieldHealth + value);
  Refresh();
}

int Shield::MaxHp() const {
  const PlayerParams* params = GetComponent<PlayerParams>();
  return params ? static_cast<int>(params->maxHp.GetValue()) : 0;
}

void Shield::Refresh() {
  const PlayerHealth* health = GetComponent<PlayerHealth>();
  hud::PlayerHealthBar* bar = health ? health->GetHPBar() : nullptr;
  if (!bar) {
    engine::Log::Error(gameObject().name() + " hasn't a hp bar");
    return;
  }
  const int max = MaxHp();
  // A maximum of 0, as without PlayerParams, gives an empty bar instead of dividing by zero.
  const float fill = max > 0 ? static_cast<float>(shieldHealth) / static_cast<float>(max) : 0.0f;
  bar->UpdateShieldBar(fill);
  // The own hero's shield also stands on the HUD's bar; the others' only over their heroes.
  if (!health->IsOwnHero()) return;
  if (hud::HUDManager* hud = hud::HUDManager::Get()) hud->SetShield(fill > 0.0f ? hud::ShieldBar::back : hud::ShieldBar::both, fill);
}

int Shield::Absorb(int damage) {
  // Read before SetHealth overwrites it: 30 damage on 20 points leaves 0 and returns 10.
  const int old = shieldHealth;
  SetHealth(shieldHealth - damage);
  return std::max(0, damage - old);
}

void Shield::OnPhotonSerializeView(realtime::NetworkStream& stream, const realtime::MessageInfo&) {
  if (stream.isWriting()) {
    stream.SendNext(static_cast<std::int32_t>(shieldHealth));
  } else {
    const engine::Value received = stream.ReceiveNext();
    // A value of another type leaves the shield unchanged.
    if (const auto* v = received.as<std::int32_t>()) SetHealth(*v);
  }
}

}  // namespace player
