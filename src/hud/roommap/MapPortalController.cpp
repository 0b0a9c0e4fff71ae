/*
 * Makes a mark on the room map work as a teleport target. Start ties the mark's visibility to the
 * map's open and close signals, but only if the object already has its CanvasGroup, so the group
 * must be added before Start runs. Hovering toggles a border, and a press goes through
 * TryTeleport, which checks the map, the fight and both heroes before it closes the map and hands
 * a destination to the teleport controller.
 */
#include "src/hud/roommap/MapPortalController.h"

#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/hud/HUDManager.h"
#include "src/hud/MapEvents.h"
#include "src/hud/map/MapController.h"
#include "src/hud/roommap/RoomMapData.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/hero/NetworkPlayer.h"
#include "src/run/GameManager.h"
#include "src/run/PlayerTeleportController.h"

namespace hud {

namespace {
engine::GameObject* LocalHero() {
  const auto* director = engine::Singleton<run::GameManager>::Get();
  return director ? director->GetCurrentPlayer() : nullptr;
}
// Alpha, interaction and raycasts change together, so a hidden group takes no pointer events. A
// null group is accepted, which lets callers pass a border that was not built.
void SetGroupShown(engine::CanvasGroup* group, bool shown) {
  if (!group) return;
  group->set_alpha(shown ? 1.0f : 0.0f);
  group->set_interactable(shown);
  group->set_blocksRaycasts(shown);
}
}  // namespace

void MapPortalController::Start() {
  markImage_ = GetComponent<engine::Image>();
  // A sprite given through SetIcon before Start is kept; otherwise the image's current one is
  // remembered.
  if (markImage_ && simpleMark_.empty()) simpleMark_ = markImage_->sprite();
  canvasGroup_ = GetComponent<engine::CanvasGroup>();
  // Without a group the mark stays passive: the own hero's, shown on the small map too.
  if (!canvasGroup_) return;
  engine::UiBuilder border("Border", &transform());
  border.Anchor(engine::UiBuilder::kStretch).Image(RoomMapData::Get().playerBorderSprite, engine::Color::white).Group(0);
  borderCnvsGrp_ = border.object().GetComponent<engine::CanvasGroup>();
  SetGroupShown(borderCnvsGrp_.get(), false);
  MapController* map = MapController::Get();
  if (!map) return;
  onOpen_ = map->onMapOpen().Subscribe([this] { ShowMark(); });
  onClose_ = map->onMapClose().Subscribe([this] { HideMark(); });
  // A mark created while the map is shut gets no close signal, so it has to hide itself here.
  if (!map->IsMapOpen()) HideMark();
}

void MapPortalController::OnDestroy() {
  MapController* map = MapController::Get();
  // Start subscribes only when there is a group, so without one there is nothing to undo.
  if (!map || !canvasGroup_) return;
  map->onMapOpen().Unsubscribe(onOpen_);
  map->onMapClose().Unsubscribe(onClose_);
}

void MapPortalController::SetIcon(const std::string& sprite, engine::Color color) {
  simpleMark_ = sprite;
  if (auto* image = GetComponent<engine::Image>()) {
    image->set_sprite(sprite);
    image->set_color(color);
  }
}

void MapPortalController::ShowMark() { SetGroupShown(canvasGroup_.get(), true); }
void MapPortalController::HideMark() { SetGroupShown(canvasGroup_.get(), false); }

// False for a room portal, which has no player_ set.
bool MapPortalController::IsOwnMark() const {
  const engine::GameObject* hero = LocalHero();
  return player_ && hero && player_.get() == hero;
}

void MapPortalController::Activate() {
  const MapController* map = MapController::Get();
  if (IsOwnMark() || !map || !map->IsMapOpen()) return;
  SetGroupShown(borderCnvsGrp_.get(), true);
}

void MapPortalController::Deactivate() { SetGroupShown(borderCnvsGrp_.get(), false); }

// All checks come before the first side effect, so a refused press publishes nothing and leaves
// the map open.
void MapPortalController::TryTeleport() {
  MapController* map = MapController::Get();
  engine::GameObject* hero = LocalHero();
  if (!map || !map->IsMapOpen() || map->IsInFight() || !hero) return;
  if (const auto* health = hero->GetComponent<player::PlayerHealth>(); health && health->isDead()) return;
  // A room portal keeps this fixed position; for a hero's mark it is replaced below by where that
  // hero stands at the press.
  engine::Vector3 destination = portalWorldPos_;
  if (player_) {
    if (player_.get() == hero) return;
    if (const auto* other = player_->GetComponent<player::NetworkPlayer>(); other && other->isTeleporting()) return;
    destination = player_->transform().position();
  }
  auto* teleports = engine::Singleton<run::PlayerTeleportController>::Get();
  if (!teleports) return;
  core::GlobalEventManager::Get().GetEvent<core::PlayerMapTelportEvent>().Publish();
  // Raised before CloseMap, so that code run by the closing already sees the teleport under way.
  teleports->set_IsTeleporting(true);
  map->CloseMap();
  if (HUDManager* hud = engine::Singleton<HUDManager>::Get()) hud->SetMapIsActive(true);
  teleports->TeleportToMapPoint(destination, mask_);
}

void MapPortalController::OnPointerDown(engine::PointerEventData&) { TryTeleport(); }
void MapPortalController::OnPointerEnter(engine::PointerEventData&) { Activate(); }
void MapPortalController::OnPointerExit(engine::PointerEventData&) { Deactivate(); }

}  // namespace hud
