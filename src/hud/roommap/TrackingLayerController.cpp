/*
 * Keeps a mark on the plan for the local hero and for each other hero, and moves the marks after
 * their heroes every frame. Heroes given before the plan is built wait in a buffer, which
 * OnBuildEnd turns into marks. A rebuild drops the marks but sends the heroes it knows through
 * that same buffer, so callers needn't register them again.
 */
#include "src/hud/roommap/TrackingLayerController.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "engine/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "src/hud/roommap/MapPortalController.h"
#include "src/hud/roommap/RoomMapData.h"
#include "src/run/GameManager.h"

namespace hud {

void TrackingLayerController::Awake() {
  const RoomMapData& data = RoomMapData::Get();
  curPlayerColor_ = RoomMapData::ParseColor(data.curPlayerColor);
  otherPlayerColor_ = RoomMapData::ParseColor(data.otherPlayerColor);
}

void TrackingLayerController::SetMapLayer(const RoomMapGeometry& geometry, engine::Vector3 gridCellSize) {
  // Must come before the SetPlayer calls below: with the flag down they only buffer the heroes,
  // and the marks are made once the new plan is ready.
  isMapBuild_ = false;
  engine::UiBuilder::Clear(transform());
  geometry_ = geometry;
  gridCellSize_ = gridCellSize;
  curPlayerMark_ = nullptr;
  if (curPlayer_) SetPlayer(*curPlayer_, true);
  // The list is moved out because its marks went with the cleared children; only the heroes are
  // carried over.
  std::vector<std::pair<engine::Ref<engine::GameObject>, engine::Ref<engine::GameObject>>> others = std::move(otherPlayersMarks_);
  otherPlayersMarks_.clear();
  for (const auto& [hero, mark] : others) {
    if (hero) SetPlayer(*hero, false);
  }
  tracking_ = true;
}

void TrackingLayerController::OnBuildEnd() {
  // Raised before the replay, or SetPlayer would buffer the same heroes again. Heroes destroyed
  // while they waited are skipped.
  isMapBuild_ = true;
  std::vector<std::pair<engine::Ref<engine::GameObject>, bool>> buffered = std::move(playerBuffer_);
  playerBuffer_.clear();
  for (const auto& [hero, isLocal] : buffered) {
    if (hero) SetPlayer(*hero, isLocal);
  }
}

void TrackingLayerController::SetPlayer(engine::GameObject& hero, bool isLocal) {
  if (!isMapBuild_) {
    // A hero is buffered once, and the isLocal of its first call is the one that holds.
    const bool known = std::any_of(playerBuffer_.begin(), playerBuffer_.end(), [&](const auto& entry) { return entry.first.get() == &hero; });
    if (!known) playerBuffer_.emplace_back(&hero, isLocal);
    return;
  }
  if (isLocal) {
    if (curPlayerMark_) engine::Destroy(*curPlayerMark_);  // never two own marks
    curPlayer_ = &hero;
    curPlayerMark_ = &MakeMark(hero, true);
    if (auto* portal = curPlayerMark_->GetComponent<MapPortalController>()) portal->set_Player(&hero);
    return;
  }
  // A hero that already has a mark keeps it, so repeated calls add nothing.
  for (const auto& [known, mark] : otherPlayersMarks_) {
    if (known.get() == &hero) return;
  }
  engine::GameObject& mark = MakeMark(hero, false);
  if (auto* portal = mark.GetComponent<MapPortalController>()) portal->set_Player(&hero);
  otherPlayersMarks_.emplace_back(&hero, &mark);
}

engine::GameObject& TrackingLayerController::MakeMark(engine::GameObject& hero, bool isLocal) {
  engine::UiBuilder made(isLocal ? "PlayerMark" : "OtherPlayerMark", &transform());
  made.Anchor(engine::UiBuilder::kCenter)
      .Size(engine::Vector2(static_cast<float>(geometry_.playerSize)))
      .Image(RoomMapData::Get().playerMarkSprite, isLocal ? curPlayerColor_ : otherPlayerColor_);
  // Another hero's mark is a teleport target, shown while the map is open.
  if (!isLocal) made.Group(1);
  made.object().AddComponent<MapPortalController>();
  Place(hero, made.object());
  return made.object();
}

// World units are divided by the grid cell size, then mapped to the plan. With cells of 4, tiles
// of 47 and an offset of -235, world x 10 is grid 2.5 and lands at -117.5. Nothing is truncated,
// so marks move smoothly within a tile.
void TrackingLayerController::Place(const engine::GameObject& hero, engine::GameObject& mark) const {
  const engine::Vector3 p = hero.transform().position();
  if (auto* rect = mark.GetComponent<engine::RectTransform>()) {
    rect->set_anchoredPosition(geometry_.GridToPlan(p.x / gridCellSize_.x, p.z / gridCellSize_.z));
  }
}

// Late in the frame, so marks follow where the heroes ended up after their own updates.
void TrackingLayerController::LateUpdate() {
  if (!tracking_) return;
  if (curPlayer_ && curPlayerMark_) Place(*curPlayer_, *curPlayerMark_);
  // A hero that left takes its mark along.
  std::erase_if(otherPlayersMarks_, [](const auto& entry) {
    if (entry.first) return false;
    if (entry.second) engine::Destroy(*entry.second);
    return true;
  });
  for (const auto& [hero, mark] : otherPlayersMarks_) {
    if (hero && mark) Place(*hero, *mark);
  }
}

// Works even if nobody registered the local hero: it takes the current player from the game
// manager and makes the mark once the plan is built. Without a mark the result is zero, which is
// also the plan's centre.
engine::Vector3 TrackingLayerController::GetCurPlayerMarkPosition() {
  if (!curPlayer_) {
    const auto* director = engine::Singleton<run::GameManager>::Get();
    if (director && director->GetCurrentPlayer()) curPlayer_ = director->GetCurrentPlayer();
  }
  if (curPlayer_ && !curPlayerMark_ && isMapBuild_) curPlayerMark_ = &MakeMark(*curPlayer_, true);
  if (!curPlayerMark_) return engine::Vector3(0.0f);
  // Placed again here, so the caller gets the hero's present position and not that of the last
  // LateUpdate.
  if (curPlayer_) Place(*curPlayer_, *curPlayerMark_);
  const auto* rect = curPlayerMark_->GetComponent<engine::RectTransform>();
  return rect ? engine::Vector3(rect->anchoredPosition(), 0.0f) : engine::Vector3(0.0f);
}

// Null for a hero that has no mark yet, such as one still waiting in the buffer.
MapPortalController* TrackingLayerController::MarkOf(const engine::GameObject& hero) const {
  if (curPlayer_.get() == &hero && curPlayerMark_) return curPlayerMark_->GetComponent<MapPortalController>();
  for (const auto& [known, mark] : otherPlayersMarks_) {
    if (known.get() == &hero && mark) return mark->GetComponent<MapPortalController>();
  }
  return nullptr;
}

}  // namespace hud
