#include "src/run/PlayerTeleportController.h"

#include <cstdio>
#include <string>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "engine/Transform.h"
#include "src/core/events/CoreEventsMtoW.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/run/GameManager.h"

namespace run {

namespace {
// Outlives scene loads: the hub reads the point the level was entered from.
struct TeleportReturnPoint {
  engine::Vector3 point{0.0f};
};
engine::Vector3& ReturnPoint() { return engine::ClientStatic<TeleportReturnPoint>().point; }

std::string PointText(engine::Vector3 p) {
  char text[96];
  std::snprintf(text, sizeof text, "(%.1f, %.1f, %.1f)", p.x, p.y, p.z);
  return text;
}
}  // namespace

PlayerTeleportController* PlayerTeleportController::Get() { return engine::Singleton<PlayerTeleportController>::Get(); }

void PlayerTeleportController::StartPlayerPortalsTeleport() {
  auto& bus = core::GlobalEventManager::Get();
  bus.GetEvent<core::PlayerStartTeleportToCitadelOrLevelEvent>().Publish();
  bus.GetEvent<core::PlayerTeleportEvent>().Publish();
}

void PlayerTeleportController::EndPlayersPortalTeleport(engine::Vector3 /*point*/, int /*layerMask*/) const {}

void PlayerTeleportController::SaveTeleportPoint() const {
  engine::GameObject* hero = GameManager::Get().GetCurrentPlayer();
  if (!hero) {
    engine::Log::Info("Cant save teleport point!!!!!!!!!!");
    return;
  }
  ReturnPoint() = hero->transform().position();
  engine::Log::Info("Save teleport point: " + PointText(ReturnPoint()));
}

engine::Vector3 PlayerTeleportController::GetTeleportPoint() {
  engine::Log::Info("Get teleport point: " + PointText(ReturnPoint()));
  return ReturnPoint();
}

}  // namespace run
