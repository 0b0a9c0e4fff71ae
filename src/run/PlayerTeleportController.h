#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace run {

// The scene's carrier of the local hero through teleports; it keeps the return point where the hero
// stepped into a level portal, so the hero comes back to that spot in the hub.
class PlayerTeleportController final : public engine::Component {
 public:
  static PlayerTeleportController* Get();

  bool IsTeleporting() const { return isTeleporting_; }
  void set_IsTeleporting(bool teleporting) { isTeleporting_ = teleporting; }

  // Tells the hero's companions (pets first) that it leaves through a hub or level portal.
  void StartPlayerPortalsTeleport();
  void EndPlayersPortalTeleport(engine::Vector3 point, int layerMask) const;
  // Keeps the old point when the director has no local hero.
  void SaveTeleportPoint() const;
  static engine::Vector3 GetTeleportPoint();

 private:
  bool isTeleporting_ = false;
};

}  // namespace run
