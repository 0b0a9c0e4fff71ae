/*
 * Moves the local hero in coroutines and gives control back at the end. The map teleport switches
 * collisions off, announces itself, fades to black and continues into the arrival, which finds a
 * free spot, places hero and camera, and fades back in. The level teleport only shifts the hero
 * away from an occupied destination. Both finish in one release step that unlocks the hero and
 * tells every client to show it. The cached hero, view and controller are shared by all routines
 * and can vanish during any wait, so they are tested again after waiting. The return point is kept
 * outside the component.
 */
#include "src/run/GameManagerEvents.h"
#include "src/run/PlayerTeleportController.h"

#include <cstdio>
#include <string>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Random.h"
#include "engine/Singleton.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/WidgetTable.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/hud/CameraController.h"
#include "src/hud/HUDManager.h"
#include "src/player/hero/AnimatorIK.h"
#include "src/player/hero/PlayerColisions.h"
#include "src/player/hero/PlayerController.h"
#include "src/run/GameManager.h"
#include "src/run/PlayerTeleportEvents.h"
#include "src/run/PlayerVisibilityController.h"
#include "src/skills/core/SkillController.h"

namespace run {

namespace {
// Outlives scene loads: the hub reads the point the level was entered from.
struct TeleportReturnPoint {
  engine::Vector3 point{0.0f};
};
// Handed out by reference, so saving writes straight into the per-client storage.
engine::Vector3& ReturnPoint() { return engine::ClientStatic<TeleportReturnPoint>().point; }

std::string PointText(engine::Vector3 p) {
  char text[96];
  // snprintf cuts a text that does not fit the buffer instead of running past it.
  std::snprintf(text, sizeof text, "(%.1f, %.1f, %.1f)", p.x, p.y, p.z);
  return text;
}

// Seconds an arrival effect stays before this client, which created it, destroys it.
constexpr float kEffectLifetime = 4.0f;

// x and z uniform in [-1, 1], never both 0.
engine::Vector3 RandomFlatOffset() {
  float x = 0.0f;
  float z = 0.0f;
  // The zero start values force a first draw. A pair of zeros is drawn again, since it would send
  // the search back to the spot just found taken.
  while (x == 0.0f && z == 0.0f) {
    x = engine::Random::Range(-1.0f, 1.0f);
    z = engine::Random::Range(-1.0f, 1.0f);
  }
  return {x, 0.0f, z};
}

// True when nothing overlaps the sphere, or when the single hit lies under the ignored object in
// the hierarchy. Two or more hits count as taken, whoever they belong to.
bool IsFree(engine::Vector3 point, float radius, std::uint32_t layerMask, const engine::GameObject* ignored) {
  const auto found = engine::Physics::OverlapSphere(point, radius, layerMask);
  if (found.empty()) return true;
  if (!ignored || found.size() != 1) return false;
  return found.front()->transform().IsChildOf(ignored->transform());
}

// Each player hides and shows only its own hero.
engine::GameObject* SendersHero(std::int32_t viewId) {
  const realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  realtime::NetworkView* view = client.FindView(viewId);
  // The sender is read from the message being handled, so this is meant to be called from inside
  // an RPC only. An unknown view and a hero the sender does not control both end here.
  if (!view || !view->isSentByController()) {
    engine::Log::Error("PlayerTeleportController: view " + std::to_string(viewId) + " is no hero of player " +
                       std::to_string(client.messageInfo().senderActor) + "; ignored");
    return nullptr;
  }
  return &view->gameObject();
}
}  // namespace

void PlayerTeleportController::BindMethods(engine::MethodTable& t) {
  // Open to every sender because each player announces its own hero; SendersHero() checks that the
  // hero really is the sender's.
  t.Rpc("HideCurPlayerRPC", &PlayerTeleportController::HideCurPlayerRPC, engine::Sender::Anyone());
  t.Rpc("ShowCurPlayerRPC", &PlayerTeleportController::ShowCurPlayerRPC, engine::Sender::Anyone());
}

void PlayerTeleportController::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &PlayerTeleportController::mapBlackScreenCnvsGrp_);
}

void PlayerTeleportController::Awake() {
  isTeleporting_ = false;
  // The overlay only darkens the screen: the HUD under it stays usable.
  if (mapBlackScreenCnvsGrp_) mapBlackScreenCnvsGrp_->set_blocksRaycasts(false);
  auto* view = GetComponent<realtime::NetworkView>();
  if (!view) view = &gameObject().AddComponent<realtime::NetworkView>();
  // The fixed id is the same on every client, so an RPC sent through this view finds the matching
  // controller on the others.
  realtime::RealtimeClient::Get().RegisterSceneView(*view, kSceneViewId);
  // The view only carries RPCs; the overlay's position is not sent.
  view->set_synchronizePosition(false);
  subs_.Add<core::PlayerLeftRoomEvent>(this, &PlayerTeleportController::ResetPlayer);
}

// Looks the hero up again when either the hero or its view is missing. It returns true for a hero
// without a network view, so code that needs the view tests playerView_ as well.
bool PlayerTeleportController::FillPlayer() {
  if (!player_ || !playerView_) {
    player_ = GameManager::Get().GetCurrentPlayer();
    playerView_ = player_ ? player_->GetComponent<realtime::NetworkView>() : nullptr;
    playerController_ = player_ ? player_->GetComponent<player::PlayerController>() : nullptr;
  }
  return static_cast<bool>(player_);
}

// Acts on this client only; the other clients are told through the RPCs.
void PlayerTeleportController::SetCollisionsEnabled(bool enabled) const {
  if (!player_) return;
  if (auto* collisions = player_->GetComponent<player::PlayerColisions>()) collisions->set_enabled(enabled);
}

void PlayerTeleportController::TeleportToMapPoint(engine::Vector3 destination, std::uint32_t layerMask) {
  StartCoroutine(MapTeleport(destination, layerMask));
}

void PlayerTeleportController::EndPlayerTeleport(engine::Vector3 destination, std::uint32_t layerMask) {
  StartCoroutine(Arrival(destination, layerMask));
}

void PlayerTeleportController::LevelTeleport(engine::Vector3 destination, std::uint32_t layerMask) {
  StartCoroutine(TimedLevelTeleport(destination, layerMask));
}

engine::Routine PlayerTeleportController::MapTeleport(engine::Vector3 destination, std::uint32_t layerMask) {
  // Checked before anything is switched off, so a failed start leaves nothing to undo.
  if (!FillPlayer()) {
    engine::Log::Error("PlayerTeleportController: no local hero to teleport");
    co_return;
  }
  SetCollisionsEnabled(false);
  core::GlobalEventManager::Get().GetEvent<core::PlayerTeleportEvent>().Publish();
  co_await engine::WaitForSeconds{0.3f};
  if (mapBlackScreenCnvsGrp_) {
    // The overlay is tested on each pass because it may be destroyed between frames. At 3 per
    // second a 0.02 s frame adds 0.06, so the full fade takes about a third of a second.
    while (mapBlackScreenCnvsGrp_ && mapBlackScreenCnvsGrp_->alpha() < 1.0f) {
      mapBlackScreenCnvsGrp_->set_alpha(mapBlackScreenCnvsGrp_->alpha() + fadeScreenCoef_ * engine::Time::deltaTime());
      co_await engine::NextFrame{};
    }
  }
  co_await engine::WaitForSeconds{0.3f};
  // Awaited and not started separately, so the hero is placed only after the screen is black.
  co_await Arrival(destination, layerMask);
}

engine::Routine PlayerTeleportController::Arrival(engine::Vector3 destination, std::uint32_t layerMask) {
  // Needed here too, since EndPlayerTeleport() enters at this point without the fade.
  if (!FillPlayer()) co_return;
  // the search drifts for as long as the spot stays taken
  while (!engine::Physics::OverlapSphere(destination, 1.0f, layerMask).empty()) {
    // Each try starts from the last candidate and moves up to 2 units along x and z: (10, 0, 10)
    // with the offset (0.5, 0, -1) gives (11, 0, 8), which is then moved to the nearest walkable
    // point.
    destination = engine::NavMesh::NearestWalkablePoint(destination + 2.0f * RandomFlatOffset());
    co_await engine::WaitForSeconds{0.1f};
  }
  // The hero may have been destroyed while the search waited.
  if (!player_) co_return;
  player_->transform().set_position(destination);
  // The camera jumps while the overlay still covers the screen; it is handed the hero again only
  // after the fade.
  if (hud::CameraController* camera = engine::Singleton<hud::CameraController>::Get()) camera->SetPosition(destination);
  while (mapBlackScreenCnvsGrp_ && mapBlackScreenCnvsGrp_->alpha() > 0.0f) {
    mapBlackScreenCnvsGrp_->set_alpha(mapBlackScreenCnvsGrp_->alpha() - fadeScreenCoef_ * engine::Time::deltaTime());
    co_await engine::NextFrame{};
  }
  if (hud::CameraController* camera = engine::Singleton<hud::CameraController>::Get()) camera->SetPlayer(player_.get());
  // An empty template name means no arrival effect.
  if (!mapTeleportEndEffect_.empty()) {
    engine::GameObject* effect = realtime::RealtimeClient::Get().Instantiate(mapTeleportEndEffect_, destination, {});
    if (effect) StartCoroutine(DestroyEffectLater(effect->GetComponent<realtime::NetworkView>()));
  }
  co_await engine::WaitForSeconds{0.5f};
  ReleasePlayer();
}

// Moves the hero only while the destination is taken; when it is free the hero stays where it
// stands. The result of FillPlayer() is not needed, because a missing hero ends the loop and then
// the routine.
engine::Routine PlayerTeleportController::TimedLevelTeleport(engine::Vector3 destination, std::uint32_t layerMask) {
  FillPlayer();
  co_await engine::WaitForSeconds{0.5f};
  // The hero is passed as ignored, so its own collider does not make the spot count as taken.
  while (player_ && !IsFree(destination, 2.0f, layerMask, player_.get())) {
    destination += 4.0f * RandomFlatOffset();
    player_->transform().set_position(engine::NavMesh::NearestWalkablePoint(destination));
    co_await engine::WaitForSeconds{0.5f};
  }
  if (!player_) co_return;
  // The effect goes where the hero really stands, which after the walkable-point correction can
  // differ from the destination.
  const engine::Vector3 arrived = player_->transform().position();
  if (!mapTeleportEndEffect_.empty()) {
    engine::GameObject* effect = realtime::RealtimeClient::Get().Instantiate(mapTeleportEndEffect_, arrived, {});
    if (effect) StartCoroutine(DestroyEffectLater(effect->GetComponent<realtime::NetworkView>()));
  }
  co_await engine::WaitForSeconds{0.5f};
  if (hud::CameraController* camera = engine::Singleton<hud::CameraController>::Get()) camera->SetPlayer(player_.get());
  ReleasePlayer();
}

// The common end of both teleports: whatever was locked for the journey is unlocked here. Does
// nothing when the hero is gone.
void PlayerTeleportController::ReleasePlayer() {
  if (!player_) return;
  // Takes effect here at once, while the RPC below repeats it on all clients and also makes the
  // hero visible.
  SetCollisionsEnabled(true);
  if (playerController_) {
    playerController_->set_canMove(true);
    playerController_->set_canRotate(true);
    if (player::AnimatorIK* ik = playerController_->animatorIK()) ik->set_enabled(true);
  }
  if (auto* skillOwner = player_->GetComponent<skills::SkillController>()) skillOwner->SetCanUseSkills(true);
  if (playerView_) {
    if (auto* own = GetComponent<realtime::NetworkView>()) {
      own->RPC<&PlayerTeleportController::ShowCurPlayerRPC>(realtime::RpcTarget::All, playerView_->viewID());
    }
  }
  if (hud::HUDManager* hudManager = engine::Singleton<hud::HUDManager>::Get()) hudManager->SetMapIsActive(false);
  isTeleporting_ = false;
}

// The Ref is held by value through the wait, so an effect that has already disappeared is noticed
// and not destroyed twice.
engine::Routine PlayerTeleportController::DestroyEffectLater(engine::Ref<realtime::NetworkView> effect) {
  co_await engine::WaitForSeconds{kEffectLifetime};
  if (effect) realtime::RealtimeClient::Get().Destroy(*effect);
}

void PlayerTeleportController::StartPlayerPortalsTeleport() {
  auto& bus = core::GlobalEventManager::Get();
  // Handlers of the portal event run before those of the general teleport event.
  bus.GetEvent<core::PlayerStartTeleportToCitadelOrLevelEvent>().Publish();
  bus.GetEvent<core::PlayerTeleportEvent>().Publish();
}

void PlayerTeleportController::EndPlayersPortalTeleport(engine::Vector3 /*point*/, std::uint32_t /*layerMask*/) const {}

void PlayerTeleportController::SaveTeleportPoint() const {
  engine::GameObject* hero = GameManager::Get().GetCurrentPlayer();
  if (!hero) {
    engine::Log::Info("Cant save teleport point!!!!!!!!!!");
    return;
  }
  // The point lives outside this object, which is why a const method can change it.
  ReturnPoint() = hero->transform().position();
  engine::Log::Info("Save teleport point: " + PointText(ReturnPoint()));
}

// Static, so it can be read with no controller in the scene. Until a point has been saved it
// returns the zero vector.
engine::Vector3 PlayerTeleportController::GetTeleportPoint() {
  engine::Log::Info("Get teleport point: " + PointText(ReturnPoint()));
  return ReturnPoint();
}

// Changes nothing itself: the RPC goes to all clients, this one included, and its handler does the
// work. Without a hero or a network view nothing is sent.
void PlayerTeleportController::HidePlayer() {
  if (!FillPlayer() || !playerView_) return;
  if (auto* own = GetComponent<realtime::NetworkView>()) {
    own->RPC<&PlayerTeleportController::HideCurPlayerRPC>(realtime::RpcTarget::All, playerView_->viewID());
  }
}

void PlayerTeleportController::HideCurPlayerRPC(std::int32_t viewId) {
  engine::GameObject* hero = SendersHero(viewId);
  if (!hero) return;
  // Switches off collisions on the receiving client's copy of the hero.
  if (auto* collisions = hero->GetComponent<player::PlayerColisions>()) collisions->set_enabled(false);
}

void PlayerTeleportController::ShowCurPlayerRPC(std::int32_t viewId) {
  engine::GameObject* hero = SendersHero(viewId);
  if (!hero) return;
  // Restores collisions even if the hero has no visibility component.
  if (auto* collisions = hero->GetComponent<player::PlayerColisions>()) collisions->set_enabled(true);
  if (auto* visibility = hero->GetComponent<PlayerVisibilityController>()) visibility->ShowPlayer();
}

void PlayerTeleportController::ResetPlayer() {
  engine::Log::Info("ResetPlayer");
  // The empty view is enough to make the next FillPlayer() look up hero, view and controller
  // again, though player_ itself is left set.
  playerView_ = nullptr;
  playerController_ = nullptr;
}

}  // namespace run
