#pragma once
#include <cstdint>
#include <string>
#include <utility>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class CanvasGroup;
class MethodTable;
class WidgetTable;
}
namespace realtime {
class NetworkView;
}
namespace player {
class PlayerController;
}

namespace run {

// The scene's carrier of the local hero through teleports: the map teleport (black screen, a free
// spot near the target, an arrival effect for everyone), the level teleport, the portal teleport
// announcements, and the return point where the hero stepped into a level portal, so the hero comes
// back to that spot in the hub.
class PlayerTeleportController final : public engine::Component {
 public:
  // The controller's own scene view on every client.
  static constexpr std::int32_t kSceneViewId = 998;

  static void BindMethods(engine::MethodTable& t);
  // The controller sits on the map black screen, the overlay the map teleport fades through.
  static void BindWidgets(engine::WidgetTable& t);

  // Authored: the arrival effect's template, created over the realtime service.
  void set_mapTeleportEndEffect(std::string effect) { mapTeleportEndEffect_ = std::move(effect); }
  // The overlay the map teleport fades in and out.
  engine::CanvasGroup* mapBlackScreenCnvsGrp() const { return mapBlackScreenCnvsGrp_.get(); }

  bool IsTeleporting() const { return isTeleporting_; }
  void set_IsTeleporting(bool teleporting) { isTeleporting_ = teleporting; }

  void TeleportToMapPoint(engine::Vector3 destination, std::uint32_t layerMask);
  // The arrival of the map teleport alone: free spot, placement, fade out, effect.
  void EndPlayerTeleport(engine::Vector3 destination, std::uint32_t layerMask);
  // Waits, then moves the hero off a destination other colliders stand on.
  void LevelTeleport(engine::Vector3 destination, std::uint32_t layerMask);
  // Tells the hero's companions (pets first) that it leaves through a hub or level portal.
  void StartPlayerPortalsTeleport();
  void EndPlayersPortalTeleport(engine::Vector3 point, std::uint32_t layerMask) const;
  // Keeps the old point when the director has no local hero.
  void SaveTeleportPoint() const;
  static engine::Vector3 GetTeleportPoint();
  void HidePlayer();
  // Only the hero's collisions; its model stays until "HidePlayer".
  void HideCurPlayerRPC(std::int32_t viewId);
  void ShowCurPlayerRPC(std::int32_t viewId);
  void ResetPlayer();

  void Awake() override;

 private:
  bool FillPlayer();
  void SetCollisionsEnabled(bool enabled) const;
  void ReleasePlayer();
  engine::Routine MapTeleport(engine::Vector3 destination, std::uint32_t layerMask);
  engine::Routine Arrival(engine::Vector3 destination, std::uint32_t layerMask);
  engine::Routine TimedLevelTeleport(engine::Vector3 destination, std::uint32_t layerMask);
  engine::Routine DestroyEffectLater(engine::Ref<realtime::NetworkView> effect);

  std::string mapTeleportEndEffect_;
  engine::Ref<engine::CanvasGroup> mapBlackScreenCnvsGrp_;
  float fadeScreenCoef_ = 3.0f;  // overlay opacity change per second
  bool isTeleporting_ = false;
  engine::Ref<engine::GameObject> player_;
  engine::Ref<realtime::NetworkView> playerView_;
  engine::Ref<player::PlayerController> playerController_;
  core::Subscriptions subs_;
};

}  // namespace run
