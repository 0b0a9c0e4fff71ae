#pragma once
#include "engine/Component.h"
#include "realtime/NetworkObserver.h"

namespace player {

// A hero's absorbing hit points, shown on the hero's bar; hero damage takes from it first. The
// owner syncs the value.
class Shield : public engine::Component, public realtime::NetworkObserver {
 public:
  void SetHealth(int value);
  // Capped at the hero's maximum hit points.
  void AddHealth(int value);
  int GetHealth() const { return shieldHealth; }
  // The part of the damage the shield did not take.
  int Absorb(int damage);
  void OnPhotonSerializeView(realtime::NetworkStream& stream, const realtime::MessageInfo& info) override;

 private:
  int MaxHp() const;
  // The hero bar's shield part: the shield against the maximum hit points.
  void Refresh();

  int shieldHealth = 0;
};

}  // namespace player
